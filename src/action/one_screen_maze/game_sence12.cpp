/*
 * Builds one maze level from its map and runs its rules. build() puts up the fixed display and
 * hands over to initData(), which turns the map's cells into sprites and bodies and adds the hero
 * last. After that, onPlayStep() moves the hero and looks for an escape, while afterStep() moves
 * the enemies, lets them shoot and clears spent bullets. Contacts catch the hero, turn an enemy at
 * a wall, or mark a bullet for afterStep() to destroy.
 */
#include "action/one_screen_maze/game_sence12.h"

#include <array>

#include "common/level_select_values.h"

namespace sprout {
namespace {

using Kind = Game12Enemy::Kind;

// These share one range of numbers with kHeroGroup and kWallGroup, so a new value must differ from
// those too.
enum Group { kEnemy = 2, kBullet = 5, kExit = 6 };

constexpr float kBodyShare = 0.8f;  // of an actor's picture
constexpr float kHeroScale = 0.88f;
constexpr Vec2 kStartFromTopLeft{45, -195};
constexpr Size kExitSize{52, 54};
constexpr Size kBulletSize{10.5, 10.5};
constexpr float kMuzzleDistance = 20;

// Each kind has two GIDs, one for each way that it can start.
constexpr int kFirstEnemyGid = 4;
struct EnemyLook {
  Kind kind;
  // Before scaling: both the placing and the body multiply it by the scale.
  Size picture;
  float scale;
  std::array<Heading, 2> directions;
};
// The order follows the map's GIDs: 4 and 5 are the first entry, 6 and 7 the second, up to 10 and
// 11. An entry put in the middle would change the enemies of existing maps.
constexpr std::array<EnemyLook, 4> kEnemyLooks = {{
    {Kind::Standing, {96, 96}, 0.3f, {Heading::Left, Heading::Right}},
    {Kind::Shooting, {58, 77}, 0.42f, {Heading::Left, Heading::Right}},
    {Kind::WalkingSideways, {171, 143}, 0.18f, {Heading::Left, Heading::Right}},
    {Kind::WalkingUpAndDown, {64, 64}, 0.4f, {Heading::Down, Heading::Up}},
}};

// The top edge is left out, so going up never counts as an escape. A point exactly on one of the
// other three edges is already outside.
bool isOutside(Vec2 point) {
  return point.y <= 0 || point.x <= 0 || point.x >= kCanvas.width;
}

}  // namespace

GameSence12::GameSence12(int id) : MazeScene({.game = 12}, {.ptm = 15, .step = 0.03}, id) {}

ScenePtr GameSence12::createScene(int id) {
  return makeScene<GameSence12>(id);
}

bool GameSence12::build() {
  addBackdrop("game12_gamebg.png");
  addStandardHud();
  addArrows({.left = percent(10, 6), .right = percent(30, 6), .up = percent(90, 18), .down = percent(90, 6)},
            0.75f);
  return initData();
}

bool GameSence12::initData() {
  const auto map = loadTmxObjs({
      {"walls", [this](int gid, const Rect& cell) { addRoad(gid, cell); }},
      {"enemys",
       [this](int gid, const Rect& cell) {
         addEnemy(gid, {cell.x, cell.y});
       }},
      {"exits",
       [this](int, const Rect& cell) {
         addExit({cell.x, cell.y});
       }},
  });
  if (!map) return false;
  // The start is measured from the top while y grows upwards, so it needs the map's height: a map
  // 480 high puts the hero's corner at (45, 285).
  addHero(Vec2(0, map->contentSize().height) + kStartFromTopLeft);
  return true;
}

void GameSence12::addRoad(int gid, const Rect& cell) {
  // Blocks never overlap, and those of one picture are drawn much faster together.
  addSprite(walls, numbered("game12_block_wall_", gid), cell.centre(), {.scale = 0.5, .z = gid});
  addBlock(cell, kWallGroup);
}

void GameSence12::addEnemy(int gid, Vec2 corner) {
  // GID 9 gives index 5: 5 / 2 picks entry 2, WalkingSideways, and 5 % 2 picks its second
  // direction, Right.
  const int index = gid - kFirstEnemyGid;
  if (index < 0 || index >= 2 * std::ssize(kEnemyLooks)) return;
  const EnemyLook& look = kEnemyLooks[index / 2];
  Game12Enemy& enemy =
      place(world, Game12Enemy::createtEnemy(look.kind, look.directions[index % 2]),
            corner + look.picture.centre() * look.scale, {.scale = look.scale, .z = kMonsterDepth});
  physics.attach(enemy, enemy.walking ? kMoving : BodyValues(),
                 circleFor(look.picture, kBodyShare * look.scale),
                 {.group = kEnemy, .density = 0.5f, .friction = 1});
  enemy.runAnim(enemy.direction);
  enemy.move(enemy.direction);
  enemies.push_back(&enemy);
}

// It only shows the way out, and stops bullets.
void GameSence12::addExit(Vec2 corner) {
  const Rect area(corner, kExitSize);
  addSprite(world, "game12_game_exit.png", area.centre()).runAction(blink(5, 12));
  addBlock(area, kExit, true);
}

void GameSence12::addHero(Vec2 corner) {
  const Vec2 centre = corner + Game12Hero::kFrameSize.centre() * kHeroScale;
  setHero(place(world, Game12Hero::createtHero(), centre, {.scale = kHeroScale}),
          circleFor(Game12Hero::kFrameSize, kBodyShare * kHeroScale));
}

void GameSence12::onPlayStep() {
  hero->walk();
  if (isOutside(hero->position())) letHeroEscape();
}

void GameSence12::afterStep() {
  // enemyFire() adds to bullets and leaves this list alone, so it may be called inside the loop.
  for (Game12Enemy* enemy : enemies) {
    enemy->walk();
    if (enemy->isTimeToFire()) enemyFire(*enemy);
  }
  physics.destroyRemoved(bullets, [this](Game12EnemyButtle& bullet) { addPuff(bullet.position(), 1); });
}

void GameSence12::enemyFire(const Game12Enemy& enemy) {
  const Vec2 way = velocityOf(enemy.direction);
  Game12EnemyButtle& bullet =
      place(world, Game12EnemyButtle::createtEnemyButtle(enemy.kind),
            enemy.position() + way * kMuzzleDistance, {.scale = 0.5, .z = kMonsterDepth});
  // The arguments are x before y, which measures the angle clockwise from up: right gives 90
  // degrees, down 180 and left -90.
  bullet.setRotation(std::atan2(way.x, way.y) * kDegreesPerRadian);  // its picture points up
  physics.attach(bullet, kMoving, Box{kBulletSize},
                 {.group = kBullet, .density = 0.5f, .friction = 1, .sensor = true});
  bullet.setVelocity(way * Game12Enemy::bulletSpeed);
  bullets.push_back(&bullet);
}

void GameSence12::onPlayContact(const Contact& contact) {
  if (contact.between(kHeroGroup, kEnemy) || contact.between(kHeroGroup, kBullet)) catchHero();
}

void GameSence12::onContact(const Contact& contact) {
  // A bullet passes over enemies, its own shooter included, and is spent on a wall, an exit or the
  // hero. It is only marked here, because Box2D does not let a body be destroyed while it reports
  // contacts.
  if (const auto hit = contact.between(kBullet); hit && hit->b.group() != kEnemy)
    hit->a.actor().removed = true;
  if (const auto bump = contact.between(kEnemy, kWallGroup)) bump->a.actor<Game12Enemy>().onWall();
}

// The path has one slot for each of the 12 levels in this game's entry, in level order, and the
// arrows are laid along the same path. A change in the number of levels needs a change here.
LevelSelectValues GameSence12::levelSelect() {
  // clang-format off
  const LevelSelectValues::Slots gardenPath = LevelSelectValues::path(percent, {
      {35, 7}, {56, 8}, {76, 15}, {87, 23}, {87, 34}, {76, 44},
      {63, 52}, {46, 47}, {34, 55}, {23, 65}, {12, 75}, {35, 76}});
  // clang-format on
  return {
      .slots = gardenPath,
      .iconScale = 0.55,
      .number = LevelSelectValues::Number{22},
      .dots = {percent(20, 15)},
      .arrows = LevelSelectValues::stepArrows(gardenPath, LevelSelectValues::directionImages("game12"), 0.6)};
}

}  // namespace sprout
