#include "boards/colour_flood/game_sence32.h"

#include <algorithm>

namespace sprout {
namespace {

constexpr FrameValues kFrame{.game = 32, .timeLimit = 300, .result = {.hasFinishPicture = false}};
constexpr int kOnlyLevel = 1;  // and so the last: a win offers no next one
constexpr const char* kBestKey = "userMaxSocre_game32";
constexpr int kFirstCell = 1;

int randomColour() {
  return range_random(1, GameSence32::kColours);
}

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
  for (int cell = kFirstCell; cell <= kGrid.size(); ++cell) {
    // The first cell's neighbours differ from it, so that the player starts with exactly one block.
    const bool touchesFirst = kGrid.leftOf(cell) == kFirstCell || kGrid.above(cell) == kFirstCell;
    const int colour =
        touchesFirst ? getNoRepeatColorNo(blockSpriteMap.at(kFirstCell)->tag()) : randomColour();
    const Vec2 position = perMille(65 * kGrid.columnOf(cell) - 20, 819 - 41 * kGrid.rowOf(cell));
    blockSpriteMap[cell] = &addSprite(world, pictureOf(colour), position, {.scale = 0.25, .tag = colour});
    userBlockMap[cell] = cell == kFirstCell;
  }
}

int GameSence32::getNoRepeatColorNo(int colorNo) {
  int drawn = randomColour();
  while (drawn == colorNo) drawn = randomColour();
  return drawn;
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
  for (const auto& [cell, isOwned] : userBlockMap) {
    if (!isOwned) continue;
    changePositionColor(cell, colorNo);
    occurRoundSameColorSprite(cell, colorNo);
  }
}

void GameSence32::changePositionColor(int position, int colorNo) {
  Sprite& block = *blockSpriteMap.at(position);
  if (block.tag() == colorNo) return;
  block.setImage(pictureOf(colorNo));
  block.setTag(colorNo);
}

void GameSence32::occurRoundSameColorSprite(int position, int colorNo) {
  for (const int next : {getUpBlockPosition(position), getDownBlockPosition(position),
                         getLeftBlockPosition(position), getRightBlockPosition(position)}) {
    if (next == CellGrid::kNoCell || userBlockMap.at(next) || blockSpriteMap.at(next)->tag() != colorNo)
      continue;
    userBlockMap.at(next) = true;
    occurRoundSameColorSprite(next, colorNo);
  }
}

bool GameSence32::isGameFinish() const {
  return std::ranges::all_of(userBlockMap, [](const auto& entry) { return entry.second; });
}

void GameSence32::storeWin() {
  if (bestMoves == 0 || movesNum < bestMoves) settings().set(kBestKey, movesNum);
}

}  // namespace sprout
