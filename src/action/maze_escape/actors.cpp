/*
 * Gives the hero of the forest maze a steady walk and the creatures their looks and patrol speed.
 * A creature's kind selects a row of one shared table, and a speed of zero there makes a creature
 * that turnTo() leaves standing.
 */
#include "action/maze_escape/actors.h"

#include <array>

namespace sprout {
namespace {

constexpr float kHeroSpeed = 2.2f;

constexpr std::array<Game11Enemy::Values, Game11Enemy::kKinds> kEnemyValues = {{
    {0, {57, 57}, 0.7f, 0.7f, 3},      // burr
    {1, {57, 57}, 0.7f, 0.7f, 3},      // slime
    {1.5f, {57, 57}, 0.7f, 0.7f, 3},   // toadstool
    {2, {57, 57}, 0.7f, 0.7f, 3},      // spider
    {2.5f, {57, 57}, 0.7f, 0.7f, 3},   // imp
    {3, {75, 69}, 0.6f, 0.65f, 3},     // bat
    {3.5f, {80, 129}, 0.3f, 0.7f, 7},  // wasp
}};

std::string framePrefix(int kind) {
  return numbered("game11_enemy_", kind, "_");
}

}  // namespace

Game11Hero::Game11Hero() : MazeHero({"game11_hero_down_1.png"}, kHeroSpeed) {}

std::unique_ptr<Game11Hero> Game11Hero::createtHero() {
  return std::make_unique<Game11Hero>();
}

void Game11Hero::walk() {
  const Vec2 way = velocityOf(moveDir), now = velocity();
  const float ahead = now.x * way.x + now.y * way.y;
  // For a way of (1, 0), a velocity of (2.2, 0) gives 2.2 ahead and is left alone. (2.2, 0.3) has
  // the same speed ahead but fails the last test, so a sideways drift is corrected.
  const bool isOnCourse = ahead > speedLow && ahead < speedHigh && now == way * ahead;
  if (!isOnCourse) move(moveDir);
}

std::vector<Frame> Game11Hero::walkFrames(Heading heading) const {
  return numberedFrames("game11_hero_" + mazeWayName(heading) + "_", 2);
}

// Kind 1 takes row 0, and at() throws for a kind outside the table. `moving` reads `values`, so
// `values` must stay declared before it.
Game11Enemy::Game11Enemy(int kind, Heading direction)
    : Actor(numbered(framePrefix(kind), 1)),
      kind(kind),
      values(kEnemyValues.at(kind - 1)),
      moving(values.speed > 0),
      direction(direction) {
  speed = values.speed;
}

std::unique_ptr<Game11Enemy> Game11Enemy::createtEnemy(int kind, Heading direction) {
  return std::make_unique<Game11Enemy>(kind, direction);
}

void Game11Enemy::runAnim() {
  loopFrames(numberedFrames(framePrefix(kind), values.frames), 0.2);
}

void Game11Enemy::turnTo(Heading heading) {
  if (!moving || heading == Heading::None) return;
  direction = heading;
  move(heading);
}

}  // namespace sprout
