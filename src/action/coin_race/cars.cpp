/*
 * Turns the child's controls and the rivals' aims into motion, and gives the items their pictures
 * and points. The scene writes steering and gear on the child's car, and one call of
 * `obeyControls` a tick applies them to the body. A rival counts ticks until it aims afresh at the
 * point it is handed. Both need an attached body first, since they read its angle or position.
 */
#include "action/coin_race/cars.h"

#include "common/game_util.h"

namespace sprout {
namespace {

constexpr float kHeroSpeed = 2.5f;  // metres a second
// In radians, about 2.9 degrees: a half turn takes some 63 ticks.
constexpr float kTurnPerTick = 0.05f;

constexpr const char* kBadItemStem = "game41_eat_3_";

std::vector<Frame> spinningCoin(Game41Eat::Kind kind) {
  constexpr int kFrames = 7, kSide = 45;
  std::vector<Frame> frames;
  for (int i = 0; i < kFrames; ++i) {
    frames.push_back({numbered("game41_eatanim_", static_cast<int>(kind)), {i * kSide, 0, kSide, kSide}});
  }
  return frames;
}

}  // namespace

std::unique_ptr<Game41Hero> Game41Hero::createtHero() {
  return std::make_unique<Game41Hero>();
}

Game41Hero::Game41Hero() : Actor("game41_car_1.png") {
  speed = kHeroSpeed;
}

void Game41Hero::obeyControls() {
  // Steering comes first, so that the gear drives along the new heading. In neutral only the angle
  // changes, and the velocity keeps its direction.
  if (steering == Steering::Left) turnLeft();
  if (steering == Steering::Right) turnRight();
  switch (gear) {
    case Gear::Neutral: return;
    case Gear::Forward: return moveFront();
    case Gear::Reverse: return moveBack();
    case Gear::Stop: return stopMove();
  }
}

void Game41Hero::turnLeft() {
  turnBy(kTurnPerTick);
}

void Game41Hero::turnRight() {
  turnBy(-kTurnPerTick);
}

void Game41Hero::moveFront() {
  setVelocity(ahead() * speed);
}

void Game41Hero::moveBack() {
  setVelocity(ahead() * -speed);
}

void Game41Hero::turnBy(float radians) {
  body->SetTransform(body->GetPosition(), body->GetAngle() + radians);
}

Vec2 Game41Hero::ahead() const {
  return {std::cos(body->GetAngle()), std::sin(body->GetAngle())};
}

std::unique_ptr<Game41Enemy> Game41Enemy::createtEnemy(int carNo, int level) {
  return std::make_unique<Game41Enemy>(carNo, level);
}

// With each level the cars are a little faster, and aim a little more often.
Game41Enemy::Game41Enemy(int carNo, int level)
    : Vehicle(numbered("game41_car_", carNo)), carNo(carNo), reaimInterval(range_random(81, 161) - level) {
  // Level 1 gives 2 and level 6 gives 2.5, the child's own speed; from level 7 on the rivals are
  // faster.
  speed = 2 + 0.1f * (level - 1);
}

void Game41Enemy::chase(b2Vec2 target) {
  // With an interval of 100, 99 calls return here and the 100th aims.
  if (++moveTicks < reaimInterval) return;
  moveToMoney(target);
  moveTicks = 0;
}

std::unique_ptr<Game41Eat> Game41Eat::createtEat(Kind kind) {
  return std::make_unique<Game41Eat>(kind);
}

Game41Eat::Game41Eat(Kind kind)
    : Actor(kind == Kind::Bad ? numbered(kBadItemStem, 1) : numbered("game41_eat_", static_cast<int>(kind))),
      kind(kind) {}

void Game41Eat::runAnim() {
  loopFrames(isCoin() ? spinningCoin(kind) : numberedFrames(kBadItemStem, 3), 0.1);
}

int Game41Eat::points() const {
  return kind == Kind::Coin ? 5 : kind == Kind::BigCoin ? 10 : -10;
}

}  // namespace sprout
