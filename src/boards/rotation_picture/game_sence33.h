// Rotation picture: a tap on a block chooses a row and a column, and four arrows turn them round by one
// place, until the board equals the small picture above it.
#pragma once

#include <map>

#include "boards/rotation_picture/rotation_rules.h"
#include "frame/board_scene.h"

namespace sprout {

class GameSence33 : public BoardScene {
 public:
  static ScenePtr createScene(int id) { return makeScene<GameSence33>(id); }
  // Its level select.
  static LevelSelectValues levelSelect();
  explicit GameSence33(int id);

 private:
  bool build() override;
  void initGateInfo(int id);
  void addBlock();
  void addDirectionBtn();

  void onBoardTouch(Vec2 point) override;
  void touchArrows(Vec2 point);
  void touchBlocks(Vec2 point);
  void choose(int cell);
  void showDirectionBtn();
  static void blinkOnce(Sprite& block);
  static void blinkOnceCallBack(Node& block) { block.setVisible(true); }

  // The blocks follow the changes that a turn of the board made.
  void follow(const std::vector<rotation_picture::Change>& changes);
  void change(int a, int b);
  bool isGameFinish() const override { return board.isGameWin(); }

  static int getRowNo(int cell) { return kRotationGrid.rowOf(cell); }
  static int getColNo(int cell) { return kRotationGrid.columnOf(cell); }
  static std::vector<int> getRowBlockExceptSelf(int cell);
  static std::vector<int> getColBlockExceptSelf(int cell);

  rotation_picture::Board board;
  std::map<int, Sprite*> blockSpriteMap;
  std::map<rotation_picture::Arrow, Sprite*> directionBtnMap;
};

}  // namespace sprout
