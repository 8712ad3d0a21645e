/*
 * Gives the tanks and bullets their values, pictures and behaviour. An enemy's `act` runs once a
 * tick: it wakes or sleeps by its distance from the hero, steers while awake, and reports when its
 * fire counter comes round, leaving the shot itself to the caller. Hits only lower `hitPoints` or
 * set `dead`, so the caller also has to remove the tank.
 */
#include "action/toy_tanks/tanks.h"

#include <array>
#include <utility>

namespace sprout {
namespace {

constexpr double kFrameSeconds = 0.2;
constexpr float kHeroSpeed = 1.5f;
constexpr float kHeroBulletSpeed = 4;
constexpr int kHeroBulletTicks = 20;
constexpr int kEnemyBulletTicks = 45;

// clang-format off
constexpr std::array<Game3EnemyKind, 8> kKinds = {{
    // speed hits money  shot  fires every  aims every  bullet size           frames
    {0.5f,   1,   10,    2.0f, {70, 100},   {120, 210}, {0.13125,  0.13125},  1},
    {0.7f,   2,   20,    2.3f, {60, 90},    {120, 210}, {0.135,    0.5175},   3},
    {0.85f,  2,   35,    2.1f, {30, 60},    {120, 150}, {0.1125,   0.354375}, 1},
    {1.0f,   3,   40,    2.5f, {30, 60},    {120, 210}, {0.225,    0.225},    1},
    {1.2f,   3,   50,    2.8f, {20, 50},    {120, 180}, {0.1575,   0.433125}, 2},
    {0,      1,   25,    2.5f, {50, 70},    {15, 30},   {0.151875, 0.3375},   2},
    {0,      2,   55,    2.7f, {20, 30},    {15, 30},   {0.225,    0.225},    1},
    {0,      3,   45,    2.6f, {60, 80},    {15, 30},   {0.16875,  0.421875}, 3},
}};
// clang-format on

int drawFrom(Game3EnemyKind::Ticks ticks) {
  return range_random(ticks.least, ticks.most);
}

// Counts a tick, and starts again when the interval is full.
bool comesRound(int& count, int interval) {
  // With an interval of 70 the count runs from 1 to 69 and the 70th call gives true. The interval
  // must be above zero, as it divides.
  count = (count + 1) % interval;
  return count == 0;
}

std::string bulletStem(const Game3Enemy& shooter) {
  return numbered("game3_enemy", shooter.kind, "_buttle");
}

}  // namespace

Game3Tank::Game3Tank(const std::string& stem) : Vehicle(numbered(stem, 1)), stem(stem) {}

void Game3Tank::runAnim() {
  loopFrames(numberedFrames(stem, 2), kFrameSeconds);
}

void Game3Tank::hurt() {
  // One flash takes 0.2 seconds, so the callback restores the tank after 0.4.
  const Action flash = sequence({fadeOut(0.1), fadeIn(0.1)});
  runAction(sequence({flash, flash, call([this] { hurtCallBack(); })}));
}

void Game3Tank::hurtCallBack() {
  setVisible(true);
  setOpacity(kOpaque);
}

std::unique_ptr<Game3Hero> Game3Hero::createtHero() {
  return std::make_unique<Game3Hero>();
}

Game3Hero::Game3Hero() : Game3Tank("game3_hero_") {
  speed = kHeroSpeed;
  bulletSpeed = kHeroBulletSpeed;
}

void Game3Hero::die() {
  stopMove();
  stopAllActions();  // the blink of an earlier hit would end by showing the tank again
  setVisible(false);
}

std::unique_ptr<Game3Enemy> Game3Enemy::createtEnemy(int kind) {
  return std::make_unique<Game3Enemy>(kind);
}

// The kind must be 1 to 8, or `at` throws. `values` is declared ahead of the members that read it
// and must stay so, since members are initialised in that order. The two intervals are drawn once
// for each tank, so tanks of one kind need not fire together.
Game3Enemy::Game3Enemy(int kind)
    : Game3Tank(numbered("game3_enemy", kind, "_")),
      kind(kind),
      values(kKinds.at(kind - 1)),
      mobile(values.speed > 0),
      money(values.money),
      hitPoints(values.hitPoints),
      fireInterval(drawFrom(values.fireInterval)),
      aiInterval(drawFrom(values.aiInterval)) {
  speed = values.speed;
  bulletSpeed = values.bulletSpeed;
}

// The tick that wakes a tank does not steer or load it. Sleep stops both counters without
// resetting them, so they go on from where they were.
bool Game3Enemy::act(const Game3Hero& hero) {
  if (!awake) {
    if (isNearHero(hero.position())) wakeUp();
    return false;
  }
  if (isFarHero(hero.position())) {
    fallAsleep();
    return false;
  }
  steer(hero.body->GetPosition());
  return comesRound(fireCount, fireInterval);
}

// A tank with 3 hit points blinks at the first two hits and is marked dead at the third.
void Game3Enemy::takeHit() {
  if (--hitPoints > 0) return hurt();
  dead = true;
}

void Game3Enemy::wakeUp() {
  awake = true;
  if (!mobile) return;
  runAnim();
  turnRandom();
}

void Game3Enemy::fallAsleep() {
  awake = false;
  stopMove();
  stopAllActions();
}

// A turret only turns to face the hero. For the others a requested turn back is used up by the
// exchange, so it happens once, and an aim due on the same tick comes after it and decides the
// heading.
void Game3Enemy::steer(b2Vec2 hero) {
  const bool aimsNow = comesRound(aiCount, aiInterval);
  if (!mobile) {
    if (aimsNow) faceToHero(hero);
    return;
  }
  if (std::exchange(turnBackRequest, false)) turnBack();
  if (aimsNow) moveToHero(hero);
  drive(direction);
}

void Game3Enemy::turnTo(Heading heading) {
  direction = heading;
  drive(heading);
}

void Game3Enemy::turnBack() {
  turnTo(opposite(direction));
}

// Draws again until the heading differs from the present one, so a tank waking for the first time
// does not choose up.
void Game3Enemy::turnRandom() {
  Heading heading = direction;
  while (heading == direction) heading = randomHeading();
  turnTo(heading);
}

void Game3Enemy::moveToHero(b2Vec2 hero) {
  turnTo(headingTowards(body->GetPosition(), hero));
}

void Game3Enemy::faceToHero(b2Vec2 hero) {
  direction = headingTowards(body->GetPosition(), hero);
  face(direction);
}

std::unique_ptr<Game3HeroButtle> Game3HeroButtle::createtHeroButtle() {
  return std::make_unique<Game3HeroButtle>();
}

Game3HeroButtle::Game3HeroButtle() : Game3Buttle("game3_hero_buttle.png", kHeroBulletTicks) {}

std::unique_ptr<Game3EnemyButtle> Game3EnemyButtle::createtEnemyButtle(const Game3Enemy& shooter) {
  return std::make_unique<Game3EnemyButtle>(shooter);
}

Game3EnemyButtle::Game3EnemyButtle(const Game3Enemy& shooter)
    : Game3Buttle(numbered(bulletStem(shooter), 1), kEnemyBulletTicks) {
  const int frames = shooter.values.bulletFrames;
  // Kinds with a single frame keep the picture given to the constructor.
  if (frames > 1) loopFrames(numberedFrames(bulletStem(shooter), frames), kFrameSeconds);
}

}  // namespace sprout
