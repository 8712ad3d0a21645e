// Handwriting practice: the child copies 一 to 十 on a pad. Each character is saved as an image of the whole
// canvas and as a row of the visit's record, both at the tap on save.
#pragma once

#include "cards/sqlite_manager.h"
#include "common/screen.h"

namespace sprout {

class Game67WriteSence : public Screen {
 public:
  static constexpr int fontNum = 10;
  // Where the middle of the pad lies on the canvas, and so in a saved image, as a share of each side.
  static constexpr Vec2 kPadAnchor{0.5, 0.31};

  static ScenePtr createScene() { return makeScene<Game67WriteSence>(); }

 private:
  enum class Command { Clear = 1, Save = 2, Back = 3 };

  void init() override;
  void keyback() override;
  void onTouchesMoved(std::span<const Touch> touches) override;
  void touchEvent(Command command);
  void updateButtons();
  void clearImage();

  void saveImage();
  void onImageSaved(const std::string& path);
  void writeImageRunAction(Sprite& writing);
  void writeImageRunActionCallback(Node& writing);
  bool storeCharacter(const Path& image);
  static std::string genRecordNameStr();

  void changeToNext();
  void changeFont();
  void playWord() const;

  int curFontNo = 1;
  int writeRecordId = SqliteManager::kNoRecord;
  bool canWrite = true;
  bool hasInk = false;
  bool isPuttingAway = false;
  std::string savedImagePath;
  SqliteManager sqliteManager;

  Sprite inkStamp{"point_black.png"};
  Sprite* demoFont = nullptr;
  Sprite* userBg = nullptr;
  RenderTexture* renderTexture = nullptr;
  Button* backBtn = nullptr;
  Button* clearBtn = nullptr;
  Button* saveBtn = nullptr;
};

}  // namespace sprout
