/*
 * Runs the sea: it fills it from a map, moves fish and items through it, and settles what the hero
 * meets. Contacts mostly leave marks, `eaten` on a fish and `removed` on an item. After the
 * physics step `afterStep` turns those marks into points, growth and the removal of bodies, which
 * Box2D does not allow during a contact callback. Losing is decided in the contact itself, winning
 * when a marked fish is swallowed.
 */
#include "action/eat_and_grow/game_sence4.h"

#include <array>

namespace sprout {
namespace {

enum Group { kHero = 2, kEnemy = 3, kItem = 4 };

constexpr Size kSea{800, 1280};
constexpr float kTopBarHeight = 160;  // the hero stays below it
// What is outside has left the world, and what enters it starts `kEntryGap` beyond an edge.
constexpr Rect worldBounds{-50, -50, kSea.width + 100, kSea.height + 100};
// Must stay below the margin of 50 in `worldBounds`: a fish placed at x = -40 is inside, whereas
// at -60 it would count as gone at once.
constexpr float kEntryGap = 40;

constexpr int kSecondsPerItem = 45;
constexpr float kItemRadius = 25;
constexpr Size kHeroPicture{150, 113};
constexpr float kFarewellDrift = 200;

struct HeroLevel {
  float scale;
  double boomPercent;  // where the top bar shows the kind that it can now eat
};
// Indexed by level - 1. The first `boomPercent` is not used, since growth starts by reaching level
// 2.
constexpr std::array<HeroLevel, Game4Hero::kTopLevel> kHeroLevels = {
    {{0.3f, 0}, {0.45f, 24}, {0.6f, 42}, {0.8f, 61}, {1, 87}}};

struct EnemyLook {
  float bodyShare;  // of the picture
  float scale;
  Size picture;
  bool isRound;
  float skeletonScale;
};
constexpr std::array<EnemyLook, Game4Enemy::kKinds> kEnemyLooks = {{
    {0.8f, 0.8f, {38, 20}, false, 0.2f},
    {0.7f, 0.8f, {52, 40}, true, 0.25f},
    {0.8f, 0.6f, {88, 84}, true, 0.35f},
    {0.7f, 0.95f, {116, 60}, false, 0.5f},
    {0.65f, 1, {144, 54}, false, 0.6f},
    {0.8f, 0.9f, {186, 92}, false, 1},
}};

Circle heroBody(float scale) {
  return circleFor(kHeroPicture, 0.65f * scale);
}

Shape enemyBody(const EnemyLook& look) {
  // The body is smaller than what is seen: kind 1 has a share of 0.8 * 0.8 = 0.64, so its picture
  // of 38 by 20 gets a box of about 24.3 by 12.8.
  const float share = look.bodyShare * look.scale;
  if (look.isRound) return circleFor(look.picture, share);
  return Box{{look.picture.width * share, look.picture.height * share}};
}

FixtureValues sensorOf(Group group) {
  // Sensors meet the hero without pushing it, and the border does not hold them. That is why fish
  // and items can leave the sea, while the hero's solid body stays within.
  return {.group = group, .density = 0.5f, .friction = 1, .sensor = true};
}

// Where a fish that has left the sea comes back, still swimming the same way.
Vec2 getNewPositio(Heading facing) {
  // A fish facing right comes in at the left edge, x = -40, and one facing left at x = 840. The
  // height lies between 128 and 1024, below the top bar.
  return {facing == Heading::Right ? -kEntryGap : kSea.width + kEntryGap,
          kSea.height * range_random(10, 80) / 100};
}

}  // namespace

GameSence4::GameSence4(int id) : PhysicsScene({.game = 4}, {.ptm = 40}, id) {}

ScenePtr GameSence4::createScene(int id) {
  return makeScene<GameSence4>(id);
}

bool GameSence4::build() {
  worldSize = kSea;
  addSprite(world, "game4_gamebg.png", {0, 0}, {.z = -1, .anchor = {0, 0}});
  addBackButton(percent(90, 75));
  topBar = &addTopBar(percent(50, 90), 1, "game4_game_top_1.png");
  addTimeBar();
  // The target is read from the map further down, so the bar starts as 0 of 1.
  updateProgess(0, 1);
  initPhysics();

  const auto map = loadTmxObjs({
      {"heros",
       [this](int, const Rect& cell) {
         addHero({cell.x, cell.y});
       }},
      {"enemys",
       [this](int gid, const Rect& cell) {
         addEnemy(gid, {cell.x, cell.y});
       }},
  });
  // The camera and the tick use the hero without a check, so a map that places none is refused.
  if (!map || !isPlaced(hero)) return false;
  // Without a "money" object the target stays 0, and the first fish eaten wins the level.
  if (const auto money = map->objects("money"); !money.empty()) targetPoints = money.front().number("type");
  setSceneScrollPosition(hero->position());
  return true;
}

void GameSence4::initPhysics() {
  physics.addBorder({0, 0, kSea.width, kSea.height - kTopBarHeight});
}

void GameSence4::addHero(Vec2 corner) {
  const float scale = kHeroLevels.front().scale;
  // The map gives a corner but an actor is placed by its centre, hence half the scaled picture:
  // 22.5 across for a width of 150 at scale 0.3.
  hero = &place(world, Game4Hero::createtHero(), corner + kHeroPicture.centre() * scale,
                {.scale = scale, .z = 2});
  physics.attach(*hero, {.type = b2_dynamicBody, .fixedRotation = true, .bullet = true}, heroBody(scale),
                 {.group = kHero, .density = 0.1f, .friction = 0.1f});
  hero->runAnim();
}

void GameSence4::addEnemy(int gid, Vec2 corner) {
  // Tile numbers double as kinds, and those above 6 have no entry in the looks.
  if (gid > Game4Enemy::kKinds) return;
  const EnemyLook& look = kEnemyLooks.at(gid - 1);
  Game4Enemy& enemy = place(world, Game4Enemy::createtEnemy(gid), corner + look.picture.centre() * look.scale,
                            {.scale = look.scale, .z = 1});
  physics.attach(enemy, {.type = b2_dynamicBody, .fixedRotation = true}, enemyBody(look), sensorOf(kEnemy));
  enemy.runAnim();
  enemy.moveRandom();
  enemies.push_back(&enemy);
}

void GameSence4::addEat() {
  const auto kind = range_random(0, 1) == 1 ? Game4Eat::Kind::Invincibility : Game4Eat::Kind::Time;
  // Starts below the sea, between x = 80 and 720, and rises from there.
  const Vec2 start(kSea.width * range_random(10, 90) / 100, -kEntryGap);
  Game4Eat& item = place(world, Game4Eat::createtEat(kind), start, {.scale = uniform(0.5), .z = 1});
  physics.attach(item, {.type = b2_dynamicBody, .fixedRotation = true}, Circle{kItemRadius}, sensorOf(kItem));
  item.moveToUp();
  items.push_back(&item);
}

void GameSence4::onSecond() {
  // Counted up before the test, so the first item comes at 45 seconds and not at 0.
  if (++elapsedSeconds % kSecondsPerItem == 0) addEat();
}

void GameSence4::afterStep() {
  setSceneScrollPosition(hero->position());
  // Must come before the next line, which rewrites `removed` for each item and would wipe out the
  // mark set by `take`. An item found outside here is destroyed one tick later.
  physics.destroyRemoved(items);
  for (Game4Eat* item : items) item->removed = !worldBounds.contains(item->position());
  for (Game4Enemy* enemy : enemies) updateEnemy(*enemy);
  // Comes after the updates, so a swallowed fish vanishes in the same tick, and not while the loop
  // still walks over `enemies`.
  physics.destroyRemoved(enemies);
}

void GameSence4::updateEnemy(Game4Enemy& enemy) {
  if (enemy.eaten) return swallow(enemy);
  if (worldBounds.contains(enemy.position())) return enemy.swim(*hero);
  physics.teleport(enemy, getNewPositio(enemy.facing));
  // Grants a full interval before the next choice of course; otherwise the fish might turn at the
  // edge and leave again.
  enemy.moveTicks = 0;
}

void GameSence4::onPlayContact(const Contact& contact) {
  if (const auto met = contact.between(kHero, kEnemy)) meet(met->b.actor<Game4Enemy>());
  if (const auto found = contact.between(kHero, kItem)) take(found->b.actor<Game4Eat>());
}

void GameSence4::meet(Game4Enemy& enemy) {
  // Tested before invincibility, which therefore changes nothing for fish that can be eaten and
  // only spares the hero from larger ones.
  if (hero->canEat(enemy.kind)) {
    enemy.eaten = true;
  } else if (!hero->invincible) {
    playEffect("ef_eat_hero.mp3");
    // Comes before `die`, so that the drifting picture takes over the hero's place and scale as it
    // is hidden.
    runHeroDieAnim(hero->position());
    hero->die();
    decide(GameState::Lost);
  }
}

void GameSence4::swallow(Game4Enemy& enemy) {
  playEffect("ef_eat_enemy.mp3");
  runEnemyDieAnim(enemy.position(), enemy.kind);
  moveUpAndRemovSelf(world, numbered("game4_point_", enemy.points), enemy.position(), 0.5);
  // Only marks the fish, which is still in the list that `afterStep` is walking through.
  enemy.removed = true;

  hero->points += enemy.points;
  updateProgess(hero->points, targetPoints);
  // One level per fish is enough: the hero needs 10, 40, 90 and 190 points, and what it can eat up
  // to level 4 brings at most 10.
  if (hero->isUpdate()) {
    playEffect("ef_update.mp3");
    heroUpdate();
  }
  // Checked after growth, so one fish can both raise the level and win.
  if (hero->points >= targetPoints) {
    playEffect("ef_enough.mp3");
    showAboveHero("game4_enough.png", 0.8);
    hero->win();
    decide(GameState::Won);
  }
}

void GameSence4::take(Game4Eat& item) {
  playButtonSound();
  item.removed = true;
  if (item.kind == Game4Eat::Kind::Invincibility) return heroBlinkAndWudi(10, 50);
  // The other kind, time, stops all fish now in the sea for 400 ticks each.
  for (Game4Enemy* enemy : enemies) enemy->freeze();
}

void GameSence4::heroUpdate() {
  // The level goes up first, as the lines below look up the new one: on reaching level 2 they read
  // entry 1, with scale 0.45 and the burst at 24 percent.
  updateTop(++hero->level);
  const HeroLevel& grown = kHeroLevels.at(hero->level - 1);
  runAnimOnce(hud, "bigboom_", 3, percent(grown.boomPercent, 85), 0.4, 0.1);
  hero->setScale(grown.scale);
  heroBlink(1, 5);
  showAboveHero("game4_update.png", 0.9);
  // `setScale` changes only the picture, so the circle of the existing fixture is widened to
  // match. `toMetres` takes a point, so the radius travels as its x.
  hero->body->GetFixtureList()->GetShape()->m_radius = physics.toMetres({heroBody(grown.scale).radius, 0}).x;
}

void GameSence4::updateTop(int level) {
  topBar->setImage(numbered("game4_game_top_", level));
}

void GameSence4::runHeroDieAnim(Vec2 point) {
  const Placement placement{.scale = hero->scale(), .z = kEffectDepth};
  // The hero drifts up by 200, while an eaten fish sinks by the same distance.
  driftAway(addSprite(world, "game4_hero_die.png", point, placement), {0, kFarewellDrift});
}

void GameSence4::runEnemyDieAnim(Vec2 point, int kind) {
  const Placement placement{.scale = kEnemyLooks.at(kind - 1).skeletonScale, .z = kEffectDepth};
  driftAway(addSprite(world, "game4_enemy_die.png", point, placement), {0, -kFarewellDrift});
}

void GameSence4::heroBlink(double seconds, int blinks) {
  hero->runAction(blink(seconds, blinks));
}

void GameSence4::heroBlinkAndWudi(double seconds, int blinks) {
  hero->invincible = true;
  // The flag falls only after the last blink, so the blinking shows how long the protection holds:
  // 10 seconds when called from `take`.
  hero->runAction(sequence({blink(seconds, blinks), call([this] { hero->invincible = false; })}));
}

void GameSence4::showAboveHero(const std::string& image, float scale) {
  moveUpAndRemovSelf(world, image, hero->position() + Vec2(0, 50), scale);
}

}  // namespace sprout
