// The platformer's display, and its level from the map.
#include "action/platformer/game_sence1.h"

#include <map>

#include "common/level_select_values.h"
#include "engine/problems.h"

namespace sprout {
namespace {

constexpr int kBackgrounds = 3;
constexpr Size kHeroSize{50, 67};
constexpr float kHeroScale = 0.8f;
constexpr float kHeroRadiusFactor = 0.9f;
constexpr Size kExitSize{10, 100};

// The name chooses both the picture and the width. The body takes the width as it stands; the
// scale given in addMoveRoad() is for the picture only.
const std::map<std::string, float> kPlatformWidths = {
    {"move_road_1", 60}, {"move_road_2", 90}, {"move_road_3", 120}};

// A share of the circle whose diameter is the mean of a picture's sides.
Circle circleIn(Size size, float share) {
  // Dividing by 4 halves the sum for the mean and halves it again for the radius. The hero's 50 by
  // 67 gives 29.25, and its share of 0.8 * 0.9 makes that about 21.
  return {share * (size.width + size.height) / 4};
}

Vec2 cornerOf(const Rect& cell) {
  return {cell.x, cell.y};
}

}  // namespace

ScenePtr GameSence1::createScene(int id) {
  return makeScene<GameSence1>(id);
}

// One tile is one metre to the physics, so a speed of 1 crosses one tile in a second.
GameSence1::GameSence1(int id) : PhysicsScene({.game = 1}, {.ptm = kTile, .gravity = {0, -10}}, id) {}

bool GameSence1::build() {
  // Backgrounds repeat every three levels: level 3 has number 3 and level 4 has number 1 again.
  addBackdrop(numbered("game1_gamebg_", (id - 1) % kBackgrounds + 1));
  addHud();
  initPhysics();
  return loadLevel();
}

void GameSence1::addHud() {
  addTopBar();
  addTimeBar(93);
  addLevelCounter(percent(30, 87));
  addSecondsCounter(percent(70, 87));
  addBackButton(percent(90, 77));
  // The sprite belongs to the display; the pointer is kept so that touches can be tested against
  // it. All four buttons rest at kControlScale, the same scale that a press animation is given.
  const auto addControl = [this](const std::string& name, double x) {
    return &addSprite(hud, "game1_game_btn_" + name + ".png", percent(x, 7), {.scale = kControlScale});
  };
  leftButton = addControl("left", 14);
  rightButton = addControl("right", 37);
  jumpButton = addControl("up", 63);
  fireButton = addControl("fire", 86);
}

void GameSence1::initPhysics() {
  worldSize = {kCanvas.width, 3 * kCanvas.height};
  // The border has a group of its own because walking enemies turn round when they touch it.
  physics.addBorder({{}, worldSize}, {.group = kBorder});
}

bool GameSence1::loadLevel() {
  const auto map = loadTmxObjs({
      {"walls", [this](int gid, const Rect& cell) { addRoad(gid, cell); }},
      {"blackwalls", [this](int, const Rect& cell) { addBlackRoad(cell); }},
      {"exits", [this](int, const Rect& cell) { addExit(cornerOf(cell)); }},
      {"heros", [this](int, const Rect& cell) { addHero(cornerOf(cell)); }},
      {"enemys", [this](int gid, const Rect& cell) { addEnemy(gid, cornerOf(cell)); }},
  });
  if (!map) return false;
  // Platforms are read as objects and not as cells, because each needs a name and a time: the
  // field "type" holds the ticks between two turns.
  for (const MapObject& object : map->objects("objs")) {
    addMoveRoad(object.position, object.text("name"), object.number("type"));
  }
  // The code in play uses the hero without a test for null, so a level that has none must fail
  // here.
  if (!hero) reportProblem(numbered("no hero in the map game1_gate", id, ".tmx"));
  return hero != nullptr;
}

void GameSence1::addRoad(int gid, const Rect& cell) {
  addBlock(numbered("game1_wall_", gid), cell, kBreakable);
}

void GameSence1::addBlackRoad(const Rect& cell) {
  addBlock("game1_blackwall.png", cell, kSolid);
}

void GameSence1::addBlock(const std::string& image, const Rect& cell, Group group) {
  // The scale applies to the picture alone; the body fills the whole cell.
  Actor& block = place(world, std::make_unique<Actor>(image), cell.centre(), {.scale = 0.5});
  physics.attach(block, {}, Box{cell.size()}, slippery(group));
}

void GameSence1::addExit(Vec2 corner) {
  Actor& exit = place(world, std::make_unique<Actor>("game1_exit.png"), corner + kExitSize.centre());
  physics.attach(exit, {}, Box{kExitSize}, slippery(kExit));
}

void GameSence1::addHero(Vec2 corner) {
  hero = &place(world, Game1Hero::createtHero(), corner + kHeroSize.centre() * kHeroScale,
                {.scale = kHeroScale, .z = kHeroDepth});
  // Fixed rotation keeps the round body from rolling, and zero friction keeps it from clinging to
  // the side of a block that the hero pushes against in the air.
  physics.attach(*hero, upright(b2_dynamicBody), circleIn(kHeroSize, kHeroScale * kHeroRadiusFactor),
                 slippery(kHero));
  hero->runAnim(Heading::Right);
}

void GameSence1::addEnemy(int gid, Vec2 corner) {
  auto made = Game1Enemy::createtEnemy(gid);
  // This refers to the table of kinds and not to the enemy, so it is still good after made has
  // been moved from.
  const Game1Enemy::Kind& kind = made->kind;
  Game1Enemy& enemy = place(world, std::move(made), corner + kind.size.centre() * kind.scale,
                            {.scale = kind.scale, .z = kEnemyDepth});
  // Kinds without a pace get a static body, which gravity does not pull down and the hero cannot
  // push.
  physics.attach(enemy, upright(kind.walks() ? b2_dynamicBody : b2_staticBody),
                 circleIn(kind.size, kind.scale * kind.radiusFactor),
                 {.group = kEnemy, .density = kDensity, .friction = 1});
  enemies.push_back(&enemy);
}

void GameSence1::addMoveRoad(Vec2 corner, const std::string& name, int turnTicks) {
  const auto width = kPlatformWidths.find(name);
  // An object with any other name adds no platform, and the level still loads.
  if (width == kPlatformWidths.end()) return;
  const Size size(width->second, kTile);
  Game1MoveRoad& platform = place(world, Game1MoveRoad::createtMoveRoad("game1_" + name + ".png", turnTicks),
                                  corner + size.centre(), {.scale = 0.6667});
  // A kinematic body keeps to its own velocity: neither gravity nor the hero's weight moves it.
  physics.attach(platform, {.type = b2_kinematicBody}, Box{size}, slippery(kPlatform));
  platform.moveToLeft();
  platforms.push_back(&platform);
}

LevelSelectValues GameSence1::levelSelect() {
  // Five slots make one page, as levelsPerPage says in this game's entry, so its 10 levels fill
  // two pages with the same path.
  return {.slots = LevelSelectValues::path(percent, {{25, 75}, {75, 63}, {25, 50}, {75, 38}, {25, 25}}),
          .iconScale = 0.65,
          .number = LevelSelectValues::Number{35, kWhite, {2, 1}},
          .dots = {percent(45, 15), 10, "game1_"},
          .arrows = LevelSelectValues::zigzagArrows("game1"),
          .showsArrows = true};
}

}  // namespace sprout
