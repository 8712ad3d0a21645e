/*
 * Shows the fruit link and turns touches into calls on `field_`, which decides what they mean. A
 * level banner runs first, then in the early levels a tip to tap away, and `addItem` fills the
 * board and starts play. From then on `fruitMap` mirrors the board and `qiPaoList` the chain, so a
 * change to the field needs the matching change to the pictures. A released chain goes through
 * `boon`, which removes, scores and refills in that order.
 */
#include "puzzles/fruit_link/game_sence23.h"

#include <algorithm>
#include <utility>

#include "common/level_select_values.h"

namespace sprout {
namespace {

using namespace fruit_link;

constexpr int kLastLevelWithTip = 5;
constexpr float kFruitScale = 0.905f;
// Above the top row, which `placeOf` puts at 60 percent, so new fruits fall into every row.
constexpr float kDropFromY = percent(0, 65).y;
constexpr double kFallSeconds = 0.7;
constexpr int kFruitDepth = 1;
constexpr int kBubbleDepth = 2;
// The picture for reaching the target. Praise for a turn starts at tier 1, so the two do not
// clash.
constexpr int kTargetTier = 0;
constexpr Vec2 kLeftMiddle{0, 0.5};
constexpr Vec2 kBottomMiddle{0.5, 0};
constexpr Vec2 kRise{0, 50};

}  // namespace

ScenePtr GameSence23::createScene(int id) {
  return makeScene<GameSence23>(id);
}

// This field has only a default board; it supplies the starting score until `addItem` replaces it
// with a filled one.
GameSence23::GameSence23(int id)
    : GameScene({.game = 23, .timeLimit = 180, .playsOnUntilThePanel = true}, id), field_(id) {}

// Columns lie 12.5 percent apart and rows 7.5 percent, so cell 9, in column 2 of row 2, is at 25
// and 15 percent.
Vec2 GameSence23::placeOf(int cell) {
  return perMille(125 * columnOf(cell), 75 * rowOf(cell));
}

bool GameSence23::build() {
  const CounterLook look{.iconScale = {0.6, 0.7}, .fontSize = 18};
  addBackdrop("game23_gamebg.png");
  addTopBar(percent(50, 86));
  addTimeBar(89);
  addLevelCounter(percent(20, 82), look);
  addCounter("game_target.png", percent(50, 82), targetScoreOf(id), look);
  scoreLabel = &addCounter("game_money.png", percent(80, 82), field_.score(), look);
  addBackButton(percent(90, 72));
  waitToStart(BackButton::Leaves);
  gateInfoRun();
  return true;
}

GameState GameSence23::onTimeUp() {
  return field_.hasReachedTarget() ? GameState::Won : GameState::Lost;
}

// 第, the digits and 关, one picture's width apart.
Sprite& GameSence23::genGateInfoPic(const std::string& digitPrefix) {
  Sprite& banner = addSprite(world, "game23_gateinfo_di.png", percent(140, 45), {.anchor = kLeftMiddle});
  const Size size = banner.contentSize();
  // The number of pictures already on the banner gives the next place. For level 12 the digits
  // stand one and two widths along and the last picture three.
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
  // The banner enters from the right, swells and shrinks back, then leaves to the left. The
  // callback comes before the removal, once the banner is out of the way.
  genGateInfoPic("game23_num_")
      .runAction(sequence({moveTo(1.3, percent(35, 45)), swell, reverse(swell), moveTo(1.1, percent(-40, 45)),
                           call([this] { gateInfoRunCallBack(); }), removeSelf()}));
}

void GameSence23::gateInfoRunCallBack() {
  // Levels 1 to 5 wait here for a tap on the tip; later ones go straight on to the fruits.
  if (id > kLastLevelWithTip) return addItem();
  tipSprite = &addSprite(world, numbered("game23_tishi_", id), percent(50, 40), {.scale = 0.75});
}

// Fills the board, and play begins.
void GameSence23::addItem() {
  playEffect("ef_ready_go.mp3");
  field_ = Field(id, firstFill(id));
  for (int cell = 1; cell <= kCells; ++cell) {
    addSprite(world, "game23_item_bg.png", placeOf(cell), {.scale = kFruitScale, .tag = cell});
    // The index is the cell number, so entry 0 stays null, as on the board.
    fruitMap[cell] = &addFruit(field_.board()[cell], placeOf(cell));
  }
  startPlay();
}

Game23Fruit& GameSence23::addFruit(Fruit fruit, Vec2 position) {
  return place(world, Game23Fruit::createtFruit(fruit), position, {.scale = kFruitScale, .z = kFruitDepth});
}

void GameSence23::onTouchWhileWaiting(const Touch& touch) {
  if (!isHit(tipSprite, touch.location)) return;
  playButtonSound();
  // The pointer is cleared as the tip goes, so no later touch refers to a removed sprite.
  std::exchange(tipSprite, nullptr)->removeFromParent();
  addItem();
}

void GameSence23::onPlayTouchBegan(const Touch& touch) {
  const int cell = fruitAt(touch.location);
  if (!cell || !field_.begin(cell)) return;
  // Set only once the field has accepted the chain, so a second finger cannot take over one that
  // is being drawn.
  chainTouch = touch.id;
  addQiPao(cell);
}

void GameSence23::onPlayTouchMoved(const Touch& touch) {
  const int cell = fruitAt(touch.location);
  if (touch.id != chainTouch || !cell) return;
  switch (field_.reach(cell)) {
    case Reach::Added: return addQiPao(cell);
    case Reach::Undone:
      playEffect("ef_unselected.mp3");
      qiPaoList.back()->removeFromParent();
      qiPaoList.pop_back();
      return;
    // The finger is still down after this, but the chain is empty: its further moves reach
    // `Nothing`, and lifting it releases nothing.
    case Reach::Crossed: return boon();
    case Reach::Nothing: return;
  }
}

void GameSence23::onPlayTouchEnded(const Touch& touch) {
  if (touch.id == chainTouch) boon();
}

void GameSence23::onPlayTouchCancelled(const Touch& touch) {
  if (touch.id != chainTouch) return;
  field_.cancel();
  removeQiPao();
}

// The cell whose fruit is under the point, wherever it is on its way; 0 for none.
int GameSence23::fruitAt(Vec2 point) const {
  // Looks at the pictures, not the cells, so a falling fruit can be picked on its way. Where two
  // overlap, the lower cell number wins.
  const auto found =
      std::ranges::find_if(fruitMap, [&](const Game23Fruit* fruit) { return isHit(fruit, point); });
  return found == fruitMap.end() ? 0 : static_cast<int>(found - fruitMap.begin());
}

// The bubble marks the fruit's cell, where a fruit that is still falling will arrive.
void GameSence23::addQiPao(int cell) {
  playEffect("ef_selected.mp3");
  qiPaoList.push_back(&addSprite(world, "game23_qipao.png", placeOf(cell), {.z = kBubbleDepth}));
}

void GameSence23::removeQiPao() {
  for (Sprite* bubble : std::exchange(qiPaoList, {})) bubble->removeFromParent();
}

void GameSence23::boon() {
  // From here the board is already refilled while the pictures still show the old one; the two
  // calls at the end catch up. The removed pictures must go first, because the falls put others
  // into their entries.
  const std::optional<Field::Burst> burst = field_.release([this] { return makeNewFruit(id); });
  removeQiPao();
  if (!burst) return;
  playEffect("ef_xiaochu.mp3");
  deleteSelectQiPaoAndFruit(burst->turn);
  addNewFruit(burst->falls);
}

void GameSence23::deleteSelectQiPaoAndFruit(const Turn& turn) {
  for (const int cell : turn.removedCells()) {
    // The burst plays where the picture is now, perhaps still falling, while the points rise from
    // the cell itself.
    runAnimOnce(world, "eff4_", 7, fruitMap[cell]->position(), 1, 0.15);
    std::exchange(fruitMap[cell], nullptr)->removeFromParent();
    playPointAnimam(placeOf(cell), turn.pointsPerFruit());
  }
  if (turn.turnTier() > 0) playTiShiAnimam(percent(50, 35), turn.turnTier());
  updatePointLabel();
  // Runs at most once in an attempt, since `begin` refuses a new chain after the target is
  // reached.
  if (field_.hasReachedTarget()) {
    playTiShiAnimam(percent(50, 60), kTargetTier);
    playEffect("ef_pass.mp3");
    decide(GameState::Won);
  }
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
  scoreLabel->setText(std::to_string(field_.score()));
}

// Each fruit of the board moves to its new cell, and each new one drops in from above the board.
void GameSence23::addNewFruit(const std::vector<Fall>& falls) {
  // The order of the falls must be kept: a fruit is taken out of its old entry before a later fall
  // fills that entry.
  for (const auto [from, to] : falls) {
    Game23Fruit* fruit = from == Fall::kAboveTheBoard
                             ? &addFruit(field_.board()[to], {placeOf(to).x, kDropFromY})
                             : std::exchange(fruitMap[from], nullptr);
    fruitMap[to] = fruit;
    fruit->runAction(moveTo(kFallSeconds, placeOf(to)));
  }
}

LevelSelectValues GameSence23::levelSelect() {
  // Five columns by seven rows make the 35 places that `levelsPerPage` promises.
  return {.slots = LevelSelectValues::grid({10, 30, 50, 70, 90}, {80, 70, 60, 50, 40, 30, 20}),
          .iconScale = 0.6,
          .number = LevelSelectValues::Number{26, kWhite, {0, 1}},
          .dots = {percent(45, 7)},
          .arrows = LevelSelectValues::zigzagArrows("game1")};
}

}  // namespace sprout
