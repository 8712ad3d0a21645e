/*
 * Shows the target picture small and the playable board large, and lets the player turn a row or
 * column of blocks with arrows. A tap on a block stores the choice in the board, blinks its row
 * and column, and places the arrows around them. An arrow makes the board turn and return a list
 * of swaps, which the sprites then repeat. blockSpriteMap must keep naming the sprite that stands
 * at each cell, since touches, blinks and swaps look sprites up by cell.
 */
#include "boards/rotation_picture/game_sence33.h"

#include <fmt/format.h>

#include "common/level_select_values.h"

namespace sprout {
namespace {

Sprite& addValueBlock(Node& parent, int value, Vec2 position, float scale) {
  return addSprite(parent, numbered("game33_block_", value), position, {.scale = scale});
}

// The cells from a cell to the board's edge one way and then the other, the nearest first.
using Neighbour = int (CellGrid::*)(int) const;
// Walks from the cell to the edge in one direction, then starts again from the cell in the other.
// The cell itself is left out: from the third place in a row, left then right gives the second,
// the first, then the fourth and onwards.
std::vector<int> outwardsFrom(int cell, Neighbour oneWay, Neighbour otherWay) {
  std::vector<int> cells;
  for (const Neighbour next : {oneWay, otherWay}) {
    // The step is taken inside the condition, so the walk ends on kNoCell before that value can be
    // stored.
    for (int at = cell; (at = (kRotationGrid.*next)(at)) != CellGrid::kNoCell;) cells.push_back(at);
  }
  return cells;
}

}  // namespace

GameSence33::GameSence33(int id) : BoardScene({.game = 33, .timeLimit = 1000}, id) {}

bool GameSence33::build() {
  addBackdrop("game1_gatebg.png");
  addTopBar(percent(50, 95), 1, "game_top_small.png");
  addTimeBar(95);
  addLevelCounter(percent(76, 75));
  addMovesCounter(percent(76, 65));
  addBackButton(percent(90, 85));
  initGateInfo(id);
  return true;
}

void GameSence33::initGateInfo(int id) {
  board = rotation_picture::Board(rotationLevel(id));
  addBlock();
  addDirectionBtn();
}

void GameSence33::addBlock() {
  addSprite(world, "game33_blockbg.png", perMille(300, 757), {.scale = {0.365, 0.4}});
  for (const auto& [cell, value] : board.target()) {
    // Both pictures use the same row and column formula with different steps: the first cell
    // stands at 128, 870 thousandths here and at 168, 505 on the large board.
    addValueBlock(world, value, perMille(85 + 43 * getColNo(cell), 898 - 28 * getRowNo(cell)), 0.15);
  }
  addSprite(world, "game33_blockbg.png", percent(50, 30), {.scale = {0.7, 0.722}});
  for (const auto& [cell, value] : board.current()) {
    const Vec2 position = perMille(85 + 83 * getColNo(cell), 556 - 51 * getRowNo(cell));
    blockSpriteMap[cell] = &addValueBlock(world, value, position, 0.3);
  }
}

void GameSence33::addDirectionBtn() {
  using enum rotation_picture::Arrow;
  for (const auto& [arrow, name] : {std::pair{Up, "up"}, {Down, "down"}, {Left, "left"}, {Right, "right"}}) {
    // The arrows get no real place yet; showDirectionBtn sets it once there is a choice.
    Sprite& button = addSprite(world, fmt::format("game33_direction_{}.png", name), {}, {.scale = 0.8});
    button.setVisible(false);
    scaleBigToSmallRepeat(button);
    directionBtnMap[arrow] = &button;
  }
}

void GameSence33::onBoardTouch(Vec2 point) {
  // The arrows come first, so that an arrow turns the row or column chosen before this touch, not
  // one that the same touch chooses.
  touchArrows(point);
  touchBlocks(point);
}

// The arrows wait hidden until a block is chosen.
void GameSence33::touchArrows(Vec2 point) {
  if (!board.chosen()) return;
  for (const auto& [arrow, button] : directionBtnMap) {
    if (!button->contains(point)) continue;
    playEffect("ef_gamebtn.mp3");
    // The sprites catch up with the board before finishMove runs, and the return limits a touch to
    // one arrow.
    follow(board.turn(arrow));
    return finishMove();
  }
}

void GameSence33::touchBlocks(Vec2 point) {
  for (const auto& [cell, block] : blockSpriteMap) {
    if (block->contains(point)) return choose(cell);
  }
}

// The choice is stored first because showDirectionBtn reads it back from the board. The chosen
// block is in neither of the two lists, so it blinks once, not three times.
void GameSence33::choose(int cell) {
  playEffect("ef_gamebtn.mp3");
  board.choose(cell);
  blinkOnce(*blockSpriteMap.at(cell));
  for (const int other : getRowBlockExceptSelf(cell)) blinkOnce(*blockSpriteMap.at(other));
  for (const int other : getColBlockExceptSelf(cell)) blinkOnce(*blockSpriteMap.at(other));
  showDirectionBtn();
}

// At the chosen block's row and column.
void GameSence33::showDirectionBtn() {
  using enum rotation_picture::Arrow;
  const auto show = [this](rotation_picture::Arrow arrow, Vec2 position) {
    Sprite& button = *directionBtnMap.at(arrow);
    button.setVisible(true);
    button.setPosition(position);
  };
  // Up and Down take their x from the chosen block and Left and Right their y; the other
  // coordinate is fixed near the board's edge. The zeros passed to perMille and percent are not
  // used.
  const Vec2 crossing = blockSpriteMap.at(*board.chosen())->position();
  show(Up, {crossing.x, perMille(0, 565).y});
  show(Down, {crossing.x, perMille(0, 35).y});
  show(Left, {percent(7, 0).x, crossing.y});
  show(Right, {percent(93, 0).x, crossing.y});
}

void GameSence33::blinkOnce(Sprite& block) {
  // The last step shows the block again, whatever state the blink left it in.
  block.runAction(sequence({blink(0.3, 2), call([&block] { blinkOnceCallBack(block); })}));
}

std::vector<int> GameSence33::getRowBlockExceptSelf(int cell) {
  return outwardsFrom(cell, &CellGrid::leftOf, &CellGrid::rightOf);
}

std::vector<int> GameSence33::getColBlockExceptSelf(int cell) {
  return outwardsFrom(cell, &CellGrid::above, &CellGrid::below);
}

// The swaps must run in the given order. With pictures x, y, z in cells 1 to 3, swapping 1 with 2
// and then 2 with 3 gives y, z, x; the other way round gives z, x, y.
void GameSence33::follow(const std::vector<rotation_picture::Change>& changes) {
  for (const auto& [a, b] : changes) change(a, b);
}

// Swaps the places on screen and then the map entries. The references point into the map, so
// afterwards key a names the sprite that now stands at a's place. Without the last swap, later
// touches would find the wrong cell.
void GameSence33::change(int a, int b) {
  Sprite*& blockA = blockSpriteMap.at(a);
  Sprite*& blockB = blockSpriteMap.at(b);
  const Vec2 placeA = blockA->position();
  blockA->setPosition(blockB->position());
  blockB->setPosition(placeA);
  std::swap(blockA, blockB);
}

LevelSelectValues GameSence33::levelSelect() {
  return {.slots = LevelSelectValues::nine(),
          .iconScale = 0.95,
          .number = LevelSelectValues::Number{29, kBlack, {0, 8}},
          .dots = {percent(45, 15)}};
}

}  // namespace sprout
