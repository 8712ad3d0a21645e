#include "puzzles/colour_rows/game_sence22.h"

#include <utility>

#include "common/level_select_values.h"

namespace sprout {
namespace {

constexpr float kSpawnY = percent(0, 85).y;
constexpr float kSpawnThresholdY = percent(0, 81).y;  // the next row comes when the newest is here
constexpr float kBottomY = percent(0, 19).y;
constexpr float kBlockScale = 0.7f;
constexpr int kBlockDepth = 1;
constexpr double kShotSeconds = 0.15;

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

GameSence22::GameSence22(int id) : GameScene({.game = 22, .timeLimit = 120}, id) {}

bool GameSence22::build() {
  addBackdrop("game22_gamebg.png");
  addStandardHud(percent(60, 87));
  addSprite(world, "game22_game_bottom.png", percent(50, 8));
  addColorButton();
  addFireButton();
  initGateInfo(id);
  if (id == 1) {
    tipSprite = &addSprite(world, "game22_msg_tishi.png", percent(50, 50));
    ready = false;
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
    const int colour = column + 1;
    fireButtons[column] = &addSprite(world, blockImage(colour), {columnX(column), perMille(0, 130).y},
                                     {.scale = kBlockScale, .tag = colour});
  }
}

void GameSence22::initGateInfo(int level) {
  rowSpeed = 10 + 3 * (level - 1);
}

void GameSence22::onTouchBegan(const Touch& touch) {
  if (!isHit(tipSprite, touch.location)) return GameScene::onTouchBegan(touch);
  playEffect("ef_gamebtn.mp3");
  std::exchange(tipSprite, nullptr)->removeFromParent();
  ready = true;
}

void GameSence22::onPlayTouchBegan(const Touch& touch) {
  // Every ball under the finger first, then every fire button.
  for (int column = 0; column < kColumns; ++column) {
    if (!colorBalls[column]->contains(touch.location)) continue;
    playEffect("ef_gamebtn.mp3");
    changeColor(column);
  }
  for (int column = 0; column < kColumns; ++column) {
    if (!fireButtons[column]->contains(touch.location)) continue;
    playEffect("ef_gamebtn.mp3");
    if (isFireRight(column, fireButtons[column]->tag())) delLastRow();
  }
}

GameState GameSence22::onTimeUp() {
  stopBlocks();
  return GameState::Won;
}

void GameSence22::update4Physics() {
  if (blocks.empty() || blocks.back()[0]->position().y <= kSpawnThresholdY) addOneRowBlock();
  if (blocks.front()[0]->position().y <= kBottomY + 1) {
    playEffect("ef_djbed.mp3");
    stopBlocks();
    decide(GameState::Lost);
  }
}

void GameSence22::addOneRowBlock() {
  const int colour = range_random(1, kColours);
  const int gap = range_random(0, kColumns - 1);
  Row& row = blocks.emplace_back();
  for (int column = 0; column < kColumns; ++column) {
    row[column] = &addSprite(world, blockImage(colour), {columnX(column), kSpawnY},
                             {.scale = kBlockScale, .z = kBlockDepth, .tag = colour});
    row[column]->setVisible(column != gap);
    row[column]->runAction(moveTo((kSpawnY - kBottomY) / rowSpeed, {columnX(column), kBottomY}));
  }
}

void GameSence22::stopBlocks() {
  for (const Row& row : blocks) {
    for (Sprite* block : row) block->stopAllActions();
  }
}

void GameSence22::changeColor(int column) {
  Sprite& button = *fireButtons[column];
  button.setTag(button.tag() % kColours + 1);
  button.setImage(blockImage(button.tag()));
}

bool GameSence22::isFireRight(int column, int colour) {
  if (blocks.empty()) return false;
  Sprite& block = *blocks.front()[column];
  const bool isGap = !block.isVisible();
  const bool hit = isGap && block.tag() == colour;
  playEffect(hit ? "ef_djgood.mp3" : "ef_wrong2.mp3");
  showFireAnim(column, block.position().y - percent(0, isGap ? 1 : 5).y, hit);
  if (hit) block.setVisible(true);
  return hit;
}

void GameSence22::showFireAnim(int column, float y, bool hit) {
  const Sprite& button = *fireButtons[column];
  Sprite& shot =
      addSprite(world, button.image(), button.position(), {.scale = kBlockScale, .z = kBlockDepth});
  shot.runAction(
      sequence({moveTo(kShotSeconds, {columnX(column), y}), fadeOut(hit ? 0 : kShotSeconds), removeSelf()}));
}

void GameSence22::delLastRow() {
  for (Sprite* block : blocks.front()) block->runAction(sequence({blink(0.4, 2), removeSelf()}));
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
