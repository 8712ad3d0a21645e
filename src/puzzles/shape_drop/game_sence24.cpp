/*
 * Runs the shape drop: a map supplies the base tiles, the queue of shapes and a target line, and
 * the child turns each shape and drops it on the tiles. Touching the border loses at once. After
 * the last shape is released a countdown runs, and the attempt is won if no shape then reaches the
 * line. `baseCells` remembers where tiles lie, so that `PreSolve` can ignore faces covered by a
 * neighbour.
 */
#include "puzzles/shape_drop/game_sence24.h"

#include <algorithm>

#include "common/level_select_values.h"
#include "puzzles/shape_drop/game24_hero.h"

namespace sprout {
namespace {

enum Group { kBorder = 0, kBase = 1, kShape = 2 };
// From back to front: shapes pass before the target line but behind the controls.
enum Depth { kMapDepth = -1, kLineDepth, kShapeDepth, kControlDepth, kMessageDepth };

constexpr float kPtm = 40;
constexpr float kTile = 40;
constexpr Size kWorld{480, 2000};
constexpr float kHeadroom = 150;
constexpr const char* kEmptyPreview = "game24_game_prep_empty.png";

constexpr ShapePlacingValues kPlacing{.waitingPlace = percent(90, 45),
                                      .hang = {0, 128},
                                      .blinkSeconds = 0.6,
                                      .blinks = 3,
                                      .grabSound = "ef_btn.mp3",
                                      .releaseSound = "ef_release.mp3"};

// Rounds down, not towards zero, so a point at x = -10 falls in column -1 and not in column 0.
std::pair<int, int> cellAt(Vec2 point) {
  return {std::floor(point.x / kTile), std::floor(point.y / kTile)};
}

}  // namespace

GameSence24::GameSence24(int id)
    : ShapePlacingScene({.game = 24, .timeLimit = 300}, {.ptm = kPtm, .gravity = {0, -10}}, kPlacing, id) {}

bool GameSence24::build() {
  worldSize = kWorld;
  addBackdrop("game24_gamebg.png");
  addStandardHud(percent(60, 87));
  addControls();
  // The physics must exist before the map is loaded, as its objects become bodies at once.
  // `showNext` comes after, when the queue is filled, and needs the preview pictures of
  // `addControls`.
  initPhysics();
  auto map = loadTmxObjs({{"bases", [this](int, const Rect& cell) { addRoad(cell); }, true},
                          {"shapes", [this](int gid, const Rect& cell) { addHero(gid, cell); }},
                          {"targets", [this](int, const Rect& cell) { addTarget(cell); }}});
  if (!map) return false;
  world.addChild(std::move(map), kMapDepth);
  showNext();
  return true;
}

void GameSence24::addControls() {
  addSprite(world, "game24_game_prepbg.png", percent(50, 74), {.z = kControlDepth});
  for (int i = 0; i < std::ssize(previewMap); ++i) {
    // The next shape is shown furthest right, at 90 percent, and later ones 20 percent further
    // left each.
    previewMap[i] = &addSprite(world, kEmptyPreview, percent(90 - 20 * i, 76.5), {.z = kControlDepth});
  }
  turnButton = &addSprite(world, "game24_game_bth_turn.png", percent(8, 65),
                          {.scale = uniform(0.4), .z = kControlDepth});
  rotate(*turnButton, 2);
  if (id != 1) return;
  blinkAndRemoveSelf("game24_msg_info_1", percent(46, 40), 0.4f, 6, 10);
  blinkAndRemoveSelf("game24_msg_info_2", percent(20, 56), 0.4f, 6, 10);
}

void GameSence24::blinkAndRemoveSelf(const std::string& name, Vec2 position, float scale, double seconds,
                                     int blinks) {
  addSprite(world, name + ".png", position, {.scale = scale, .z = kMessageDepth})
      .runAction(sequence({blink(seconds, blinks), removeSelf()}));
}

// The border lies a window's width to each side, so a shape that misses the bases reaches its bottom edge.
void GameSence24::initPhysics() {
  const float left = -kWorld.width, right = 2 * kWorld.width, top = kWorld.height;
  b2Body& border = physics.addBody({0, 0});
  for (const Edge& edge :
       {Edge{{left, 0}, {right, 0}}, Edge{{left, top + kHeadroom}, {right, top + kHeadroom}},
        Edge{{left, 0}, {left, top}}, Edge{{right, 0}, {right, top}}}) {
    physics.addFixture(border, edge, {.group = kBorder});
  }
}

void GameSence24::addRoad(const Rect& cell) {
  // Every tile is a body of its own, placed at its centre; `PreSolve` relies on that to find the
  // tile's cell.
  physics.addFixture(physics.addBody(cell.centre()), Box{cell.size()},
                     {.group = kBase, .density = 0.5f, .friction = 0.5f});
  baseCells.insert(cellAt(cell.centre()));
}

void GameSence24::addHero(int gid, const Rect& cell) {
  Game24Hero& hero = world.addChild(Game24Hero::createtHero(gid), kShapeDepth);
  // The object's corner is kept and the scaled size decides the centre, so the shape stands on the
  // lower edge of its place.
  hero.setPosition(Vec2(cell.x, cell.y) + hero.size().centre());
  const Size size = hero.bodySize();
  // Density grows with the area in metres, so large shapes are heavier than their size alone would
  // make them. A 100 by 100 picture has a body of 78.4 pixels, 1.96 metres, and a density of about
  // 0.38.
  const float density = size.width / kPtm * size.height / kPtm * 0.1f;
  // With rotation fixed a shape never tips over when it lands; its angle changes only through
  // `turn`.
  physics.attach(hero, {.fixedRotation = true}, hero.outline(),
                 {.group = kShape, .density = density, .friction = 0.8f});
  heroes.push_back(&hero);
  enqueue(hero);
}

void GameSence24::addTarget(const Rect& cell) {
  targetLine =
      &addSprite(world, "game24_game_target.png", {kCanvas.width / 2, cell.centre().y}, {.z = kLineDepth});
}

void GameSence24::onShapeShown() {
  updatePerpMap();
  turnButton->setVisible(true);
}

void GameSence24::updatePerpMap() {
  for (int i = 0; i < std::ssize(previewMap); ++i) {
    // Entry 0 is skipped, and null means that the queue has run out. The cast holds because
    // `addHero` enqueues nothing but `Game24Hero`.
    const auto* hero = static_cast<const Game24Hero*>(upcoming(i + 1));
    previewMap[i]->setImage(hero ? numbered("game24_game_prep_", hero->gid) : kEmptyPreview);
  }
}

void GameSence24::onPlayTouchBegan(const Touch& touch) {
  // The button comes first, so a touch on it never starts a drag. While a shape is held the button
  // is hidden and ignored, until the next shape is shown.
  if (!isDragging() && isHit(turnButton, touch.location)) {
    playEffect("ef_turn.mp3");
    if (shapeInPlay()) static_cast<Game24Hero*>(shapeInPlay())->turn();
  } else if (beginDrag(touch)) {
    turnButton->setVisible(false);
  }
}

void GameSence24::onPlayContact(const Contact& contact) {
  if (!contact.between(kShape, kBorder)) return;
  // The shape may fall during the final countdown, whose end would otherwise still judge the
  // target line.
  cancelCountdown();
  playEffect("ef_pwood.mp3");
  decide(GameState::Lost);
}

// A shape that slides along the bases would catch on the hidden faces between neighbouring tiles.
void GameSence24::PreSolve(b2Contact* contact, const b2Manifold*) {
  const auto touching = Contact(*contact).between(kBase, kShape);
  if (!touching) return;
  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  // Box2D's normal points from fixture A to fixture B. It is flipped where needed so that it
  // points from the tile to the shape.
  const b2Vec2 outwards = touching->a.fixture == contact->GetFixtureA() ? manifold.normal : -manifold.normal;
  const Vec2 tile = physics.toPixels(touching->a.fixture->GetBody()->GetPosition());
  const bool isSideways = std::abs(outwards.x) > std::abs(outwards.y);
  const Vec2 step =
      isSideways ? Vec2(std::copysign(kTile, outwards.x), 0) : Vec2(0, std::copysign(kTile, outwards.y));
  // For a tile centred at (60, 20) and a shape to its right, the step leads to (100, 20), cell (2,
  // 0). If a tile lies there, the face is covered and the contact is dropped. Box2D enables it
  // again for the next step, so this is asked anew each time.
  if (baseCells.contains(cellAt(tile + step))) contact->SetEnabled(false);
}

void GameSence24::onLastShapeReleased() {
  playEffect("ef_clear.mp3");
  runDjs();
}

void GameSence24::runDjs() {
  runCountdown(percent(50, 60), kMessageDepth, [this] { runDjsCallback(); });
}

void GameSence24::runDjsCallback() {
  const bool isOnTheLine = isHeroContactTarget();
  // The sound depends on `decide` accepting the result.
  if (decide(isOnTheLine ? GameState::Lost : GameState::Won))
    playEffect(isOnTheLine ? "ef_wrong2.mp3" : "ef_xiaochu.mp3");
}

bool GameSence24::isHeroContactTarget() const {
  // Compares the rectangles around the pictures, so even the empty corner of a triangle counts as
  // touching. A map without a target gives false, which wins.
  return targetLine && std::ranges::any_of(heroes, [this](const Actor* hero) {
           return hero->boundingBox().intersects(targetLine->boundingBox());
         });
}

LevelSelectValues GameSence24::levelSelect() {
  return {.slots = LevelSelectValues::nine(),
          .iconScale = 0.8,
          .number = LevelSelectValues::Number{32, kWhite, {-1, 0}},
          .dots = {percent(40, 12)},
          .arrows = LevelSelectValues::zigzagArrows("game1")};
}

}  // namespace sprout
