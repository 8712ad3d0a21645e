#include "puzzles/fruit_link/game_sence23.h"

#include <algorithm>
#include <utility>

#include "common/level_select_values.h"

namespace sprout {
namespace {

using namespace fruit_link;

constexpr int kLastLevelWithTip = 5;
constexpr float kFruitScale = 0.905f;
constexpr float kDropFromY = percent(0, 65).y;
constexpr double kFallSeconds = 0.7;
constexpr int kFruitDepth = 1;
constexpr int kBubbleDepth = 2;
constexpr int kTargetTier = 0;
constexpr Vec2 kLeftMiddle{0, 0.5};
constexpr Vec2 kBottomMiddle{0.5, 0};
constexpr Vec2 kRise{0, 50};

}  // namespace

ScenePtr GameSence23::createScene(int id) {
  return makeScene<GameSence23>(id);
}

GameSence23::GameSence23(int id)
    : GameScene({.game = 23, .timeLimit = 180, .playsOnUntilThePanel = true}, id),
      targetScore(targetScoreOf(id)) {}

Vec2 GameSence23::placeOf(int cell) {
  return perMille(125 * columnOf(cell), 75 * rowOf(cell));
}

bool GameSence23::build() {
  const CounterLook look{.iconScale = {0.6, 0.7}, .fontSize = 18};
  addBackdrop("game23_gamebg.png");
  addTopBar(percent(50, 86));
  addTimeBar(89);
  addLevelCounter(percent(20, 82), look);
  addCounter("game_target.png", percent(50, 82), targetScore, look);
  scoreLabel = &addCounter("game_money.png", percent(80, 82), score, look);
  addBackButton(percent(90, 72));
  ready = false;
  gateInfoRun();
  return true;
}

GameState GameSence23::onTimeUp() {
  return score >= targetScore ? GameState::Won : GameState::Lost;
}

// 第, the digits and 关, one picture's width apart.
Sprite& GameSence23::genGateInfoPic(const std::string& digitPrefix) {
  Sprite& banner = addSprite(world, "game23_gateinfo_di.png", percent(140, 45), {.anchor = kLeftMiddle});
  const Size size = banner.contentSize();
  const auto append = [&](const std::string& image) {
    addSprite(banner, image, {size.width * (banner.children().size() + 1), size.height / 2},
              {.anchor = kLeftMiddle});
  };
  for (const char digit : std::to_string(id)) append(numbered(digitPrefix, digit - '0'));
  append("game23_gateinfo_guan.png");
  return banner;
}

void GameSence23::gateInfoRun() {
  const Action swell = scaleBy(0.8, 1.2);
  genGateInfoPic("game23_num_")
      .runAction(sequence({moveTo(1.3, percent(35, 45)), swell, reverse(swell), moveTo(1.1, percent(-40, 45)),
                           call([this] { gateInfoRunCallBack(); }), removeSelf()}));
}

void GameSence23::gateInfoRunCallBack() {
  if (id > kLastLevelWithTip) return addItem();
  tipSprite = &addSprite(world, numbered("game23_tishi_", id), percent(50, 40), {.scale = 0.75});
}

// Fills the board, and play begins.
void GameSence23::addItem() {
  playEffect("ef_ready_go.mp3");
  const Board board = firstFill(id);
  for (int cell = 1; cell <= kCells; ++cell) {
    addSprite(world, "game23_item_bg.png", placeOf(cell), {.scale = kFruitScale, .tag = cell});
    fruitMap[cell] = &addFruit(board[cell], placeOf(cell), cell);
  }
  ready = canLink = true;
}

Game23Fruit& GameSence23::addFruit(Fruit fruit, Vec2 position, int cell) {
  return place(world, Game23Fruit::createtFruit(fruit), position,
               {.scale = kFruitScale, .z = kFruitDepth, .tag = cell});
}

void GameSence23::onTouchBegan(const Touch& touch) {
  if (ready) return GameScene::onTouchBegan(touch);
  if (isHit(tipSprite, touch.location)) {
    playButtonSound();
    std::exchange(tipSprite, nullptr)->removeFromParent();
    addItem();
  } else if (backButton->contains(touch.location)) {
    keyback();
  }
}

void GameSence23::onPlayTouchBegan(const Touch& touch) {
  const Game23Fruit* fruit = fruitAt(touch.location);
  if (!canLink || !fruit || !qiPaoList.empty()) return;
  chainTouch = touch.id;
  addQiPao(*fruit);
}

void GameSence23::onPlayTouchMoved(const Touch& touch) {
  const Game23Fruit* fruit = fruitAt(touch.location);
  if (qiPaoList.empty() || touch.id != chainTouch || !fruit) return;
  const int newest = qiPaoList.back()->tag();
  const auto chained = std::ranges::find(qiPaoList, fruit->tag(), &Sprite::tag);
  if (chained == qiPaoList.end()) {
    if (isNear(newest, fruit->tag()) && fruitMap[newest]->type == fruit->type) addQiPao(*fruit);
  } else if (qiPaoList.end() - chained == 2) {  // back onto the fruit before the newest
    playEffect("ef_unselected.mp3");
    qiPaoList.back()->removeFromParent();
    qiPaoList.pop_back();
  } else if (fruit->tag() != newest) {
    boon();
  }
}

void GameSence23::onPlayTouchEnded(const Touch& touch) {
  if (touch.id == chainTouch) boon();
}

void GameSence23::onPlayTouchCancelled(const Touch& touch) {
  if (touch.id == chainTouch) takeChain();
}

Game23Fruit* GameSence23::fruitAt(Vec2 point) const {
  const auto found =
      std::ranges::find_if(fruitMap, [&](const Game23Fruit* fruit) { return isHit(fruit, point); });
  return found == fruitMap.end() ? nullptr : *found;
}

// The bubble marks the fruit's cell, where a fruit that is still falling will arrive.
void GameSence23::addQiPao(const Game23Fruit& fruit) {
  playEffect("ef_selected.mp3");
  qiPaoList.push_back(
      &addSprite(world, "game23_qipao.png", placeOf(fruit.tag()), {.z = kBubbleDepth, .tag = fruit.tag()}));
}

// Removes the bubbles and returns their cells.
std::vector<int> GameSence23::takeChain() {
  std::vector<int> cells;
  for (Sprite* bubble : std::exchange(qiPaoList, {})) {
    cells.push_back(bubble->tag());
    bubble->removeFromParent();
  }
  return cells;
}

void GameSence23::boon() {
  const std::vector<int> chain = takeChain();
  if (chain.size() < 2) return;
  playEffect("ef_xiaochu.mp3");
  deleteSelectQiPaoAndFruit(chain);
}

void GameSence23::deleteSelectQiPaoAndFruit(const std::vector<int>& chain) {
  Board board;
  for (int cell = 1; cell <= kCells; ++cell) board[cell] = *fruitMap[cell];
  const Turn turn(board, chain);
  for (const int cell : turn.removedCells()) {
    runAnimOnce(world, "eff4_", 7, fruitMap[cell]->position(), 1, 0.15);
    std::exchange(fruitMap[cell], nullptr)->removeFromParent();
    playPointAnimam(placeOf(cell), turn.pointsPerFruit());
  }
  if (turn.turnTier() > 0) playTiShiAnimam(percent(50, 35), turn.turnTier());
  score += turn.score();
  updatePointLabel();
  if (score >= targetScore) {
    playTiShiAnimam(percent(50, 60), kTargetTier);
    playEffect("ef_pass.mp3");
    decide(GameState::Won);
    canLink = false;
  }
  addNewFruit();
}

void GameSence23::playPointAnimam(Vec2 from, int points) {
  const Vec2 to = scoreLabel->position() - Vec2(0, 10);
  addSprite(hud, numbered("game23_point_add_", points), from, {.scale = 0.4, .anchor = kBottomMiddle})
      .runAction(sequence({moveBy(1, kRise), moveTo(0.5, to), removeSelf()}));
}

void GameSence23::playTiShiAnimam(Vec2 position, int tier) {
  moveUpAndRemovSelf(hud, numbered("game23_xiaochu_tishi_", tier), position, 0.7);
}

void GameSence23::updatePointLabel() {
  scoreLabel->setText(std::to_string(score));
}

// From the bottom up, each gap takes the nearest fruit above it, or a new one from above the board.
void GameSence23::addNewFruit() {
  for (int cell = 1; cell <= kCells; ++cell) {
    if (fruitMap[cell]) continue;
    Game23Fruit* fruit = findUpFruit(cell);
    if (fruit) {
      fruitMap[fruit->tag()] = nullptr;
    } else {
      fruit = &addFruit(makeNewFruit(id), {placeOf(cell).x, kDropFromY}, cell);
    }
    fruitMap[cell] = fruit;
    fruit->setTag(cell);
    fruit->runAction(moveTo(kFallSeconds, placeOf(cell)));
  }
}

Game23Fruit* GameSence23::findUpFruit(int cell) const {
  for (int above = cell + kColumns; above <= kCells; above += kColumns) {
    if (fruitMap[above]) return fruitMap[above];
  }
  return nullptr;
}

LevelSelectValues GameSence23::levelSelect() {
  return {.slots = LevelSelectValues::grid({10, 30, 50, 70, 90}, {80, 70, 60, 50, 40, 30, 20}),
          .iconScale = 0.6,
          .number = LevelSelectValues::Number{26, kWhite, {0, 1}},
          .dots = {percent(45, 7)},
          .arrows = LevelSelectValues::zigzagArrows("game1")};
}

}  // namespace sprout
