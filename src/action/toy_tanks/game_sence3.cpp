/*
 * Sets up a play of the toy tanks and turns touches into orders for the hero. `build` puts up the
 * counters, the physics border and the map, whose cells become walls and enemies, then fills in
 * the enemy count and scrolls to the hero. Touches set the hero's headings or fire its one shot.
 * Lives are read from the settings at construction, and `showResult` stores them for the next
 * play.
 */
#include "action/toy_tanks/game_sence3.h"

#include <algorithm>

#include "common/level_select_values.h"

namespace sprout {
namespace {

constexpr int kUsualLives = 5;
constexpr Size kWorld{960, 4000};
constexpr float kUnreachableTop = 144;  // it lies under the top bar

constexpr Vec2 kHeroCorner{240, -3760};  // from the map's top left
constexpr Vec2 kCornerToTank{42, 42};
constexpr float kTankScale = 0.75f;
constexpr float kTankRadius = 25.2f;
constexpr float kBackTileScale = 1.01f;  // so that no seam shows between the ground's tiles

// A stored count of zero or less gives the usual five, and 12000 comes back as 9999.
int storedLives() {
  const int stored = settings().get(GameSence3::kLivesKey, kUsualLives);
  constexpr int kMostLives = 9999;  // keeps the arithmetic on a damaged value in range
  return stored > 0 ? std::min(stored, kMostLives) : kUsualLives;
}

// Gids 38 to 44 give kinds 2 to 8, so 41 gives 5. Every other gid becomes kind 1, which keeps the
// result within the table of kinds.
int enemyKindOf(int gid) {
  constexpr int kGidOfKind2 = 38, kGidOfKind8 = 44;
  return gid >= kGidOfKind2 && gid <= kGidOfKind8 ? gid - kGidOfKind2 + 2 : 1;
}

}  // namespace

ScenePtr GameSence3::createScene(int id) {
  return makeScene<GameSence3>(id);
}

GameSence3::GameSence3(int id)
    : PhysicsScene({.game = 3, .timeLimit = 999}, {.ptm = kPixelsPerMetre, .step = 0.03}, id),
      lives(storedLives()) {}

// The labels must exist before the enemies are counted into one. `hero` is null until the map has
// loaded, so a failed load returns before the scroll reads it.
bool GameSence3::build() {
  worldSize = kWorld;
  addHud();
  initPhysics();
  if (!loadLevel()) return false;
  keepBurstPictures();
  updateEnemyNumLabel(std::ssize(enemies));
  setSceneScrollPosition(hero->position());
  return true;
}

void GameSence3::addHud() {
  const CounterLook look{.iconScale = {0.65, 0.7}};
  addTopBar();
  addTimeBar();
  addBackButton(percent(90, 77));
  enemyNumLabel = &addCounter("game3_game_enemy.png", percent(20, 87), 0, look);
  lifeLabel = &addCounter("game3_game_life.png", percent(50, 87), lives, look);
  moneyLabel = &addCounter("game3_game_money.png", percent(80, 87), money, look);
  fireButton = &addSprite(hud, "game3_gamebtn_fire.png", percent(83, 13));
  joystick = &hud.add<Game3Joystick>();
}

void GameSence3::initPhysics() {
  physics.addBorder({0, 0, kWorld.width, kWorld.height - kUnreachableTop}, {.group = kBorder});
}

bool GameSence3::loadLevel() {
  auto map = loadTmxObjs({
      {"roads", [this](int, const Rect& cell) { addRoad(cell); }, true},
      {"enemys",
       [this](int gid, const Rect& cell) {
         addEnemy(gid, {cell.x, cell.y});
       }},
  });
  if (!map) return false;
  if (TileLayer* backs = map->layer("backs")) backs->setTileScale(kBackTileScale);
  // The offset runs down from the map's top, so a map 4000 high puts the corner at 240. The height
  // is read before the map is moved into the world.
  addHero(kHeroCorner + Vec2(0, map->contentSize().height));
  world.addChild(std::move(map), -1);
  return true;
}

void GameSence3::addRoad(const Rect& cell) {
  physics.addFixture(physics.addBody(cell.centre()), Box{cell.size()},
                     {.group = kWall, .density = 0.5f, .friction = 0});
}

template <class Tank>
Tank& GameSence3::addTank(std::unique_ptr<Tank> tank, Vec2 corner, b2BodyType type, Group group,
                          float density) {
  Tank& added =
      place(world, std::move(tank), corner + kCornerToTank, {.scale = kTankScale, .z = kActorDepth});
  // Fixed rotation keeps collisions from spinning the tank, and `bullet` makes Box2D sweep it
  // against other moving bodies too, so that fast ones do not pass through.
  physics.attach(added, {.type = type, .fixedRotation = true, .bullet = true}, Circle{kTankRadius},
                 {.group = group, .density = density, .friction = 1});
  return added;
}

void GameSence3::addEnemy(int gid, Vec2 corner) {
  auto enemy = Game3Enemy::createtEnemy(enemyKindOf(gid));
  // Read before the move below, which leaves `enemy` empty.
  const b2BodyType type = enemy->mobile ? b2_dynamicBody : b2_staticBody;
  enemies.push_back(&addTank(std::move(enemy), corner, type, kEnemy, 0.5f));
}

void GameSence3::addHero(Vec2 corner) {
  hero = &addTank(Game3Hero::createtHero(), corner, b2_dynamicBody, kHero, 0.7f);
  hero->runAnim();
}

void GameSence3::onPlayTouchBegan(const Touch& touch) {
  if (isHit(fireButton, touch.location)) {
    if (heroBullet) return;
    playEffect("ef_fire2.mp3");
    scaleOnce(*fireButton);
    heroFire();
  } else if (const auto* cell = joystick->cellAt(touch.location)) {
    playEffect("ef_gamebtn.mp3");
    scaleOnce(*cell->sprite);
    hero->moveDir = hero->faceDir = cell->heading;
  }
}

// Sliding onto another cell turns the tank at once; over the middle the last heading stays.
void GameSence3::onPlayTouchMoved(const Touch& touch) {
  if (const auto* cell = joystick->cellAt(touch.location)) hero->moveDir = hero->faceDir = cell->heading;
}

// `faceDir` stays, so a halted tank keeps its aim.
void GameSence3::onPlayTouchEnded(const Touch& touch) {
  if (joystick->cellAt(touch.location)) hero->moveDir = Heading::None;
}

// Winning with 3 lives stores 5, winning with 8 stores 8, and a loss stores 5 whatever was left.
void GameSence3::showResult(bool won) {
  settings().set(kLivesKey, won ? std::max(lives, kUsualLives) : kUsualLives);
  PhysicsScene::showResult(won);
}

LevelSelectValues GameSence3::levelSelect() {
  // clang-format off
  const LevelSelectValues::Slots tankTrack = LevelSelectValues::path(percent, {
      {51, 80}, {76, 80}, {76, 63}, {76, 44}, {57, 44}, {57, 60},
      {38, 60}, {17, 60}, {17, 40}, {17, 25}, {50, 25}, {82, 25}});
  // clang-format on
  return {.slots = tankTrack, .iconScale = 0.95, .number = std::nullopt, .dots = {percent(45, 15)}};
}

}  // namespace sprout
