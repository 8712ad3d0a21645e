#include <random>

#include "action/left_alone.h"
#include "support/app_test.h"
#include "support/players/ball_sorter.h"

namespace sprout {
namespace {

constexpr int kLevels = 63;

using ball_sorting::Sorting;
using enum ball_sorting::Colour;

TEST(BallSortingRules, EveryBallMustLieInAnAreaOfItsColourAndCountsOnceOnAnEdge) {
  // Two red areas side by side above a blue one.
  Sorting sorting({{Red, {25, 75}, {0.5, 0.5}}, {Red, {75, 75}, {0.5, 0.5}}, {Blue, {50, 25}, {1, 0.5}}},
                  {{Red, {50, 75}}, {Blue, {25, 75}}});
  const struct {
    int ball;
    Vec2 to;
    bool isHome, isSorted;
  } kMoves[] = {
      {0, percent(50, 75), true, false},   // on the edge between the red areas, the blue ball among them
      {1, percent(50, 25), true, true},    // the blue ball home
      {0, percent(50, 50), true, true},    // where red meets blue
      {0, percent(50, 49), false, false},  // in the blue area
      {0, percent(99, 99), true, true},    // back
      {1, percent(0, 0), true, true},      // in the blue area's corner
      {1, percent(0, -1), false, false},   // just outside
  };
  for (const auto& [ball, to, isHome, isSorted] : kMoves) {
    sorting.moveBall(ball, to);
    EXPECT_EQ(sorting.isHome(ball), isHome) << ball << " to " << to.x << ", " << to.y;
    EXPECT_EQ(sorting.isSorted(), isSorted) << ball << " to " << to.x << ", " << to.y;
  }
}

TEST(BallSortingRules, EveryLevelStartsWithEachBallAwayAndIsSortedOnceEachIsBroughtHome) {
  for (int level = 1; level <= kLevels; ++level) {
    SCOPED_TRACE(level);
    const ball_sorting::Level& table = ball_sorting::level(level);
    const std::vector<ball_sorting::Area>& areas = ball_sorting::layout(table.layout).areas;
    Sorting sorting(table);
    for (int ball = 0; ball < std::ssize(table.balls); ++ball) EXPECT_FALSE(sorting.isHome(ball));
    for (int ball = 0; ball < std::ssize(table.balls); ++ball) {
      EXPECT_FALSE(sorting.isSorted());
      const auto home = std::ranges::find(areas, table.balls[ball].colour, &ball_sorting::Area::colour);
      ASSERT_NE(home, areas.end());
      const Vec2 inside =
          Vec2(kCanvas.width * home->share.x, kCanvas.height * home->share.y) / 2 - Vec2(1, 1);
      sorting.moveBall(ball, placeOf(*home) + inside);  // near its top right corner
      EXPECT_TRUE(sorting.isHome(ball));
    }
    EXPECT_TRUE(sorting.isSorted());
  }
}

class BallSorting : public AppTest {
 protected:
  void open(int level) { app.open(numbered("game35:", level, "")); }
  GameSence35& scene() const { return app.screen<GameSence35>(); }
  Vec2 bar(int index) const { return scene().bars().at(index).actor->position(); }

  void swipe(Vec2 offset) {
    const Vec2 from = Vec2(240, 320) - offset / 2;
    app.press(from);
    app.moveTo(from + offset);
    app.release(from + offset);
  }

  void expectBuiltFromTable(int level) {
    const auto& [layout, balls] = ball_sorting::level(level);
    const auto& [areas, walls, bars] = ball_sorting::layout(layout);
    EXPECT_THAT(scene().areas(), SizeIs(areas.size()));
    EXPECT_THAT(app.all<Actor>(), SizeIs(4 + walls.size() + bars.size() + balls.size()));
    for (size_t i = 0; i < balls.size(); ++i) {
      const Actor& ball = *scene().balls().at(i);
      EXPECT_EQ(ball.image(), numbered("game35_ball_", static_cast<int>(balls[i].colour)));
      EXPECT_THAT(ball.position(), IsWithin(11, percent(balls[i].percent.x, balls[i].percent.y)));
      for (const float speed : {ball.velocity().x, ball.velocity().y}) EXPECT_NEAR(std::abs(speed), 6, 2.01);
    }
  }
};

TEST_F(BallSorting, EveryLevelIsBuiltFromItsTableAndCanBeWon) {
  for (int level = 1; level <= kLevels; ++level) {
    SCOPED_TRACE(level);
    open(level);
    expectBuiltFromTable(level);
    app.takeSounds();
    ASSERT_EQ(BallSorter(app).play(600), GameState::Won);
    EXPECT_TRUE(app.heard("ef_clear.mp3"));
    for (const Actor* ball : scene().balls()) {
      const std::vector<Sprite*> homes = app.sprites(numbered("game35_color_", colourOf(*ball)));
      EXPECT_TRUE(std::ranges::any_of(homes, [&](Sprite* home) { return home->contains(ball->position()); }));
    }
    app.advance(1);
    EXPECT_EQ(app.stored("finishGateId_game35"), level);
  }
}

// The balls pass the gaps by themselves, and come home together now and then. A test a seed, so that
// they run side by side.
class BallSortingLeftAlone : public BallSorting, public testing::WithParamInterface<unsigned> {};

INSTANTIATE_TEST_SUITE_P(TenSeeds, BallSortingLeftAlone, testing::Range(1u, 11u),
                         testing::PrintToStringParamName());

TEST_P(BallSortingLeftAlone, NoLevelIsWonByWatching) {
  constexpr double kWatchedSeconds = 120;
  app.seed = GetParam();
  for (int level = 1; level <= kLevels; ++level) {
    open(level);
    EXPECT_TRUE(isStillPlayedWhenLeftAlone(app, kWatchedSeconds))
        << "level " << level << ", seed " << app.seed;
  }
}

TEST_F(BallSorting, NoBallLeavesTheBoxHoweverWildlyTheBarsAreSwung) {
  constexpr Rect kInside{7.5, 7.5, 465, 633};
  std::mt19937 random(1);
  const auto offset = [&](int most) { return static_cast<int>(random() % (2 * most + 1)) - most; };
  for (int level = 1; level <= kLevels; ++level) {
    open(level);
    for (int frame = 0; frame < 400; ++frame) {
      const int most = frame % 20 == 0 ? 400 : 30;
      swipe(Vec2{offset(most), offset(most)});
      app.advance();
      for (const Actor* ball : scene().balls()) {
        ASSERT_TRUE(kInside.contains(ball->position())) << "level " << level << ", frame " << frame;
      }
    }
  }
}

TEST_F(BallSorting, BarsSlideAlongTheirLengthUntilTheyHavePassedALimit) {
  open(14);
  constexpr int kLeft = 0, kRight = 1, kLower = 3;
  const struct {
    Vec2 swipe;
    float x, y;  // of the left and of the lower bar, afterwards
  } steps[] = {
      {{30, -20}, -18, -68},    {{-230, 0}, -248, -68},  // passes the left limit
      {{-10, 50}, -248, -68},                            // blocked sideways: nothing moves
      {{10, 220}, -238, 152},                            // passes the upper limit
      {{20, 10}, -218, 152},                             // blocked upwards: the others still move
      {{380, -560}, 162, -408},                          // passes the right and the lower limit
      {{1, 0}, 162, -408},                               // blocked
      {{0, -1}, 162, -408},                              // blocked
      {{-5, 5}, 157, -403},                              // and back
  };
  for (const auto& step : steps) {
    swipe(step.swipe);
    EXPECT_THAT(bar(kLeft), IsAt({step.x, 324}));
    EXPECT_THAT(bar(kRight), IsAt({step.x + 576, 324}));
    EXPECT_THAT(bar(kLower), IsAt({240, step.y}));
  }
}

TEST_F(BallSorting, ASecondFingerDoesNotMakeTheBarsJump) {
  open(1);
  const Vec2 before = bar(0);
  app.press({100, 200});
  app.press({400, 500}, 1);
  app.moveTo({110, 200});
  EXPECT_THAT(bar(0), IsAt(before + Vec2(10, 0)));
}

// For a second the level comes in over its level select, and takes no touches yet.
TEST_F(BallSorting, ASlowDragThatBeganAsTheLevelCameInMovesTheBarsOnceItIsIn) {
  app.open("game35");
  app.settle();
  app.tap(app.label("1"));
  const Vec2 start(150, 200), meanwhile(180, 200), end(280, 200);
  app.press(start);
  app.slide(start, meanwhile, 0.3);
  const Vec2 before = bar(0);
  app.settle();
  app.slide(meanwhile, end, 0.5);  // 5 px a frame
  EXPECT_THAT(bar(0), IsAt(before + (end - meanwhile)));
}

TEST_F(BallSorting, EveryTenSecondsASluggishBallIsKickedAlongOneAxis) {
  const std::pair<Vec2, Vec2> cases[] = {
      {{1, 1}, {6, 1}}, {{-1.5, 4}, {6.5, 4}}, {{3, -0.5}, {3, 5.5}}, {{2.5, 2.5}, {2.5, 2.5}}};
  for (const auto& [before, speedsAfter] : cases) {
    open(63);
    swipe({-192, 0});  // the gaps go to the other side, where the ball cannot hit their ends
    Actor& ball = *scene().balls()[0];
    const auto speeds = [&] { return Vec2(std::abs(ball.velocity().x), std::abs(ball.velocity().y)); };
    ball.setVelocity(before);  // as a glancing blow on the end of a bar can leave it
    ASSERT_TRUE(app.advanceUntil([&] { return app.showsText("591"); }, 10));
    app.advance(0.95);
    ASSERT_THAT(speeds(), IsAt({std::abs(before.x), std::abs(before.y)}));
    app.advance(0.05);
    EXPECT_THAT(speeds(), IsAt(speedsAfter));
  }
}

}  // namespace
}  // namespace sprout
