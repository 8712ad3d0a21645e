// Colour flood: the player owns the top left block of a random board. Each press paints all that the
// player owns, which then takes in the touching blocks of that colour. The fewest presses are the record.
#pragma once

#include <map>

#include "boards/colour_flood/flood_rules.h"
#include "frame/board_scene.h"

namespace sprout {

class GameSence32 : public BoardScene {
 public:
  // There are no levels, so the number says nothing.
  static ScenePtr createScene(int /*id*/) { return makeScene<GameSence32>(); }
  GameSence32();

 private:
  bool build() override;
  void addBlock();
  void addButton();

  void onBoardTouch(Vec2 point) override;
  void userClick(int colorNo);
  void changePositionColor(int position, int colorNo);
  bool isGameFinish() const override { return board.isSolved(); }

  void storeWin() override;
  ScenePtr homeScene() const override { return routes::catalogue(); }

  const int bestMoves;  // 0 until a game has been won
  colour_flood::Board board;
  std::map<int, Sprite*> blockSpriteMap;
  std::vector<Sprite*> colorBtnList;  // tagged with their colours
};

}  // namespace sprout
