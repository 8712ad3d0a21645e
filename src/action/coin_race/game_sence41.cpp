/*
 * Lays out the screen of the race, turns touches into steering and gear, and decides the result
 * when time runs out. The touch handlers do not move the car: they write its two control fields,
 * which the car obeys at its next tick. Play starts from the callback at the end of the countdown.
 * The gear is also changed from the race rules, through the same `shiftTo`, so that the indicator
 * follows a crash as well as a swipe.
 */
#include "action/coin_race/game_sence41.h"

#include <algorithm>

#include "common/level_select_values.h"

namespace sprout {
namespace {

using Steering = Game41Hero::Steering;

constexpr int kRaceSeconds = 180;
// Used twice: the message appears with 60 seconds left, while `tickingFrom` is set one lower, to
// 59.
constexpr int kWarningSeconds = 60;
// A shorter movement on the slider counts as a tap and leaves the gear alone.
constexpr float kShortestSwipe = 10;

std::string indicatorOf(Game41Hero::Gear gear) {
  // Stop is 3 in the enum but borrows picture 0 from neutral; forward shows 1 and reverse 2.
  return numbered("game41_dang", gear == Game41Hero::Gear::Stop ? 0 : static_cast<int>(gear));
}

}  // namespace

ScenePtr GameSence41::createScene(int id) {
  return makeScene<GameSence41>(id);
}

GameSence41::GameSence41(int id)
    : PhysicsScene({.game = 41, .timeLimit = kRaceSeconds, .tickingFrom = kWarningSeconds - 1}, {.ptm = 80},
                   id) {}

bool GameSence41::build() {
  waitToStart(BackButton::Waits);
  worldSize = {1600, 1600};
  addHud();
  addControls();
  if (id == 1) blinkAndRemoveSelf("game41_message_2", percent(120, 50), 0.4f, 3, 9);
  initPhysics();
  // The map creates the car, and the next line dereferences it, so a map without one must end the
  // build here.
  if (!loadTrack()) return false;
  setSceneScrollPosition(hero->position());
  runStartDaoJiShi();
  return true;
}

void GameSence41::addHud() {
  addTopBar(percent(50, 90));
  addTimeBar();
  addBackButton(percent(90, 77));
  const CounterLook look{.iconScale = {0.4, 0.5}, .fontSize = 20, .labelOffset = 13};
  for (int i = 0; i < kCars; ++i) {
    // The four counters stand at 14, 38, 62 and 86 percent of the width, the child's at the far
    // left.
    scoreLabels[i] = &addCounter(numbered("game41_game_player", i + 1), percent(14 + 24 * i, 85), 0, look);
  }
}

void GameSence41::addControls() {
  leftButton = &addSprite(hud, "game41_game_btn_left.png", percent(12, 7), {.scale = controlScale});
  rightButton = &addSprite(hud, "game41_game_btn_right.png", percent(40, 7), {.scale = controlScale});
  stopButton = &addSprite(hud, "game41_stop.png", percent(65, 6));
  gearIndicator = &addSprite(hud, indicatorOf(Gear::Neutral), percent(88, 10), {.scale = controlScale});
  gearSlider = &addSprite(hud, "game41_dang_bg.png", percent(88, 30), {.z = -1});
}

void GameSence41::runStartDaoJiShi() {
  const std::vector<Frame> frames = {
      {"game41_djs_3.png"}, {"game41_djs_2.png"}, {"game41_djs_1.png"}, {"game41_djs_go.png"}};
  playEffect("ef_daojishi.mp3");
  // The order of the sequence matters: play begins once the last picture has had its time, and
  // then the sprite goes.
  addSprite(hud, frames.front().image, percent(52, 65), {.scale = 0.6})
      .runAction(sequence({animate(frames, 1), call([this] { runStartDaoJiShiCallback(); }), removeSelf()}));
}

void GameSence41::blinkAndRemoveSelf(const std::string& name, Vec2 position, float scale, double seconds,
                                     int blinks) {
  addSprite(world, name + ".png", position, {.scale = scale, .z = kEffectDepth})
      .runAction(sequence({blink(seconds, blinks), removeSelf()}));
}

void GameSence41::updatePlayerLabel(int car, int value) {
  // Car numbers start at 1 and the array at 0, so car 4 writes to label 3. Other numbers are
  // ignored.
  if (car >= 1 && car <= kCars) scoreLabels[car - 1]->setText(std::to_string(value));
}

void GameSence41::onSecond() {
  PhysicsScene::onSecond();
  // Equality rather than "at most" keeps the message from coming back in each later second.
  if (remainingSeconds == kWarningSeconds) {
    blinkAndRemoveSelf("game41_message_1", hero->position() + Vec2(0, 50), 0.6f, 2, 6);
  }
}

// A tie goes to the child.
GameState GameSence41::onTimeUp() {
  // The maximum includes the child's own score: 20, 20, 5, 0 is won, 15, 20, 5, 0 is lost, and
  // four zeros are won.
  return scores.front() == std::ranges::max(scores) ? GameState::Won : GameState::Lost;
}

void GameSence41::onPlayTouchBegan(const Touch& touch) {
  const Vec2 point = touch.location;
  if (isHit(leftButton, point)) {
    steerWith(*leftButton, Steering::Left);
  } else if (isHit(rightButton, point)) {
    steerWith(*rightButton, Steering::Right);
  } else if (isHit(stopButton, point)) {
    scaleOnce(*stopButton);
    shiftTo(Gear::Stop, "ef_stop.mp3");
  } else if (isHit(gearSlider, point)) {
    gearTouchStartY = point.y;
  }
}

void GameSence41::onPlayTouchEnded(const Touch& touch) {
  const Vec2 point = touch.location;
  // Lifting a finger from a button ends only that button's own steering. If right was pressed
  // after left, letting go of left keeps the car turning right.
  if ((isHit(leftButton, point) && hero->steering == Steering::Left) ||
      (isHit(rightButton, point) && hero->steering == Steering::Right)) {
    hero->steering = Steering::None;
  } else if (isHit(stopButton, point) && hero->gear == Gear::Stop) {
    // Set without `shiftTo`, as neutral shows the same picture as stop and the release makes no
    // sound.
    hero->gear = Gear::Neutral;
  } else if (isHit(gearSlider, point)) {
    // Positive means upwards: from 100 to 115 is a rise of 15 and asks for forward, while 100 to
    // 106 is too short.
    const float rise = point.y - gearTouchStartY;
    if (std::abs(rise) >= kShortestSwipe) dangChange(rise > 0 ? Swipe::Up : Swipe::Down);
  }
}

void GameSence41::steerWith(Sprite& button, Steering steering) {
  playEffect("ef_gamebtn.mp3");
  scaleOnce(button, controlScale);
  hero->steering = steering;
}

// Neutral lies between forward and reverse.
void GameSence41::dangChange(Swipe direction) {
  const Gear wanted = direction == Swipe::Up ? Gear::Forward : Gear::Reverse;
  if (hero->gear == wanted) {
    playRefusalSound();
  } else if (hero->isInGear()) {
    // A swipe out of a gear gets only as far as neutral, so going from reverse to forward takes
    // two swipes up. From stop, as from neutral, one swipe is enough.
    shiftTo(Gear::Neutral, "ef_dang_null.mp3");
  } else {
    shiftTo(wanted, "ef_dang_go.mp3");
  }
}

void GameSence41::shiftTo(Gear gear, const std::string& sound) {
  playEffect(sound);
  gearIndicator->setImage(indicatorOf(gear));
  hero->gear = gear;
}

LevelSelectValues GameSence41::levelSelect() {
  // clang-format off
  const LevelSelectValues::Slots raceTrack = LevelSelectValues::path(perMille, {
      {780, 390}, {780, 250}, {640, 123}, {480, 230}, {480, 350}, {480, 520},
      {330, 626}, {145, 730}, {330, 820}, {560, 820}, {760, 730}, {780, 520}});
  // clang-format on
  const LevelSelectValues::StepImages ropes{"sheng_h.png", "sheng_h.png", "sheng_s.png", "sheng_s.png"};
  return {.slots = raceTrack,
          .iconScale = 0.5,
          .number = LevelSelectValues::Number{26, kWhite, {0, 1}},
          .dots = {percent(40, 8)},
          .arrows = LevelSelectValues::stepArrows(std::span(raceTrack).first(9), ropes, 0.7),
          .swipeThreshold = 50,
          .restartsMusicOnEveryPage = true};
}

}  // namespace sprout
