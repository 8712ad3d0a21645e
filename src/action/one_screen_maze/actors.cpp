/*
 * Supplies the hero, the creatures and the bullets of the one-screen maze. A creature's kind fixes
 * at construction whether it walks or shoots, and walk(), onWall() and isTimeToFire() do nothing
 * for the kinds they do not concern. walk() counts the ticks since the last turn, and onWall()
 * uses that count to tell a new wall from another block of the same one.
 */
#include "action/one_screen_maze/actors.h"

namespace sprout {
namespace {

using Kind = Game12Enemy::Kind;

constexpr float kHeroSpeed = 3.5f;
constexpr float kEnemySpeed = 2.5f;
// A wall is made of many blocks: touching two of them must not turn a walker twice.
constexpr int kTicksBeforeNextTurn = 15;

Frame heroFrame(Heading heading, int index) {
  // Each heading has its own row in the sheet, and Down takes the top one. Frame 2 of Left starts
  // at (68, 35).
  const int top = heading == Heading::Left    ? 35
                  : heading == Heading::Right ? 69
                  : heading == Heading::Up    ? 103
                                              : 0;
  return {"game12_heroanim.png", {{index * Game12Hero::kFrameSize.width, top}, Game12Hero::kFrameSize}};
}

std::string enemyPicture(Kind kind, const std::string& rest) {
  return numbered("game12_enemy", static_cast<int>(kind), rest);
}

std::vector<Frame> enemyFrames(Kind kind, Heading heading) {
  const bool isLeftOrUp = heading == Heading::Left || heading == Heading::Up;
  // Creatures have pictures for one axis only, so a heading on the other axis is mapped: Up shows
  // a sideways walker facing left.
  if (kind == Kind::WalkingUpAndDown)
    return numberedFrames(enemyPicture(kind, isLeftOrUp ? "_up_" : "_down_"), 4);
  return numberedFrames(enemyPicture(kind, isLeftOrUp ? "_left_" : "_right_"), 3);
}

}  // namespace

Game12Hero::Game12Hero() : MazeHero(heroFrame(Heading::Down, 0), kHeroSpeed) {}

std::unique_ptr<Game12Hero> Game12Hero::createtHero() {
  return std::make_unique<Game12Hero>();
}

std::vector<Frame> Game12Hero::walkFrames(Heading heading) const {
  return {heroFrame(heading, 0), heroFrame(heading, 1), heroFrame(heading, 2)};
}

Game12Enemy::Game12Enemy(Kind kind, Heading direction)
    : Actor(enemyFrames(kind, direction).front().image),
      kind(kind),
      walking(kind == Kind::WalkingSideways || kind == Kind::WalkingUpAndDown),
      shooting(kind == Kind::Shooting),
      direction(direction) {
  if (walking) speed = kEnemySpeed;
}

std::unique_ptr<Game12Enemy> Game12Enemy::createtEnemy(Kind kind, Heading direction) {
  return std::make_unique<Game12Enemy>(kind, direction);
}

void Game12Enemy::runAnim(Heading heading) {
  constexpr double kFrameSeconds = 0.2;
  loopFrames(enemyFrames(kind, heading), kFrameSeconds);
}

void Game12Enemy::walk() {
  if (!walking) return;
  move(direction);
  ++moveTicks;
}

bool Game12Enemy::isTimeToFire() {
  // Only shooters count. The first 179 calls return false; the 180th fires and starts the count
  // again.
  if (!shooting || ++fireTicks < fireInterval) return false;
  fireTicks = 0;
  return true;
}

void Game12Enemy::onWall() {
  // A touch 15 ticks after a turn is ignored and one after 16 turns the walker. turnBack() itself
  // has no such wait.
  if (walking && moveTicks > kTicksBeforeNextTurn) turnBack();
}

void Game12Enemy::turnBack() {
  moveTicks = 0;
  direction = opposite(direction);
  move(direction);
  runAnim(direction);
}

Game12EnemyButtle::Game12EnemyButtle(Kind kind) : Actor(enemyPicture(kind, "_buttle.png")), kind(kind) {}

std::unique_ptr<Game12EnemyButtle> Game12EnemyButtle::createtEnemyButtle(Kind kind) {
  return std::make_unique<Game12EnemyButtle>(kind);
}

}  // namespace sprout
