/*
 * Sets up a box of walls, sliding bars and bouncing balls, and ends the level as won when the
 * balls are sorted. `build` puts up the border and the counters, then fills `sorting` and the
 * scene from the same level table. In play, a drag slides the bars and notes that the child has
 * played, while each step reports the balls' places to `sorting` and every tenth one tests for the
 * win. Once in ten seconds, sluggish balls get a kick so that they do not bounce in place.
 */
#include "puzzles/ball_sorting/game_sence35.h"

#include "common/level_select_values.h"

namespace sprout {
namespace {

using namespace ball_sorting;

enum Depth { kAreaDepth, kBallDepth, kWallDepth };

// The upper lid is centred at 81 percent, below the counters that `build` places at 87.
constexpr Wall kBorder[] = {{WallType::Side, {0, 36}},
                            {WallType::Side, {100, 36}},
                            {WallType::Lid, {50, 0}},
                            {WallType::Lid, {50, 81}}};

constexpr float kBallRadius = 20;
constexpr int kBallGroup = -1;  // balls pass through each other
constexpr int kTicksPerSortTest = 10;

// A bar whose centre is beyond these only slides back.
constexpr Vec2 kLowestBar = percent(-50, -50);
constexpr Vec2 kHighestBar = percent(150, 130);

// In metres a second, along one axis.
constexpr int kSlowestStart = 4;
constexpr int kFastestStart = 8;
constexpr float kSluggish = 2;
constexpr float kKick = 5;
constexpr int kSecondsPerKick = 10;

// Size and sign are drawn apart for each axis, so neither part is ever below 4 in size and no ball
// starts straight along an axis. Sizes 5 and 7 with signs -1 and 1 give (-5, 7).
Vec2 startVelocity() {
  const auto speed = [] { return range_random(kSlowestStart, kFastestStart); };
  const auto sign = [] { return range_random(0, 1) == 0 ? -1 : 1; };
  const int x = speed(), y = speed();
  const int signX = sign(), signY = sign();
  return {x * signX, y * signY};
}

// A ball that bounces almost straight to and fro might never come to a gap.
Vec2 kicked(Vec2 velocity) {
  // Only the first slow part is kicked, x before y, and in the direction it already has, so that
  // the kick cannot cancel it: (0.5, 6) becomes (5.5, 6), and (-1, 1) becomes (-6, 1). A part of
  // exactly 0 goes to the positive side.
  for (float* part : {&velocity.x, &velocity.y}) {
    if (std::abs(*part) >= kSluggish) continue;
    *part += *part >= 0 ? kKick : -kKick;
    break;
  }
  return velocity;
}

// Which ways the bars may slide.
struct Permissions {
  // One bar beyond a limit bars that direction for all bars of its type. A horizontal bar centred
  // at -51 percent forbids sliding left, while sliding right stays allowed and brings it back.
  explicit Permissions(const std::vector<GameSence35::MoveWall>& bars) {
    for (const auto& [actor, type] : bars) {
      const Vec2 at = actor->position();
      if (type == BarType::Horizontal) {
        canMoveLeft &= at.x >= kLowestBar.x;
        canMoveRight &= at.x <= kHighestBar.x;
      } else {
        canMoveDown &= at.y >= kLowestBar.y;
        canMoveUp &= at.y <= kHighestBar.y;
      }
    }
  }

  // A part of 0 passes whatever the flags say, so a horizontal step is judged by left and right
  // alone.
  bool allow(Vec2 step) const {
    return (step.x >= 0 || canMoveLeft) && (step.x <= 0 || canMoveRight) && (step.y >= 0 || canMoveDown) &&
           (step.y <= 0 || canMoveUp);
  }

  bool canMoveLeft = true, canMoveRight = true, canMoveUp = true, canMoveDown = true;
};

}  // namespace

GameSence35::GameSence35(int id) : PhysicsScene({.game = 35}, {.ptm = 30, .step = 0.03}, id) {}

bool GameSence35::build() {
  addBackdrop("game35_gamebg.png");
  addTopBar(percent(50, 91), {1, 1.07});
  addTimeBar();
  addLevelCounter(percent(25, 87));
  addSecondsCounter(percent(62, 87));
  addBackButton(percent(90, 87));
  for (const Wall& wall : kBorder) addWall(wall);
  initGateInfo(id);
  return true;
}

void GameSence35::initGateInfo(int level) {
  const Level& table = ball_sorting::level(level);
  // `Sorting` numbers the balls in the order of the table, and the loop below appends their
  // sprites in that order. `onPlayStep` relies on this to use one index for both.
  sorting = Sorting(table);
  makeWallSence(table.layout);
  for (const Ball& ball : table.balls) addBall(ball);
}

void GameSence35::makeWallSence(int layout) {
  const auto& [areas, walls, bars] = ball_sorting::layout(layout);
  for (const Area& area : areas) addColorBg(area);
  for (const Wall& wall : walls) addWall(wall);
  for (const Bar& bar : bars) addMoveWall(bar);
}

void GameSence35::addColorBg(const Area& area) {
  const int colour = static_cast<int>(area.colour);
  areaSprites.push_back(&addSprite(world, numbered("game35_color_", colour), placeOf(area),
                                   {.scale = area.share, .z = kAreaDepth}));
}

void GameSence35::addWall(const Wall& wall) {
  addSolid(numbered("game35_wall_", static_cast<int>(wall.type)), placeOf(wall), sizeOf(wall.type));
}

void GameSence35::addMoveWall(const Bar& bar) {
  const std::string image = numbered("game35_movewall_", static_cast<int>(bar.type));
  moveWalls.push_back({&addSolid(image, placeOf(bar), sizeOf(bar.type)), bar.type});
}

Actor& GameSence35::addSolid(const std::string& image, Vec2 position, Size size) {
  Actor& actor = place(world, std::make_unique<Actor>(image), position, {.z = kWallDepth});
  // Without friction a ball keeps its speed along the wall.
  physics.attach(actor, {}, Box{size}, {.density = 1, .friction = 0});
  return actor;
}

void GameSence35::addBall(const Ball& ball) {
  const int colour = static_cast<int>(ball.colour);
  Actor& actor = place(world, std::make_unique<Actor>(numbered("game35_ball_", colour)), placeOf(ball),
                       {.scale = uniform(1), .z = kBallDepth});
  // Box2D takes the larger restitution of the two shapes in a contact, so the 1 here is enough for
  // a full bounce off walls that set none.
  b2Body& body = physics.attach(actor, {.type = b2_dynamicBody, .bullet = true}, Circle{kBallRadius},
                                {.group = kBallGroup, .density = 1, .friction = 0, .restitution = 1});
  body.GetFixtureList()->SetRestitutionThreshold(0);  // or a grazing ball ends up sliding along the wall
  actor.setVelocity(startVelocity());
  ballSprites.push_back(&actor);
}

// Each finger counts from its own last point, so that a second one does not make the bars jump.
void GameSence35::onPlayTouchMoved(const Touch& touch) {
  // Judged once from where the bars stand before the drag, so that moving one bar does not change
  // the answer for the next.
  const Permissions permissions(moveWalls);
  const Vec2 moved = touch.location - touch.previous;
  for (const auto& [actor, type] : moveWalls) {
    const Vec2 step = type == BarType::Horizontal ? Vec2(moved.x, 0) : Vec2(0, moved.y);
    if (!permissions.allow(step)) return;
    physics.teleport(*actor, actor->position() + step);
    // A drag straight up gives a horizontal bar a step of zero, which does not count as having
    // played.
    hasMovedABar |= step != Vec2();
  }
}

void GameSence35::onPlayStep() {
  for (int ball = 0; ball < std::ssize(ballSprites); ++ball) {
    sorting.moveBall(ball, ballSprites[ball]->position());
  }
  // The count goes up on every step, as it stands before the `||`; only steps 10, 20, 30 and so on
  // test the balls. Balls that are sorted only from step 12 to step 18 go unnoticed.
  if (++tickCount % kTicksPerSortTest != 0 || !sorting.isSorted()) return;
  if (!hasMovedABar) return;  // the balls came home by themselves
  playEffect("ef_clear.mp3");
  decide(GameState::Won);
}

void GameSence35::onSecond() {
  PhysicsScene::onSecond();
  // 0 is also a multiple of 10, so it needs a test of its own: the kicks come at 30, 20 and 10
  // seconds left, but not at the end.
  if (remainingSeconds == 0 || remainingSeconds % kSecondsPerKick != 0) return;
  for (Actor* ball : ballSprites) ball->setVelocity(kicked(ball->velocity()));
}

LevelSelectValues GameSence35::levelSelect() {
  return {.slots = LevelSelectValues::nine(),
          .iconScale = 0.95,
          .number = LevelSelectValues::Number{27, kBlack, {-1, 6}},
          .dots = {percent(20, 15)}};
}

}  // namespace sprout
