/*
 * Builds and runs a tall maze whose patrols are steered by tiles of the map. build() loads the
 * walls, the hero, the exits and the turn tiles, then places the enemies from the map's objects
 * and hands the map itself to the world. Each step renews the hero's walk, and afterwards the view
 * follows. Contacts decide the rest: the exit wins, an enemy catches the hero, and a turn tile or
 * a bump redirects an enemy.
 */
#include "action/maze_escape/game_sence11.h"

#include <array>

#include "common/level_select_values.h"

namespace sprout {
namespace {

// The enemies' group is negative, so they pass through each other.
enum Group { kEnemy = -2, kTurn = 4, kExit = 5 };

constexpr Size kForest{480, 4000};
constexpr Size kHeroPicture{68, 78};
constexpr float kHeroScale = 0.5f;
constexpr float kHeroBodyShare = 0.75f;
constexpr float kBackTileScale = 1.05f;
constexpr int kFirstTurnGid = 29;  // for direction 1

// The maps number the directions from 1 to 8.
Heading headingNumbered(int number) {
  using enum Heading;
  constexpr std::array kHeadings = {Left, Right, Up, Down, UpLeft, DownLeft, UpRight, DownRight};
  // 1 gives Left and 8 DownRight. Numbers outside the range give None, which turnTo() ignores.
  return number >= 1 && number <= std::ssize(kHeadings) ? kHeadings[number - 1] : None;
}

}  // namespace

GameSence11::GameSence11(int id) : MazeScene({.game = 11}, {.ptm = 40}, id) {}

ScenePtr GameSence11::createScene(int id) {
  return makeScene<GameSence11>(id);
}

bool GameSence11::build() {
  worldSize = kForest;
  addHud();
  auto map = loadTmxObjs({
      {"walls", [this](int, const Rect& cell) { addRoad(cell); }, true},
      {"heros",
       [this](int, const Rect& cell) {
         addHero({cell.x, cell.y});
       }},
      {"exits", [this](int, const Rect& cell) { addExit(cell); }},
      {"turns", [this](int gid, const Rect& cell) { addTurn(gid, cell); }},
  });
  // Stops before the code below reads the hero's position.
  if (!map || !isPlaced(hero)) return false;
  if (TileLayer* backs = map->layer("backs")) backs->setTileScale(kBackTileScale);
  for (const MapObject& enemy : map->objects("enemys")) {
    addEnemy(enemy.position, enemy.number("name"), enemy.number("type"));
  }
  // The move empties `map`, so its layers and objects have to be dealt with first.
  world.addChild(std::move(map), -1);
  setSceneScrollPosition(hero->position());
  return true;
}

void GameSence11::addHud() {
  addTopBar();
  addTimeBar(93);
  addLevelCounter(percent(30, 87));
  addSecondsCounter(percent(70, 87));
  addBackButton(percent(90, 77));
  addArrows({percent(12.3, 5), percent(37.3, 5), percent(62.7, 5), percent(87.7, 5)}, 0.95f);
}

void GameSence11::addHero(Vec2 corner) {
  // The map gives a corner but the hero is placed by its centre: 68 by 78 at half size adds (17,
  // 19.5).
  const Vec2 centre = corner + kHeroPicture.centre() * kHeroScale;
  setHero(place(world, Game11Hero::createtHero(), centre, {.scale = kHeroScale, .z = 3}),
          circleFor(kHeroPicture, kHeroBodyShare * kHeroScale));
}

void GameSence11::addExit(const Rect& cell) {
  blink(addSprite(world, "game11_exit.png", cell.centre(), {.scale = 0.5}));
  // The exit is solid, not a sensor, so an enemy that runs into it turns back as it does at a
  // wall.
  addBlock(cell, kExit);
}

void GameSence11::addTurn(int gid, const Rect& cell) {
  // The tag carries the GID to onContact(), which works out the heading from it.
  Actor& turn = place(world, std::make_unique<Actor>("game11_turn.png"), cell.centre(), {.tag = gid});
  physics.attach(turn, {}, Box{cell.size()},
                 {.group = kTurn, .density = 0.5f, .friction = 0, .sensor = true});
}

void GameSence11::addEnemy(Vec2 corner, int kind, int dir) {
  // The constructor would throw for such a kind, so the object is skipped.
  if (kind < 1 || kind > Game11Enemy::kKinds) return;
  // A direction outside 1 to 8 becomes None, and turnTo() below then leaves the enemy without a
  // velocity.
  auto made = Game11Enemy::createtEnemy(kind, headingNumbered(dir));
  // Refers to the static table, so it stays valid after `made` is moved from.
  const Game11Enemy::Values& look = made->values;
  Game11Enemy& enemy = place(world, std::move(made), corner + look.picture.centre() * look.scale,
                             {.scale = look.scale, .z = kMonsterDepth});
  physics.attach(enemy, kMoving, circleFor(look.picture, look.bodyShare * look.scale),
                 {.group = kEnemy, .density = 0.5f, .friction = 1});
  enemy.runAnim();
  enemy.turnTo(enemy.direction);
}

void GameSence11::onPlayStep() {
  hero->walk();
}

void GameSence11::afterStep() {
  setSceneScrollPosition(hero->position());
}

void GameSence11::onPlayContact(const Contact& contact) {
  if (contact.between(kHeroGroup, kExit)) letHeroEscape();
  if (contact.between(kEnemy, kHeroGroup)) catchHero();
}

// An enemy turns at a turn tile and back from anything else but the hero.
void GameSence11::onContact(const Contact& contact) {
  const auto bump = contact.between(kEnemy);
  if (!bump || bump->b.group() == kHeroGroup) return;
  Game11Enemy& enemy = bump->a.actor<Game11Enemy>();
  if (bump->b.group() != kTurn) return enemy.turnBack();
  // GID 29 gives 1, Left, and GID 32 gives 4, Down.
  enemy.turnTo(headingNumbered(bump->b.actor().tag() - kFirstTurnGid + 1));
}

LevelSelectValues GameSence11::levelSelect() {
  // clang-format off
  const LevelSelectValues::Slots forestTrail = LevelSelectValues::path(percent, {
      {80, 12}, {55, 13}, {36, 23}, {55, 35}, {75, 46}, {69, 63}, {38, 66}, {20, 75}});
  // clang-format on
  return {.slots = forestTrail,
          .iconScale = 0.65,
          .number = LevelSelectValues::Number{32, kWhite, {-2, 1}},
          .dots = {percent(45, 15)},
          .arrows = LevelSelectValues::zigzagArrows("game11")};
}

}  // namespace sprout
