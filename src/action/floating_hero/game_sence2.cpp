/*
 * Runs one level in which each tap on an arrow pushes the hero once and physics does the rest.
 * build() sets up the counters and fills the world from the map, which must yield a hero and a
 * home. A touch of a deadly tile or an enemy loses at once. Reaching the home sets goingHome,
 * which pauses physics and starts a chain of animations whose last callback decides the win. Stars
 * are only marked during a contact, then removed and counted after the step.
 */
#include "action/floating_hero/game_sence2.h"

#include <utility>

#include "common/level_select_values.h"
#include "engine/problems.h"

namespace sprout {
namespace {

enum Group { kRoad = 1, kEnemy = 2, kHero = 3, kStar = 4, kDeadlyRoad = 5 };
enum Depth { kHomeDepth = 1, kEnemyDepth = 2, kPuffDepth = 2, kHeroDepth = 3 };

constexpr float kControlScale = 0.9f;
constexpr float kDensity = 0.5f;
constexpr Size kHeroSize{84, 64};
constexpr float kHeroBodyShare = 0.65f;
constexpr Size kStarSize{36, 36};
constexpr Size kHomeSize{75, 75};

Vec2 cornerOf(const Rect& cell) {
  return {cell.x, cell.y};
}

}  // namespace

ScenePtr GameSence2::createScene(int id) {
  return makeScene<GameSence2>(id);
}

GameSence2::GameSence2(int id)
    : PhysicsScene({.game = 2, .timeLimit = 999, .result = {.hasFinishPicture = false}},
                   {.ptm = kTile, .gravity = {0, -10}, .step = 0.03}, id) {}

// Rounds down rather than towards zero, so points below zero do not fall into cell 0: x = -10
// gives -0.4 and column -1, while x = 60 gives 2.4 and column 2.
GameSence2::Cell GameSence2::cellAt(Vec2 point) {
  return {static_cast<int>(std::floor(point.x / kTile)), static_cast<int>(std::floor(point.y / kTile))};
}

// ---- Building ----

bool GameSence2::build() {
  worldSize = {2000, 2000};
  addBackdrop("game2_gamebg.png");
  addHud();
  // The scroll below reads the hero's position, so a failed load has to return first.
  if (!loadLevel()) return false;
  setSceneScrollPosition(hero->position());
  return true;
}

void GameSence2::addHud() {
  const CounterLook narrow{.iconScale = {0.65, 0.7}};
  addTopBar();
  addTimeBar();
  addLevelCounter(percent(20, 87), narrow);
  addSecondsCounter(percent(50, 87), narrow);
  starLabel = &addCounter("game_star.png", percent(80, 87), starCount, narrow);
  addBackButton(percent(90, 77));
  addSprite(hud, "game2_game_bottom.png", percent(50, 3), {.scale = {1, 0.7}});
  const auto button = [this](const std::string& name, double x) {
    return &addSprite(hud, "game2_game_btn_" + name + ".png", percent(x, 4), {.scale = kControlScale});
  };
  arrows = {{button("left", 13), &Game2Hero::moveToLeft},
            {button("right", 38), &Game2Hero::moveToRight},
            {button("up", 62), &Game2Hero::moveToUp},
            {button("down", 87), &Game2Hero::moveToDown}};
}

bool GameSence2::loadLevel() {
  const auto map = loadTmxObjs({
      {"roads", [this](int gid, const Rect& cell) { addRoad(gid, cell); }},
      {"heros", [this](int, const Rect& cell) { addHero(cornerOf(cell)); }},
      {"stars", [this](int, const Rect& cell) { addStar(cornerOf(cell)); }},
      {"enemys", [this](int gid, const Rect& cell) { addEnemy(gid, cornerOf(cell)); }},
      {"exits", [this](int, const Rect& cell) { addHome(cornerOf(cell)); }},
  });
  if (!map) return false;
  // A map that loads but lacks either one is refused, because the play code uses both pointers
  // without a check.
  if (!hero || !home) reportProblem(numbered("no hero or no home in the map game2_gate", id, ".tmx"));
  return hero && home;
}

void GameSence2::addRoad(int gid, const Rect& cell) {
  addSprite(world, numbered("game2_road_", gid), cell.centre(), {.scale = 0.5});
  const Group group = gid < kFirstHarmlessGid ? kDeadlyRoad : kRoad;
  physics.addFixture(physics.addBody(cell.centre()), Box{cell.size()},
                     {.group = group, .density = kDensity, .friction = 0});
  // Deadly tiles are recorded too, since PreSolve asks only whether a cell holds a tile.
  roadCells.insert(cellAt(cell.centre()));
}

void GameSence2::addHero(Vec2 corner) {
  constexpr Size kBody(kHeroSize.width * kHeroBodyShare, kHeroSize.height * kHeroBodyShare);
  // Mass is density times area in square metres, and a metre is 25 pixels here. The body of 54.6
  // by 41.6 pixels covers about 3.63 square metres, so a density of about 0.275 makes 1 kg. A
  // change of the body's size thus leaves the strength of a push as it is.
  constexpr float kOneKilogram = kTile * kTile / (kBody.width * kBody.height);
  hero = &place(world, Game2Hero::createtHero(), corner + kHeroSize.centre(), {.z = kHeroDepth});
  physics.attach(*hero, {.type = b2_dynamicBody, .fixedRotation = true, .bullet = true}, Box{kBody},
                 {.group = kHero, .density = kOneKilogram, .friction = 1});
  hero->runAnim();
}

void GameSence2::addStar(Vec2 corner) {
  Actor& star = place(world, std::make_unique<Actor>("game2_star_shape_1.png"), corner + kStarSize.centre(),
                      {.scale = 0.3});
  star.loopFrames(numberedFrames("game2_star_shape_", 13), 0.1);
  physics.attach(star, {}, Box{kStarSize},
                 {.group = kStar, .density = kDensity, .friction = 0, .sensor = true});
  stars.push_back(&star);
}

void GameSence2::addEnemy(int gid, Vec2 corner) {
  auto made = Game2Enemy::createtEnemy(gid);
  // An unknown GID leaves the level without that enemy; it does not fail the load.
  if (!made) return;
  // Bound before the move below empties `made`. It refers to a row of the table, not to part of
  // the actor. For enemy 1 the radius is 0.8 * 0.7 * (100 + 84) / 4, about 25.8.
  const Game2Enemy::Kind& kind = made->kind;
  Game2Enemy& enemy = place(world, std::move(made), corner + kind.size.centre() * kind.scale,
                            {.scale = kind.scale, .z = kEnemyDepth});
  physics.attach(enemy, {.fixedRotation = true}, Circle{kind.radius()},
                 {.group = kEnemy, .density = kDensity, .friction = 1});
  enemy.runAnim(enemy.facing);
}

void GameSence2::addHome(Vec2 corner) {
  home = &addSprite(world, "game2_home.png", corner + kHomeSize.centre(),
                    {.scale = uniform(0.5), .z = kHomeDepth});
  rotate(*home, 0.75);
}

// ---- Playing ----

void GameSence2::onPlayTouchBegan(const Touch& touch) {
  if (goingHome) return;
  // The loop returns at the first arrow hit, so one touch gives at most one push.
  for (const auto& [button, push] : arrows) {
    if (!isHit(button, touch.location)) continue;
    playEffect("ef_gamebtn.mp3");
    scaleOnce(*button, kControlScale);
    return (hero->*push)();
  }
}

void GameSence2::onPlayStep() {
  // The home has no body and so raises no contact; arrival is tested by the hero's position on
  // each step.
  if (!home->contains(hero->position())) return;
  // isPhysicsPaused() returns this flag, so physics rests while actions carry the hero home. The
  // flag also shuts off the arrows.
  goingHome = true;
  playEffect("ef_win.mp3");
  runGoHomeAnim();
}

void GameSence2::afterStep() {
  setSceneScrollPosition(hero->position());
  // Box2D forbids destroying a body inside a contact callback, because the world is locked there.
  // takeStar() therefore only marks a star, and this sweep after the step removes and counts it.
  physics.destroyRemoved(stars, [this](Actor&) { updateStarLabel(++starCount); });
}

void GameSence2::onPlayContact(const Contact& contact) {
  if (!contact.between(kHero, kDeadlyRoad) && !contact.between(kHero, kEnemy)) return;
  runAnimOnce(world, "fog_", 4, hero->position(), 0.8f, 0.1, kPuffDepth);
  playEffect("ef_die.mp3");
  hero->die();
  decide(GameState::Lost);
}

// Stars are taken until the panel shows, also by a hero that has just been caught.
void GameSence2::onContact(const Contact& contact) {
  if (const auto met = contact.between(kHero, kStar)) takeStar(met->b.actor());
}

// A box that slides along a row of tiles would catch on their seams, so a face that lies against another
// tile does not push.
void GameSence2::PreSolve(b2Contact* raw, const b2Manifold*) {
  const auto met = Contact(*raw).between(kRoad, kHero);
  if (!met) return;
  b2WorldManifold manifold;
  raw->GetWorldManifold(&manifold);
  // Box2D's normal points from fixture A to fixture B, so it is flipped when the tile is B. Either
  // way the result points from the tile towards the hero.
  const b2Vec2 outwards = met->a.fixture == raw->GetFixtureA() ? manifold.normal : -manifold.normal;
  // The normal is one metre long, which is one tile, so this point lies in the neighbouring cell.
  // A tile centred on (112.5, 62.5) and touched from above gives (112.5, 87.5), cell (4, 3). If a
  // tile is there, the face is a hidden seam.
  const Vec2 beyondFace = physics.toPixels(met->a.fixture->GetBody()->GetPosition() + outwards);
  // Box2D enables the contact again at the next step, so the choice is made afresh each time.
  if (roadCells.contains(cellAt(beyondFace))) raw->SetEnabled(false);
}

void GameSence2::takeStar(Actor& star) {
  // Marks the star and learns in one go whether it was marked before, so a second contact before
  // the sweep does not repeat the sound and the sparkle.
  if (std::exchange(star.removed, true)) return;
  playEffect("ef_eat.mp3");
  runAnimOnce(world, "game2_starlight_", 6, star.position(), 0.6f, 0.1, kPuffDepth);
}

void GameSence2::updateStarLabel(int count) {
  starLabel->setText(std::to_string(count));
}

void GameSence2::onSecond() {
  if (!goingHome) PhysicsScene::onSecond();
}

// ---- Going home ----

void GameSence2::runGoHomeAnim() {
  // The move lasts 1 second, the shrinking and the spin 0.9, so the callback runs once the hero
  // has arrived.
  hero->runAction(sequence({spawn({moveTo(1, home->position()), scaleTo(0.9, 0.1), rotateBy(0.9, 360)}),
                            call([this] { runGoHomeAnimCallBack(); })}));
}

void GameSence2::runGoHomeAnimCallBack() {
  hero->setVisible(false);
  Sprite& puff = addSprite(world, "fog_1.png", hero->position(), {.z = kPuffDepth});
  puff.runAction(sequence(
      {animate(numberedFrames("fog_", 4), 0.15), call([this, &puff] { runGoHomeAnimCallBack2(puff); })}));
}

void GameSence2::runGoHomeAnimCallBack2(Sprite& puff) {
  // The puff is hidden, not removed, because this call comes from the puff's own action, which is
  // still running.
  puff.setVisible(false);
  decide(GameState::Won);
}

void GameSence2::storeWin() {
  PhysicsScene::storeWin();
  const std::string key = numbered(game.asset("_gate_star_"), id, "");
  // Keeps the best count for each level: with 7 stored, a win with 5 stars changes nothing.
  if (starCount > settings().get(key)) settings().set(key, starCount);
}

LevelSelectValues GameSence2::levelSelect() {
  // clang-format off
  const LevelSelectValues::Slots snake = LevelSelectValues::path(percent, {
      {20, 80}, {50, 80}, {80, 80}, {80, 65}, {50, 65}, {20, 65}, {20, 50}, {50, 50},
      {80, 50}, {80, 35}, {50, 35}, {20, 35}, {20, 20}, {50, 20}, {80, 20}});
  // clang-format on
  return {.slots = snake,
          .iconScale = 0.55,
          .number = LevelSelectValues::Number{22, kWhite, {0, 8}},
          .dots = {percent(20, 15)},
          .arrows = LevelSelectValues::stepArrows(snake, LevelSelectValues::directionImages("game2"), 0.6),
          .showsArrows = true,
          .showsStars = true};
}

}  // namespace sprout
