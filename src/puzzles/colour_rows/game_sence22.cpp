/*
 * Shows the falling rows and the fire buttons, and leaves heights, hits and colours to `rows`.
 * `blocks` holds the sprites of each row in the order of `rows.rows()`, so the two must grow and
 * shrink together. Frames move the rows in `advance`, while `update4Physics` adds new ones and
 * ends the game as lost when one reaches the bottom; lasting until the time is up wins. Touches
 * change a button's colour or shoot, and a hit takes the lowest row out of both lists.
 */
#include "puzzles/colour_rows/game_sence22.h"

#include <utility>

#include "common/level_select_values.h"

namespace sprout {
namespace {

using namespace colour_rows;

constexpr float kBlockScale = 0.7f;
constexpr int kBlockDepth = 1;
constexpr double kShotSeconds = 0.15;

// The columns are centred at 125, 375, 625 and 875 per mille, the middles of four equal strips.
float columnX(int column) {
  return perMille(125 + 250 * column, 0).x;
}

std::string blockImage(int colour) {
  return numbered("game22_block", colour);
}

}  // namespace

ScenePtr GameSence22::createScene(int id) {
  return makeScene<GameSence22>(id);
}

GameSence22::GameSence22(int id) : GameScene({.game = 22, .timeLimit = 120}, id), rows(id) {}

bool GameSence22::build() {
  addBackdrop("game22_gamebg.png");
  addStandardHud(percent(60, 87));
  addSprite(world, "game22_game_bottom.png", percent(50, 8));
  addColorButton();
  addFireButton();
  if (id == 1) {
    tipSprite = &addSprite(world, "game22_msg_tishi.png", percent(50, 50));
    waitToStart(BackButton::Waits);
  }
  scheduleDuringPlay(0.03, [this] { update4Physics(); });
  return true;
}

void GameSence22::addColorButton() {
  for (int column = 0; column < kColumns; ++column) {
    colorBalls[column] = &addSprite(world, "game22_game_ball.png", {columnX(column), perMille(0, 50).y},
                                    {.scale = uniform(0.8)});
    rotate(*colorBalls[column], 0.75);
  }
}

void GameSence22::addFireButton() {
  for (int column = 0; column < kColumns; ++column) {
    fireButtons[column] = &addSprite(world, blockImage(rows.fireColour(column)),
                                     {columnX(column), perMille(0, 130).y}, {.scale = kBlockScale});
  }
}

void GameSence22::onTouchWhileWaiting(const Touch& touch) {
  if (!isHit(tipSprite, touch.location)) return;
  playEffect("ef_gamebtn.mp3");
  // The member is cleared as the sprite goes, so that it does not point to a removed sprite.
  std::exchange(tipSprite, nullptr)->removeFromParent();
  startPlay();
}

void GameSence22::onPlayTouchBegan(const Touch& touch) {
  // Every ball under the finger first, then every fire button.
  for (int column = 0; column < kColumns; ++column) {
    if (!colorBalls[column]->contains(touch.location)) continue;
    playEffect("ef_gamebtn.mp3");
    changeColor(column);
  }
  // The colours have changed by now, so a touch on both a ball and its fire button shoots in the
  // new colour.
  for (int column = 0; column < kColumns; ++column) {
    if (!fireButtons[column]->contains(touch.location)) continue;
    playEffect("ef_gamebtn.mp3");
    // On a hit `rows` has already dropped its lowest row. The sprites must follow at once, or
    // `advance` would pair the remaining rows with the wrong heights.
    if (isFireRight(column)) delLastRow();
  }
}

GameState GameSence22::onTimeUp() {
  stopBlocks();
  return GameState::Won;
}

void GameSence22::update4Physics() {
  // With no rows yet one is due at once. After that a row comes when the newest has sunk from 85
  // to 81 percent, so rows are about 4 percent of the height apart.
  if (rows.isRowDue()) addOneRowBlock();
  if (rows.hasReachedBottom()) {
    playEffect("ef_djbed.mp3");
    stopBlocks();
    decide(GameState::Lost);
  }
}

void GameSence22::addOneRowBlock() {
  const int colour = range_random(1, kColours);
  const int gap = range_random(0, kColumns - 1);
  rows.add(colour, gap);
  Blocks& row = blocks.emplace_back();
  for (int column = 0; column < kColumns; ++column) {
    row[column] = &addSprite(world, blockImage(colour), {columnX(column), kSpawnY},
                             {.scale = kBlockScale, .z = kBlockDepth});
    // The gap has a sprite too, only hidden, so that a row always has four and `delLastRow` can
    // show the missing one.
    row[column]->setVisible(column != gap);
  }
}

void GameSence22::advance(Duration frame) {
  GameScene::advance(frame);
  rows.fall(frame);
  // Both lists are read by the same index, which needs them to be equally long.
  for (size_t row = 0; row < blocks.size(); ++row) placeRow(blocks[row], rows.heightOf(rows.rows()[row]));
}

void GameSence22::placeRow(const Blocks& row, float height) {
  for (int column = 0; column < kColumns; ++column) row[column]->setPosition({columnX(column), height});
}

void GameSence22::stopBlocks() {
  rows.stop();
}

void GameSence22::changeColor(int column) {
  rows.changeColour(column);
  fireButtons[column]->setImage(blockImage(rows.fireColour(column)));
}

bool GameSence22::isFireRight(int column) {
  const std::optional<Shot> shot = rows.shoot(column);
  // With no row to shoot at, there is neither sound nor flying block.
  if (!shot) return false;
  playEffect(shot->hit ? "ef_djgood.mp3" : "ef_wrong2.mp3");
  // A shot at the gap flies to 1 percent below the row's height, one at a block stops 5 percent
  // below it. The wrong colour in the gap flies as far as a hit but still counts as a miss.
  showFireAnim(column, shot->height - percent(0, shot->aim == Aim::Gap ? 1 : 5).y, shot->hit);
  return shot->hit;
}

void GameSence22::showFireAnim(int column, float y, bool hit) {
  const Sprite& button = *fireButtons[column];
  Sprite& shot =
      addSprite(world, button.image(), button.position(), {.scale = kBlockScale, .z = kBlockDepth});
  // A hit vanishes on arrival, as its fade takes no time; a miss fades for another 0.15 seconds.
  // The sprite removes itself last.
  shot.runAction(
      sequence({moveTo(kShotSeconds, {columnX(column), y}), fadeOut(hit ? 0 : kShotSeconds), removeSelf()}));
}

// The row's gap shows, and its blocks blink as they slide on.
void GameSence22::delLastRow() {
  for (Sprite* block : blocks.front()) {
    const Vec2 from = block->position();
    block->setVisible(true);
    // The row is no longer placed by `advance`, so its blocks need a move of their own. Distance
    // over speed keeps the old pace: at 10 pixels a second, 100 pixels take 10 seconds. The
    // blinking ends after 0.4 seconds and removes the block.
    block->runAction(moveTo((from.y - kBottomY) / rows.speed(), {from.x, kBottomY}));
    block->runAction(sequence({blink(0.4, 2), removeSelf()}));
  }
  // Only the pointers go here; the sprites stay in the scene until their actions remove them.
  blocks.pop_front();
}

LevelSelectValues GameSence22::levelSelect() {
  return {.slots = LevelSelectValues::nine(),
          .iconScale = 0.99,
          .number = LevelSelectValues::Number{28, kBlack, {0, 3}},
          .dots = {percent(45, 12)},
          .arrows = LevelSelectValues::zigzagArrows("game1")};
}

}  // namespace sprout
