/*
 * Drives the platformer's actors by setting their velocities and choosing their pictures. The
 * scene calls control() on the hero and act() on enemies and platforms as the physics ticks, so
 * waits are counted in ticks, not in seconds. Walking sets only the sideways speed and keeps the
 * vertical one, which leaves jumps and falls to gravity. An enemy does not make its own bullet:
 * act() returns true and the scene fires.
 */
#include "action/platformer/game1_actors.h"

#include <algorithm>

namespace sprout {
namespace {

constexpr double kWalkFrameTime = 0.15;

// Against the scene's gravity of 10 this rises for about 1.05 seconds, to about 5.5 metres.
constexpr float kHeroJumpSpeed = 10.5f;
constexpr int kShortestJump = 46;  // ticks: past the peak, where the hero is also at rest for a moment
constexpr float kRestSpeed = 0.5f;

constexpr float kEnemyJumpSpeed = 8;
constexpr int kJumpInterval = 120;  // ticks awake
constexpr int kFireInterval = 240;
constexpr float kWakeDistance = kCanvas.height;

// The first kind also stands for every GID that is not listed.
// clang-format off
constexpr Game1Enemy::Kind kKinds[] = {
    {.number = 1, .gid = 5, .scale = 0.7f, .radiusFactor = 0.6f, .size = {79, 72}, .pace = {1, 0.9f, 1.1f}},
    {.number = 2, .gid = 6, .scale = 0.8f, .radiusFactor = 0.7f, .size = {74, 53}, .pace = {2, 1.9f, 2.1f}},
    {.number = 3, .gid = 7, .scale = 0.5f, .radiusFactor = 0.8f, .size = {94, 80}, .pace = {3, 2.9f, 3.1f}},
    {.number = 4, .gid = 8, .scale = 0.8f, .radiusFactor = 0.7f, .size = {80, 43}, .pace = {1.5f, 1.4f, 1.6f},
     .jumps = true},
    {.number = 5, .gid = 9, .scale = 0.5f, .radiusFactor = 0.8f, .size = {96, 96}, .killable = false},
    {.number = 6, .gid = 10, .scale = 0.5f, .radiusFactor = 0.5f, .size = {107, 84}, .fires = true},
};
// clang-format on

std::string nameOf(Heading side) {
  return side == Heading::Left ? "left" : "right";
}

std::vector<Frame> enemyFrames(const Game1Enemy::Kind& kind, Heading side) {
  return numberedFrames(numbered("game1_enemy", kind.number, "_" + nameOf(side) + "_"), 3);
}

// Counts a tick, and starts again at the interval.
bool isDue(int& count, int interval) {
  // With an interval of 120, the first 119 calls return false and the 120th returns true. The test
  // is for equality, so the interval must be at least 1.
  if (++count != interval) return false;
  count = 0;
  return true;
}

}  // namespace

Game1Walker::Game1Walker(const std::string& image, Pace pace)
    : Actor(image), speedLow(pace.speedLow), speedHigh(pace.speedHigh) {
  speed = pace.speed;
}

// The sign turns both directions into one case: forwards is positive when the walker already moves
// the wanted way. For the first enemy kind, 1.05 is left alone, while 0.9, 1.1 or any backward
// speed is set to 1.
void Game1Walker::walk(float sign) {
  const float forwards = sign * velocity().x;
  if (forwards <= speedLow || forwards >= speedHigh) setVelocity({sign * speed, velocity().y});
}

// ---- The hero ----

std::unique_ptr<Game1Hero> Game1Hero::createtHero() {
  return std::make_unique<Game1Hero>();
}

Game1Hero::Game1Hero() : Game1Walker("game1_hero_left_1.png", {2.8f, 2.7f, 2.8f}) {}

void Game1Hero::hold(Heading side) {
  heldButton = facing = side;
  // In the air only the picture turns; control() starts the walking pictures on landing.
  motion == Motion::OnGround ? runAnim(side) : showJumpPicture();
}

// With no button held the hero stops at once on the ground, but in the air it keeps its sideways
// speed.
void Game1Hero::control() {
  if (heldButton != Heading::None) {
    moveTowards(heldButton);
  } else if (motion == Motion::OnGround) {
    stopMove();
  }
  if (motion == Motion::OnGround) return;
  ++jumpTicks;
  canJump = calCanJump();
  // The counter starts at 0 in jump(), so the 46th call after a jump is the first that can end it.
  // Until then the hero stays in Jumping, even if it already stands on something.
  if (!canJump) return;
  motion = Motion::OnGround;
  runAnim(facing);
}

void Game1Hero::jump() {
  canJump = false;
  jumpTicks = 0;
  motion = Motion::Jumping;
  setVelocity({velocity().x, kHeroJumpSpeed});
  showJumpPicture();
}

bool Game1Hero::calCanJump() const {
  return jumpTicks >= kShortestJump && std::abs(velocity().y) <= kRestSpeed;
}

void Game1Hero::stopMove() {
  if (velocity().x != 0) setVelocity({0, velocity().y});
}

// The hero is hidden and not destroyed, because the scene goes on reading its position after the
// attempt is lost.
void Game1Hero::die() {
  setVelocity({0, 0});
  setVisible(false);
}

void Game1Hero::runAnim(Heading side) {
  loopFrames(numberedFrames("game1_hero_" + nameOf(side) + "_", 4), kWalkFrameTime);
}

void Game1Hero::showJumpPicture() {
  // Without this the walking loop would soon put its next frame over the jump picture.
  stopAllActions();
  setImage("game1_hero_jump_" + nameOf(facing) + ".png");
}

// ---- Enemies ----

std::unique_ptr<Game1Enemy> Game1Enemy::createtEnemy(int gid) {
  const auto found = std::ranges::find(kKinds, gid, &Kind::gid);
  return std::make_unique<Game1Enemy>(found == std::end(kKinds) ? kKinds[0] : *found);
}

// The kind is kept as a reference, so it must outlive the enemy. Entries of kKinds do; a temporary
// would not.
Game1Enemy::Game1Enemy(const Kind& kind)
    : Game1Walker(enemyFrames(kind, Heading::Left).front().image, kind.pace), kind(kind) {}

// The tick that wakes an enemy only sets it off. Falling asleep stops it but keeps jumpCount and
// fireCount, so on waking again the waits go on from where they were.
bool Game1Enemy::act(Vec2 hero) {
  if (!awake) {
    awake = isNearHero(hero);
    if (awake) setOff();
    return false;
  }
  if (isFarHero(hero)) {
    awake = false;
    stopMove();
    stopAllActions();
    return false;
  }
  kind.walks() ? moveTowards(direction) : stopMove();
  if (kind.jumps && isDue(jumpCount, kJumpInterval)) jump();
  return kind.fires && isDue(fireCount, kFireInterval);
}

void Game1Enemy::turn() {
  direction = opposite(direction);
  setOff();
}

void Game1Enemy::setOff() {
  runAnim(direction);
  if (kind.walks()) moveTowards(direction);
}

void Game1Enemy::jump() {
  setVelocity({velocity().x, kEnemyJumpSpeed});
}

void Game1Enemy::runLeftAnim() {
  loopFrames(enemyFrames(kind, Heading::Left), kWalkFrameTime);
}

void Game1Enemy::runRightAnim() {
  loopFrames(enemyFrames(kind, Heading::Right), kWalkFrameTime);
}

bool Game1Enemy::isNearHero(Vec2 hero) const {
  // Only the height counts, since the level is just one screen wide.
  return std::abs(position().y - hero.y) <= kWakeDistance;
}

std::unique_ptr<Game1EnemyButtle> Game1EnemyButtle::createtEnemyButtle() {
  return std::make_unique<Game1EnemyButtle>();
}

// Both limits stay 0, so no speed lies between them and each call of walk() sets 4.5 anew.
Game1EnemyButtle::Game1EnemyButtle() : Game1Walker("game1_enemy_buttle.png", {.speed = 4.5f}) {}

bool Game1EnemyButtle::isFarHero(Vec2 hero) const {
  return std::abs(position().x - hero.x) > kCanvas.width;
}

// ---- Moving platforms ----

std::unique_ptr<Game1MoveRoad> Game1MoveRoad::createtMoveRoad(const std::string& image, int turnInterval) {
  return std::make_unique<Game1MoveRoad>(image, turnInterval);
}

Game1MoveRoad::Game1MoveRoad(const std::string& image, int turnInterval)
    : Actor(image), turnInterval(turnInterval) {
  speed = 1;
}

void Game1MoveRoad::act() {
  // The platform starts to the left and spends the same number of ticks each way, so its place in
  // the map is the right end of its track.
  if (isDue(turnTicks, turnInterval)) turn();
}

void Game1MoveRoad::turn() {
  direction = opposite(direction);
  move(direction);
}

}  // namespace sprout
