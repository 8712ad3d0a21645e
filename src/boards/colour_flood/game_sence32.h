// Colour flood: the player owns the top left block of a random board. Each press paints all that the
// player owns, which then takes in the touching blocks of that colour. The fewest presses are the record.
#pragma once

#include <map>

#include "boards/board_scene.h"
#include "boards/cell_grid.h"

namespace sprout {

class GameSence32 : public BoardScene {
 public:
  static constexpr CellGrid kGrid{.rows = 17, .columns = 15};
  static constexpr int kColours = 7;

  // There are no levels, so the number says nothing.
  static ScenePtr createScene(int /*id*/) { return makeScene<GameSence32>(); }
  GameSence32();

 private:
  bool build() override;
  void addBlock();
  void addButton();
  static int getNoRepeatColorNo(int colorNo);

  void onBoardTouch(Vec2 point) override;
  void userClick(int colorNo);
  void changePositionColor(int position, int colorNo);
  void occurRoundSameColorSprite(int position, int colorNo);
  bool isGameFinish() const override;

  void storeWin() override;
  ScenePtr homeScene() const override { return routes::catalogue(); }

  static int getUpBlockPosition(int position) { return kGrid.above(position); }
  static int getDownBlockPosition(int position) { return kGrid.below(position); }
  static int getLeftBlockPosition(int position) { return kGrid.leftOf(position); }
  static int getRightBlockPosition(int position) { return kGrid.rightOf(position); }

  const int bestMoves;                    // 0 until a game has been won
  std::map<int, Sprite*> blockSpriteMap;  // tagged with their colours, as the buttons are
  std::map<int, bool> userBlockMap;       // whether the player owns the cell
  std::vector<Sprite*> colorBtnList;
};

}  // namespace sprout
