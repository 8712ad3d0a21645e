#include "boards/car_park/game_sence34.h"

#include "common/level_select_values.h"

namespace sprout {
namespace {

using namespace car_park;

constexpr Rect kParkingArea(percent(15, 12), Size(percent(82, 49).x, percent(82, 49).y));
// The exit reaches a little below the top wall, so that a car meets it first.
constexpr Vec2 kExitPlace = perMille(556, 635);
constexpr Size kExitSize(30, 50);
constexpr float kCarPixelsPerSpace = 50;  // a little less than a space, so that cars fit side by side

// A car is static unless it is dragged, so that no car can push another.
constexpr BodyValues kParked{.type = b2_staticBody, .fixedRotation = true};
constexpr FixtureValues kBodywork{.density = 0.5, .friction = 1};

}  // namespace

GameSence34::GameSence34(int id)
    : PhysicsScene({.game = 34, .timeLimit = 600, .playsOnUntilThePanel = true}, {.ptm = 50, .step = 0.03},
                   id) {}

bool GameSence34::build() {
  addBackdrop("game34_gamebg.png");
  addBackButton(percent(90, 77));
  addTopBar(percent(50, 91), 1.05);
  addTimeBar(93);
  addLevelCounter(percent(28, 87));
  addSecondsCounter(percent(72, 87));
  initPhysics();
  initGateInfo(id);
  return true;
}

void GameSence34::initPhysics() {
  physics.addBorder(kParkingArea);
}

void GameSence34::initGateInfo(int id) {
  initAllPointMap();
  addExit();
  const CarParkLevel* level = carParkLevel(id);
  if (!level) return;
  park = Park(*level);
  const auto pointOf = [this](int number) { return allPointMap.at(park.cars()[number].key()); };
  addHero(pointOf(kHero));
  for (int number = kHero + 1; number < std::ssize(park.cars()); ++number) addCar(number, pointOf(number));
}

void GameSence34::initAllPointMap() {
  for (int key = 1; key <= kPoints.size(); ++key) {
    allPointMap[key] = perMille(164 + 56 * kPoints.columnOf(key), 604 - 34 * kPoints.rowOf(key));
  }
}

void GameSence34::addExit() {
  Actor& exit = place(world, std::make_unique<Actor>("game34_exit1.png"), kExitPlace);
  exit.loopFrames(numberedFrames("game34_exit", 4), 0.25);
  exitBody = &physics.attach(exit, kParked, Box{kExitSize}, kBodywork);
}

void GameSence34::addHero(Vec2 position) {
  heroBody = &addCar(kHero, position);
}

b2Body& GameSence34::addCar(int number, Vec2 position) {
  const Car& car = park.cars()[number];
  const Size size(kCarPixelsPerSpace * car.extent.columns, kCarPixelsPerSpace * car.extent.rows);
  Actor& actor =
      place(world, std::make_unique<Actor>(numbered("game34_car", car.carType)), position, {.tag = number});
  return physics.attach(actor, kParked, Box{size}, kBodywork);
}

b2Body* GameSence34::carAt(Vec2 point) {
  for (b2Body* body = physics.world().GetBodyList(); body; body = body->GetNext()) {
    const bool isCar = actorOf(*body) && body != exitBody;
    if (isCar && body->GetFixtureList()->TestPoint(physics.toMetres(point))) return body;
  }
  return nullptr;
}

// A second finger, or the ball of a small hand, does nothing while a car is held.
void GameSence34::onTouchBegan(const Touch& touch) {
  if (isOver() || !drag.isActive()) PhysicsScene::onTouchBegan(touch);
}

void GameSence34::onPlayTouchBegan(const Touch& touch) {
  b2Body* car = carAt(touch.location);
  if (!car) return;
  playEffect("game34_move.mp3");
  moveDirection = park.cars()[actorOf(*car)->tag()].axis();
  touchBeginPoint = touch.location;
  drag.begin(touch, *car);
}

void GameSence34::onPlayTouchMoved(const Touch& touch) {
  Touch alongTheCar = touch;
  alongTheCar.location = moveDirection == Axis::Upright ? Vec2(touchBeginPoint.x, touch.location.y)
                                                        : Vec2(touch.location.x, touchBeginPoint.y);
  drag.follow(alongTheCar);
}

void GameSence34::onPlayTouchEnded(const Touch& touch) {
  if (drag.belongsTo(touch)) drag.end().SetType(b2_staticBody);
}

// The one win: what the child sees the hero's car do, wherever the cars stand between spaces. This also
// wins in the second between the clock's 0 and the result panel.
void GameSence34::onPlayContact(const Contact& contact) {
  const auto involves = [&](const b2Body* body) {
    return contact.a.fixture->GetBody() == body || contact.b.fixture->GetBody() == body;
  };
  if (!involves(heroBody) || !involves(exitBody)) return;
  playEffect("ef_clear.mp3");
  winEvenAfterALoss();
}

LevelSelectValues GameSence34::levelSelect() {
  return {.slots = LevelSelectValues::twelve(),
          .iconScale = 0.95,
          .number = LevelSelectValues::Number{29, kBlack, {0, 8}},
          .dots = {percent(35, 15)}};
}

}  // namespace sprout
