// Tile swap: after a look at the whole picture, its 24 shuffled pieces are swapped two at a time until
// each is in its own place.
#pragma once

#include <map>

#include "frame/game_scene.h"

namespace sprout {

class GameSence14 : public GameScene {
 public:
  static constexpr int suiPianNum = 24;  // pieces, numbered from 1, row by row from the top left

  static ScenePtr createScene(int id) { return makeScene<GameSence14>(id); }
  explicit GameSence14(int id);

 private:
  bool build() override;
  std::string pictureName() const;
  void startGame();
  void initObjData();
  void addMoveSprite(const std::string& image, const Rect& rect, int number, Vec2 position);

  void onTouchWhileWaiting(const Touch& touch) override;
  void onPlayTouchBegan(const Touch& touch) override;
  void touchPiece(Sprite& piece);
  void select(Sprite& piece);
  void swapSelectedWith(Sprite& other);
  void moveTo(Sprite& piece, double seconds, Vec2 position);
  void moveToCallback(Sprite& piece);

  static bool isNear(Vec2 a, Vec2 b);
  bool isGameWin() const;

  Sprite* previewBack = nullptr;
  Sprite* previewPicture = nullptr;
  Sprite* startButton = nullptr;
  Sprite* board = nullptr;
  std::map<int, Vec2> targetMap;  // where each piece belongs
  std::map<int, Sprite*> pieceMap;
  Sprite* selectedPiece = nullptr;
  bool canSelect = true;  // false from a selection until it is cancelled or its swap has ended
  int moveEndCount = 0;
};

}  // namespace sprout
