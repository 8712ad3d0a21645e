/*
 * Builds a level of stacking and decides it. build adds the edges and the floor before
 * initGateInfo, which sets the platforms, queues the blocks and brings in the first. From then on
 * the base class passes from block to block, while onPlayContact loses the level when something
 * touches the floor body. After the last release the clock stops and a countdown runs; the level
 * is won only if that ends before such a contact cancels it.
 */
#include "puzzles/stacking/game_sence13.h"

#include "common/level_select_values.h"

namespace sprout {
namespace {

using stacking::Block;
using stacking::Outline;

constexpr float kPtm = 45;
constexpr Size kFloor{675, 22};
// Above the top edge, out of reach of the blocks in play.
constexpr Vec2 kQueuePlace = percent(100, 100);

// A little faster than real time.
constexpr PhysicsValues kPhysics{.ptm = kPtm, .gravity = {0, -4}, .step = 0.03, .interval = 0.025};

constexpr ShapePlacingValues kPlacing{.waitingPlace = percent(50, 72),
                                      .hang = {0, -110},
                                      .blinkSeconds = 0.3,
                                      .blinks = 2,
                                      .grabSound = "ef_gamebtn.mp3",
                                      .releaseSound = "ef_songshou.mp3"};

// Turns metres into canvas units and centres the outline on the body. A Beam of 4 by 1 metres
// becomes 180 by 45 units, and a Roof of 1 by 1 gets the corners (-22.5, -22.5), (22.5, -22.5) and
// (0, 22.5). A Ball takes half its width as radius, so its height has no effect.
Shape shapeOf(const stacking::Form& form) {
  const Size size(form.metres.width * kPtm, form.metres.height * kPtm);
  const auto [x, y] = size.centre();
  switch (form.outline) {
    case Outline::Roof: return Polygon{{{-x, -y}, {x, -y}, {0, y}}};
    case Outline::Funnel: return Polygon{{{-x, y}, {0, -y}, {x, y}}};
    case Outline::Ball: return Circle{x};
    case Outline::Box: break;
  }
  return Box{size};
}

}  // namespace

GameSence13::GameSence13(int id) : ShapePlacingScene({.game = 13}, kPhysics, kPlacing, id) {}

bool GameSence13::build() {
  addBackdrop("game13_gamebg.png");
  addStandardHud();
  initPhysics();
  addFloorBody();
  initGateInfo(id);
  return true;
}

void GameSence13::initPhysics() {
  b2Body& border = physics.addBody({0, 0});
  for (const Edge& edge :
       {Edge{percent(-20, -15), percent(120, -15)}, Edge{percent(0, 90), percent(100, 90)},
        Edge{percent(-20, 100), percent(-20, 0)}, Edge{percent(120, 100), percent(120, 0)}}) {
    physics.addFixture(border, edge, {});
  }
}

void GameSence13::addFloorBody() {
  Actor& floor = place(world, std::make_unique<Actor>("game13_floor.png"), percent(50, -1));
  floorBody = &physics.attach(floor, {}, Box{kFloor}, {.density = 1, .friction = 0.3f});
}

void GameSence13::initGateInfo(int level) {
  const auto& [platforms, queue] = stacking::level(level);
  for (const auto& [block, at] : platforms) addStaticBody(block, percent(at.x, at.y));
  for (const Block block : queue) enqueue(addStaticBody(block, kQueuePlace));
  // Must wait until the whole queue is in: with nothing queued, this would start the winning
  // countdown at once.
  showNext();
}

Actor& GameSence13::addStaticBody(Block block, Vec2 position) {
  const stacking::Form form = formOf(block);
  Actor& actor = place(world, std::make_unique<Actor>(numbered("game13_shape_", static_cast<int>(block))),
                       position, {.scale = form.outline == Outline::Ball ? uniform(1) : 1});
  physics.attach(actor, {.fixedRotation = true}, shapeOf(form), {.density = form.density, .friction = 0.8f});
  return actor;
}

void GameSence13::onPlayTouchBegan(const Touch& touch) {
  // While the blinking hides the block it cannot be grabbed.
  if (shapeInPlay() && !shapeInPlay()->isBlinkedOff()) beginDrag(touch);
}

void GameSence13::onPlayContact(const Contact& contact) {
  if (contact.a.fixture->GetBody() != floorBody && contact.b.fixture->GetBody() != floorBody) return;
  decide(GameState::Lost);
  cancelCountdown();
}

void GameSence13::onSecond() {
  // After the last release the seconds no longer reach the base class, while the countdown runs on
  // as an action of its sprite.
  if (clockRunning) ShapePlacingScene::onSecond();
}

void GameSence13::onLastShapeReleased() {
  playEffect("ef_clear.mp3");
  clockRunning = false;
  runGameWinDjs();
}

void GameSence13::runGameWinDjs() {
  runCountdown(percent(50, 70), 0, [this] { runGameWinDjsCallback(); });
}

void GameSence13::runGameWinDjsCallback() {
  decide(GameState::Won);
}

LevelSelectValues GameSence13::levelSelect() {
  return {.slots = LevelSelectValues::twelve(),
          .iconScale = 0.95,
          .number = LevelSelectValues::Number{27, kBlack, {0, 2}},
          .dots = {percent(45, 15)}};
}

}  // namespace sprout
