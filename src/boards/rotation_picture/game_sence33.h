// Rotation picture: a tap on a block chooses a row and a column, and four arrows turn them round by one
// place, until the board equals the small picture above it.
#pragma once

#include <map>

#include "boards/board_scene.h"
#include "boards/rotation_picture/rotation_levels.h"

namespace sprout {

class GameSence33 : public BoardScene {
 public:
  static ScenePtr createScene(int id) { return makeScene<GameSence33>(id); }
  explicit GameSence33(int id);

 private:
  enum class Arrow { Up = 1, Down, Left, Right };

  bool build() override;
  void initGateInfo(int id);
  void addBlock();
  void addDirectionBtn();

  void onBoardTouch(Vec2 point) override;
  void touchArrows(Vec2 point);
  void touchBlocks(Vec2 point);
  void choose(int cell);
  void showDirectionBtn(int row, int col);
  static void blinkOnce(Sprite& block);
  static void blinkOnceCallBack(Node& block) { block.setVisible(true); }

  void oneColUp(int col);
  void oneColDown(int col);
  void oneRowLeft(int row);
  void oneRowRight(int row);
  // Moves the blocks of a line one place towards its first cell, whose block goes round to the last.
  void rotateLine(int first, int step);
  void change(int a, int b);
  bool isGameWin() const { return currentValueMap == targetValueMap; }
  bool isGameFinish() const override { return isGameWin(); }

  static int getRowNo(int cell) { return kRotationGrid.rowOf(cell); }
  static int getColNo(int cell) { return kRotationGrid.columnOf(cell); }
  static std::vector<int> getRowBlockExceptSelf(int cell);
  static std::vector<int> getColBlockExceptSelf(int cell);

  std::map<int, int> targetValueMap;
  std::map<int, int> currentValueMap;
  std::map<int, Sprite*> blockSpriteMap;     // tagged with their values
  std::map<Arrow, Sprite*> directionBtnMap;  // tagged with the row or column that they turn
};

}  // namespace sprout
