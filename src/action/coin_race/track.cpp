// The track of the coin race and its rules: the cars and blocks of a map, the supply of coins, scoring
// and crashes.
#include <algorithm>

#include "action/coin_race/game_sence41.h"

namespace sprout {
namespace {

using Kind = Game41Eat::Kind;

// The border is lower than the world by this much: 1440 of 1600 units are left to drive in.
constexpr float kUnreachableTop = 160;  // it lies under the top bar
constexpr int kCoinsOnTrack = 2;

constexpr float kCarScale = 0.25f;
constexpr Circle kCarShape{27.075f};
// With a fixed rotation a collision cannot spin a car; the child's car turns only because its
// angle is set directly. As bullets, fast cars do not tunnel through other moving bodies between
// two steps.
constexpr BodyValues kCarBody{.type = b2_dynamicBody, .fixedRotation = true, .bullet = true};
constexpr float kItemScale = 0.6f;
constexpr Circle kItemShape{12.15f};

constexpr FixtureValues bouncy(int group) {
  return {.group = group, .density = 0.5f, .restitution = 0.5f};
}

int carNumberOf(int gid) {
  constexpr int kGidOfCar2 = 45, kGidOfCar4 = 47;
  // Tiles 45, 46 and 47 become cars 2, 3 and 4; any other tile becomes car 1.
  return gid >= kGidOfCar2 && gid <= kGidOfCar4 ? gid - kGidOfCar2 + 2 : 1;
}

// From "game41_point_5.png" to "game41_point_e_rm_10.png".
std::string pointsPicture(const Game41Eat& item, bool isRival) {
  const std::string prefix = isRival ? "game41_point_e_" : "game41_point_";
  // The file names carry no minus sign, so the -10 of a bad item is shown by "rm_" and a plain 10.
  return numbered(item.isCoin() ? prefix : prefix + "rm_", std::abs(item.points()));
}

const char* takingSound(const Game41Eat& item, bool isRival) {
  if (item.isCoin()) return isRival ? "ef_enemy_eat.mp3" : "ef_eat.mp3";
  return isRival ? "ef_enemy_eatbad.mp3" : "ef_eatbad.mp3";
}

}  // namespace

void GameSence41::initPhysics() {
  physics.addBorder({0, 0, worldSize.width, worldSize.height - kUnreachableTop}, {.group = kBorder});
}

bool GameSence41::loadTrack() {
  // Each layer's handler fills its part of the scene: `hero`, `enemies` and `spawnPoints` stay
  // empty if the map has no such cells. Only a missing car makes the load fail.
  auto map = loadTmxObjs({
      {"roads", [this](int, const Rect& cell) { addRoad(cell); }, true},
      {"heros", [this](int, const Rect& cell) { addHero(cell.centre()); }},
      {"enemys", [this](int gid, const Rect& cell) { addEnemy(gid, cell.centre()); }},
      {"eats", [this](int, const Rect& cell) { spawnPoints.push_back(cell.centre()); }},
  });
  if (!map) return false;
  world.addChild(std::move(map), -1);
  return hero != nullptr;
}

void GameSence41::addRoad(const Rect& cell) {
  physics.addFixture(physics.addBody(cell.centre()), Box{cell.size()}, bouncy(kRoad));
}

void GameSence41::addHero(Vec2 position) {
  // The first cell wins; further ones in the layer are skipped.
  if (hero) return;
  hero = &place(world, Game41Hero::createtHero(), position, {.scale = uniform(kCarScale), .z = 2});
  physics.attach(*hero, kCarBody, kCarShape, bouncy(kHero));
  heroBlink(3, 9);
}

void GameSence41::addEnemy(int gid, Vec2 position) {
  Game41Enemy& enemy = place(world, Game41Enemy::createtEnemy(carNumberOf(gid), id), position,
                             {.scale = uniform(kCarScale), .z = 1});
  physics.attach(enemy, kCarBody, kCarShape, bouncy(kEnemy));
  // Gives the car a first course, since `chase` does not aim until its whole interval has passed.
  enemy.moveRandom();
  enemies.push_back(&enemy);
}

void GameSence41::addEat(Kind kind) {
  // Without spawn points there is no index to draw, and the race goes on without items.
  if (spawnPoints.empty()) return;
  const Vec2 position = spawnPoints[engine().random(std::ssize(spawnPoints))];
  Game41Eat& item =
      place(world, Game41Eat::createtEat(kind), position, {.scale = uniform(kItemScale), .z = 1});
  // As a sensor an item reports the touch but does not push the car back.
  physics.attach(item, {.fixedRotation = true}, kItemShape,
                 {.group = kItem, .density = 0.1f, .friction = 1, .sensor = true});
  item.runAnim();
  items.push_back(&item);
}

void GameSence41::heroBlink(double seconds, int blinks) {
  // The callback leaves the car visible, whatever state the last blink ended in.
  hero->runAction(sequence({blink(seconds, blinks), call([this] { heroBlinkCallback(); })}));
}

void GameSence41::onPlayStep() {
  hero->obeyControls();
}

void GameSence41::afterStep() {
  // Runs after the physics step, so the camera follows the position just reached. Restocking comes
  // before the search, so that no rival aims at a coin already eaten.
  setSceneScrollPosition(hero->position());
  restockItems();

  // New items are appended, so the first coin found is the oldest. All rivals share this target;
  // with no coin on the track it is the world's origin.
  const auto oldestCoin = std::ranges::find_if(items, &Game41Eat::isCoin);
  const b2Vec2 target = oldestCoin == items.end() ? b2Vec2_zero : (*oldestCoin)->body->GetPosition();
  for (Game41Enemy* enemy : enemies) enemy->chase(target);
}

// Keeps two coins and one bad item on the track, and adds at most one coin a tick.
void GameSence41::restockItems() {
  std::erase_if(items, [this](Game41Eat* item) {
    if (item->eaten) physics.destroy(*item);
    return item->eaten;
  });
  const auto coins = std::ranges::count_if(items, &Game41Eat::isCoin);
  // What is not a coin is bad: with 3 items and 2 coins, 2 < 3 shows that a bad one is there. Both
  // counts are taken before anything is added.
  const bool hasBadItem = coins < std::ssize(items);
  if (coins < kCoinsOnTrack) addEat(range_random(0, 1) == 0 ? Kind::Coin : Kind::BigCoin);
  if (!hasBadItem) addEat(Kind::Bad);
}

void GameSence41::onPlayContact(const Contact& contact) {
  if (const auto found = contact.between(kItem)) {
    const bool isRival = found->b.group() == kEnemy;
    take(found->a.actor<Game41Eat>(), isRival ? &found->b.actor<Game41Enemy>() : nullptr);
  }
}

// The child's car also bumps into things once the race is decided.
void GameSence41::onContact(const Contact& contact) {
  // Items are ruled out first, which leaves border, blocks and rivals. Rivals that hit each other
  // cause no crash.
  if (!contact.between(kItem) && contact.between(kHero)) crash();
}

// Without a rival, it is the child who takes it.
void GameSence41::take(Game41Eat& item, const Game41Enemy* rival) {
  // Two cars can touch an item in the same step; the first contact takes it and the second must
  // not score again.
  if (item.eaten) return;
  // Only a mark, because Box2D locks its world during contact callbacks; `restockItems` acts on it
  // after the step.
  item.eaten = true;
  moveUpAndRemovSelf(world, pointsPicture(item, rival), item.position(), kItemScale);
  playEffect(takingSound(item, rival));
  // A rival numbered 1 still uses up the item, with picture and sound, but must stop here, or its
  // points would go to the child.
  if (rival && rival->carNo == kHeroCarNo) return;

  const int car = rival ? rival->carNo : kHeroCarNo;
  int& score = scores[car - 1];
  // The score never falls below zero: 5 points and a bad item give 0, not -5.
  score = std::max(0, score + item.points());
  updatePlayerLabel(car, score);
}

void GameSence41::crash() {
  playEffect("ef_contact.mp3");
  // Out of gear, the car keeps the velocity of its bounce. Left in forward, it would be driven at
  // the obstacle again on the next tick.
  if (hero->isInGear()) shiftTo(Gear::Neutral, "ef_dang_null.mp3");
}

}  // namespace sprout
