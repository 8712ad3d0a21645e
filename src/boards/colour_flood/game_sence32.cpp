/*
 * Draws a random flood board with a row of colour buttons below it, and turns presses into moves.
 * A button's tag is the colour handed to the board, and the cells that the board reports back get
 * new pictures through blockSpriteMap. The board holds the state and the sprites follow it. The
 * lowest number of moves is kept in the settings.
 */
#include "boards/colour_flood/game_sence32.h"

#include <algorithm>

namespace sprout {
namespace {

using namespace colour_flood;

constexpr FrameValues kFrame{.game = 32, .timeLimit = 300, .result = {.hasFinishPicture = false}};
constexpr int kOnlyLevel = 1;  // and so the last: a win offers no next one
// Records are saved under this exact spelling; with another key they would not be found.
constexpr const char* kBestKey = "userMaxSocre_game32";

std::string pictureOf(int colorNo) {
  return numbered("game32_block_", colorNo);
}

}  // namespace

GameSence32::GameSence32()
    : BoardScene(kFrame, kOnlyLevel), bestMoves(std::max(0, settings().get(kBestKey))) {}

bool GameSence32::build() {
  addBackdrop("game32_gamebg.png");
  addTopBar();
  addTimeBar();
  addCounter("game_jilu.png", percent(25, 87), bestMoves);
  addMovesCounter(percent(62, 87));
  addBackButton(percent(90, 87));
  addSprite(world, "game32_bg_bottom.png", perMille(500, 48));
  addSprite(world, "game32_bg_middle.png", perMille(500, 455), {.scale = {0.94, 0.83}});
  addBlock();
  addButton();
  return true;
}

void GameSence32::addBlock() {
  board = Board::random();
  for (int cell = kFirstCell; cell <= kGrid.size(); ++cell) {
    // In thousandths, columns 1 to 15 run from x 45 to 955, and rows 1 to 17 from y 778 down to
    // 122.
    const Vec2 position = perMille(65 * kGrid.columnOf(cell) - 20, 819 - 41 * kGrid.rowOf(cell));
    blockSpriteMap[cell] = &addSprite(world, pictureOf(board.colourOf(cell)), position, {.scale = 0.25});
  }
}

void GameSence32::addButton() {
  for (int colour = 1; colour <= kColours; ++colour) {
    const Vec2 position = percent(11 + 13 * (colour - 1), 5);
    Sprite& button = addSprite(world, pictureOf(colour), position, {.scale = 0.45, .tag = colour});
    scaleBigToSmallRepeat(button, 1.02);
    colorBtnList.push_back(&button);
  }
}

void GameSence32::onBoardTouch(Vec2 point) {
  for (const Sprite* button : colorBtnList) {
    if (!button->contains(point)) continue;
    playEffect("ef_gamebtn.mp3");
    userClick(button->tag());
    finishMove();
  }
}

void GameSence32::userClick(int colorNo) {
  // Cells that merely join the player's area already show this colour, so the board leaves them
  // out and their pictures stay.
  for (const int cell : board.userClick(colorNo)) changePositionColor(cell, colorNo);
}

void GameSence32::changePositionColor(int position, int colorNo) {
  blockSpriteMap.at(position)->setImage(pictureOf(colorNo));
}

// With no record yet (0) the first win is stored whatever its count; after that, an equal count
// changes nothing.
void GameSence32::storeWin() {
  if (bestMoves == 0 || movesNum < bestMoves) settings().set(kBestKey, movesNum);
}

}  // namespace sprout
