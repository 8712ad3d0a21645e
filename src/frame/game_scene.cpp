/*
 * Runs a timed level from its building to its result. A tick each second counts the time down
 * while the state is Playing; decide records an outcome, and a later tick stores a win and shows
 * the result panel. Touches go to the panel, the opening, the back button or the play, depending
 * on how far the level has come.
 */
#include "frame/game_scene.h"

#include <algorithm>

namespace sprout {
namespace {

constexpr int kHudDepth = 3;
constexpr int kResultDepth = 4;
// Of a counter's plate, the share that its number has: between the icon and the round end.
constexpr float kNumberRoom = 100.0f / 176;

}  // namespace

// The HUD is a sibling of the world, not its child, so it stays in place when the world scrolls.
GameScene::GameScene(const FrameValues& values, int id)
    : game(gameNumbered(values.game)),
      id(id),
      world(add<Node>()),
      hud(addChild(std::make_unique<Node>(), kHudDepth)),
      totalSeconds(values.timeLimit),
      remainingSeconds(values.timeLimit),
      values(values) {}

void GameScene::init() {
  startMusic("bgmusic_" + game.asset(".mp3"));
  schedule(1, [this] { onClockTick(); });
  if (build()) return;
  // With ready false and no opening, touches do nothing while the scene leaves. The move is left
  // to an action instead of being made inside init.
  ready = false;
  opening.reset();
  runAction(call([this] { moveOnTo(homeScene(), Transition::FadeDown); }));
}

void GameScene::keyback() {
  goTo(homeScene(), Transition::FadeDown);
}

ScenePtr GameScene::homeScene() const {
  return routes::firstScreen(game, game.pageOf(id));
}

void GameScene::restart(int level) {
  goTo(routes::play(game, level), Transition::SplitColumns);
}

// The order matters: the panel takes touches first, then the opening. The back button comes before
// the play and works even when an outcome is decided but its panel is not up yet.
void GameScene::onTouchBegan(const Touch& touch) {
  if (isOver()) return touchResult(touch.location);
  if (!ready) return touchOpening(touch);
  if (isHit(backButton, touch.location)) return keyback();
  if (isPlaying()) onPlayTouchBegan(touch);
}

void GameScene::touchOpening(const Touch& touch) {
  if (!opening) return;
  if (opening == BackButton::Leaves && isHit(backButton, touch.location)) return keyback();
  onTouchWhileWaiting(touch);
}

void GameScene::onTouchMoved(const Touch& touch) {
  if (isPlaying()) onPlayTouchMoved(touch);
}

void GameScene::onTouchEnded(const Touch& touch) {
  if (isPlaying()) onPlayTouchEnded(touch);
}

void GameScene::onTouchCancelled(const Touch& touch) {
  if (isPlaying()) onPlayTouchCancelled(touch);
}

void GameScene::touchResult(Vec2 point) {
  switch (result->choiceAt(point)) {
    case ResultPanel::Choice::Main: return keyback();
    case ResultPanel::Choice::Retry: return restart(id);
    case ResultPanel::Choice::Next: return restart(id + 1);
    case ResultPanel::Choice::None: return;
  }
}

// The outcome is shown by the tick after the one that counted the last second, so a level lost on
// time stays in view for one more second.
void GameScene::onClockTick() {
  if (!isRunning()) return;
  if (gameState == GameState::Playing) return onSecond();
  const bool won = gameState == GameState::Won;
  if (won) storeWin();
  showResult(won);
}

void GameScene::onSecond() {
  --remainingSeconds;
  updateProgess(remainingSeconds, totalSeconds);
  updateBelowTimeLabel(remainingSeconds);
  if (remainingSeconds <= values.tickingFrom) playEffect("ef_clock.mp3");
  // The scene names the outcome itself: a board that is solved when the time runs out still wins.
  if (remainingSeconds == 0) decide(onTimeUp());
}

bool GameScene::isPlaying() const {
  return isRunning() && (gameState == GameState::Playing || values.playsOnUntilThePanel);
}

// The timer runs on while there is no play; its ticks are then skipped, not saved up.
void GameScene::scheduleDuringPlay(double interval, std::function<void()> tick) {
  schedule(interval, [this, tick = std::move(tick)] {
    if (isPlaying()) tick();
  });
}

// Holds the level back until startPlay. The argument says whether the back button already leaves;
// other touches go to onTouchWhileWaiting.
void GameScene::waitToStart(BackButton backButton) {
  ready = false;
  opening = backButton;
}

void GameScene::startPlay() {
  ready = true;
  opening.reset();
}

// The first outcome stands, and later ones are refused with false, so a win and a loss in the same
// second cannot both count.
bool GameScene::decide(GameState outcome) {
  if (gameState != GameState::Playing) return false;
  gameState = outcome;
  return true;
}

// Goes round decide on purpose. It counts only until the tick that reads the state and shows the
// panel.
void GameScene::winEvenAfterALoss() {
  gameState = GameState::Won;
}

void GameScene::storeWin() {
  game.storeWin(id);
}

void GameScene::showResult(bool won) {
  result = &addChild(std::make_unique<ResultPanel>(won, id == game.count, values.result), kResultDepth);
}

// Added to the scene itself, so it does not scroll with the world.
Sprite& GameScene::addBackdrop(const std::string& image) {
  return addSprite(*this, image, percent(50, 0), {.z = -1, .anchor = {0.5, 0}});
}

void GameScene::addStandardHud(Vec2 secondsAt) {
  addTopBar();
  addTimeBar();
  addLevelCounter(percent(25, 87));
  addSecondsCounter(secondsAt);
  addBackButton(percent(90, 87));
}

Sprite& GameScene::addTopBar(Vec2 position, Scale scale, const std::string& image) {
  return addSprite(hud, image, position, {.scale = scale});
}

void GameScene::addTimeBar(double yPercent) {
  addSprite(hud, "progessbg.png", percent(50, yPercent - 0.4));
  timeBar = &place(hud, std::make_unique<ProgressTimer>("progess.png"), percent(50, yPercent));
  timeBar->setPercentage(100);
}

Label& GameScene::addCounter(const std::string& icon, Vec2 position, int value, const CounterLook& look) {
  const Sprite& plate = addSprite(hud, icon, position, {.scale = look.iconScale});
  Label& number =
      addLabel(hud, std::to_string(value), {.size = look.fontSize}, position + Vec2(look.labelOffset, 0));
  // A number from the store can be of any size: a long one is made smaller to stay on its plate.
  const float room = plate.boundingBox().width * kNumberRoom;
  // A plate 176 wide has room for 100, so a number 125 wide is scaled to 0.8.
  if (const float width = number.boundingBox().width; width > room) number.setScale(room / width);
  return number;
}

void GameScene::addLevelCounter(Vec2 position, const CounterLook& look) {
  addCounter("game_gate.png", position, id, look);
}

void GameScene::addSecondsCounter(Vec2 position, const CounterLook& look) {
  secondsLabel = &addCounter("game_time.png", position, remainingSeconds, look);
}

void GameScene::addBackButton(Vec2 position) {
  backButton = &addSprite(hud, "btn_fallback.png", position);
}

void GameScene::updateProgess(int left, int total) {
  // Multiplying by 100.0f first keeps the division out of whole numbers: 45 of 60 seconds gives
  // 75. A total of 0 leaves the bar full instead of dividing by it.
  if (timeBar) timeBar->setPercentage(total > 0 ? 100.0f * left / total : 100);
}

void GameScene::updateBelowTimeLabel(int seconds) {
  if (secondsLabel) secondsLabel->setText(std::to_string(seconds));
}

// Centres the view on the point but stops at the world's edges. With a view of 800 on a world of
// 2000, a point at 1500 gives -1100, and one at 1900 gives -1200 instead of -1500. The inner max
// keeps the upper bound from falling below 0, which std::clamp requires; a world smaller than the
// view stays at 0.
void GameScene::setSceneScrollPosition(Vec2 point) {
  const auto offset = [](float at, float view, float extent) {
    return -std::clamp(at - view / 2, 0.0f, std::max(0.0f, extent - view));
  };
  world.setPosition(
      {offset(point.x, kCanvas.width, worldSize.width), offset(point.y, kCanvas.height, worldSize.height)});
}

}  // namespace sprout
