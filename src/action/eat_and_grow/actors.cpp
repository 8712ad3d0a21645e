/*
 * Holds how the fish move and the figures that decide who eats whom. The hero can eat a kind whose
 * number is at most its level, and its points decide when that level may rise. Enemies count ticks
 * and at intervals choose a new course, which depends on the hero's level when it is near. Eating,
 * growing and leaving the sea are carried out by the scene, which reads and sets the public fields
 * here.
 */
#include "action/eat_and_grow/actors.h"

#include <array>

namespace sprout {
namespace {

constexpr double kFrameSeconds = 0.2;
constexpr int kFrames = 4;
constexpr int kSharkFrames = 3;
constexpr float kHeroSpeed = 2.5f;
constexpr float kNearDistance = 150;

// The hero outgrows levels 1 to 4 with more points than these.
constexpr std::array kMostPointsOfLevel = {9, 39, 89, 189};
// Nobody grows large enough to eat the shark.
constexpr std::array<int, Game4Enemy::kKinds> kPointsOfKind = {1, 3, 5, 10, 20, 0};

std::string framePrefix(int kind) {
  return numbered("game4_enemy", kind, "_");
}

}  // namespace

Game4Hero::Game4Hero() : Actor("game4_hero_1.png") {
  speed = kHeroSpeed;
}

std::unique_ptr<Game4Hero> Game4Hero::createtHero() {
  return std::make_unique<Game4Hero>();
}

void Game4Hero::runAnim() {
  loopFrames(numberedFrames("game4_hero_", kFrames), kFrameSeconds);
}

void Game4Hero::moveToPoint(Vec2 point) {
  constexpr float kQuarterTurn = 1.57075f;
  const Vec2 way = point - position();
  // Gives the usual angle from the x axis: a way of (1, 0) yields 0, (0, 1) a quarter turn, (-1,
  // 0) minus a half turn. Only the direction is used, so a distant point does not make the hero
  // faster.
  const float angle = std::atan2(way.x, -way.y) - kQuarterTurn;
  setFlippedX(way.x < 0);
  setVelocity(Vec2(std::cos(angle), std::sin(angle)) * speed);
}

void Game4Hero::win() {
  stopMove();
}

void Game4Hero::die() {
  stopMove();
  // Hidden, not removed: the scene goes on reading its position for the camera.
  setVisible(false);
}

bool Game4Hero::isUpdate() const {
  // The level is tested first, as level 5 has no entry in the table and `at(4)` would throw. At
  // level 1, 9 points are not enough and 10 are.
  return level < kTopLevel && points > kMostPointsOfLevel.at(level - 1);
}

Game4Enemy::Game4Enemy(int kind)
    : Actor(numbered(framePrefix(kind), 1)),
      kind(kind),
      points(kPointsOfKind.at(kind - 1)),
      reaimInterval(range_random(80, 160)) {
  speed = range_random(8, 16) * 0.1f;
}

std::unique_ptr<Game4Enemy> Game4Enemy::createtEnemy(int kind) {
  return std::make_unique<Game4Enemy>(kind);
}

void Game4Enemy::runAnim() {
  loopFrames(numberedFrames(framePrefix(kind), kind == kKinds ? kSharkFrames : kFrames), kFrameSeconds);
}

void Game4Enemy::moveToSide(Heading straight, Heading upwards, Heading downwards) {
  move(std::array{straight, upwards, downwards}[range_random(0, 2)]);
  // Keeps only the side, even on a slanting course; the scene uses it to choose the edge where the
  // fish comes back.
  facing = straight;
  setFlippedX(facing == Heading::Right);
}

void Game4Enemy::moveLeftRandom() {
  moveToSide(Heading::Left, Heading::UpLeft, Heading::DownLeft);
}

void Game4Enemy::moveRightRandom() {
  moveToSide(Heading::Right, Heading::UpRight, Heading::DownRight);
}

void Game4Enemy::moveRandom() {
  range_random(0, 1) == 1 ? moveRightRandom() : moveLeftRandom();
}

bool Game4Enemy::isNearHero(Vec2 heroPosition) const {
  return distance(position(), heroPosition) <= kNearDistance;
}

void Game4Enemy::freeze() {
  frozen = true;
  // A second freeze starts the full count again.
  frozenTicks = 0;
}

void Game4Enemy::swim(const Game4Hero& hero) {
  if (frozen) {
    stopMove();
    // The 400th tick clears the flag. `moveTicks` does not count during a freeze and goes on from
    // its old value afterwards.
    frozen = ++frozenTicks < freezeTicks;
  } else if (++moveTicks == reaimInterval) {
    moveTicks = 0;
    reaim(hero);
  }
}

// Near the hero the weaker flee and the stronger chase; farther away a fish keeps to its side.
void Game4Enemy::reaim(const Game4Hero& hero) {
  // Two equal answers mean left. A fish left of the hero that can be eaten flees left (true ==
  // true); one that cannot goes right, towards the hero (true == false). On the hero's right both
  // turn round.
  const bool goesLeft = isNearHero(hero.position()) ? isAtHeroLeft(hero.position()) == hero.canEat(kind)
                                                    : facing == Heading::Left;
  goesLeft ? moveLeftRandom() : moveRightRandom();
}

Game4Eat::Game4Eat(Kind kind)
    : Actor(kind == Kind::Time ? "game4_eat_time.png" : "game4_eat_wudi.png"), kind(kind) {
  speed = range_random(8, 15) * 0.1f;
}

std::unique_ptr<Game4Eat> Game4Eat::createtEat(Kind kind) {
  return std::make_unique<Game4Eat>(kind);
}

}  // namespace sprout
