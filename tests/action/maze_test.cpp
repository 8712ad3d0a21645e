// What holds for both mazes.
#include "frame/game_scene.h"
#include "support/app_test.h"
#include "support/players/maze_player.h"

namespace sprout {
namespace {

class EveryMaze : public AppTest, public testing::WithParamInterface<int> {
 protected:
  // The corners of the area that something covers.
  struct Round {
    Vec2 low, high;
  };

  // Follows the patrols for the given time, frame by frame, and gives back one box for each in the
  // same order. The app has really advanced by that time afterwards, so two calls look at two
  // successive stretches.
  std::vector<Round> watch(const std::vector<Actor*>& patrols, double seconds) {
    std::vector<Round> rounds;
    // Both corners begin at the patrol's present place, so a patrol that never moves ends with low
    // equal to high.
    for (const Actor* patrol : patrols) rounds.push_back({patrol->position(), patrol->position()});
    for (double time = 0; time < seconds; time += Driver::kFrame, app.advance()) {
      for (size_t i = 0; i < patrols.size(); ++i) {
        auto& [low, high] = rounds[i];
        const Vec2 at = patrols[i]->position();
        low = {std::min(low.x, at.x), std::min(low.y, at.y)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y)};
      }
    }
    return rounds;
  }

  const Game& game = gameNumbered(GetParam());
};

TEST_P(EveryMaze, IsWonByTouches) {
  for (int level = 1; level <= game.count; ++level) {
    SCOPED_TRACE(level);
    MazePlayer player(app, game.number, level);
    EXPECT_GT(player.seconds(), 0) << "there is no safe walk";
    player.walk();
    app.advance(1);
    EXPECT_THAT(app.takeSounds(), Contains("ef_win.mp3"));
    EXPECT_EQ(app.stored(game.storeKey()), level);
  }
}

// A patrol that sticks to a wall or strays from its round could close a way for good.
TEST_P(EveryMaze, HasASafeStartAndPatrolsThatKeepToTheirRounds) {
  for (int level = 1; level <= game.count; ++level) {
    SCOPED_TRACE(level);
    app.open(numbered(game.asset(":"), level, ""));
    std::vector<Actor*> patrols = app.all<Actor>();
    // Whatever stands still at the start, such as the hero before a touch, is left out. Its box
    // would have no size and fail the last check of the loop below.
    std::erase_if(patrols, [](Actor* actor) { return actor->velocity() == Vec2(); });
    const std::vector<Round> early = watch(patrols, 40);
    // The second watch begins 160 seconds after the first, which gives a slow drift time to show.
    app.advance(120);
    const std::vector<Round> late = watch(patrols, 40);
    for (size_t i = 0; i < patrols.size(); ++i) {
      EXPECT_THAT(late[i].low, IsWithin(10, early[i].low));
      EXPECT_THAT(late[i].high, IsWithin(10, early[i].high));
      // A patrol stuck in one spot has corners that nearly coincide, so they must lie more than 40
      // apart.
      EXPECT_THAT(late[i].high, Not(IsWithin(40, late[i].low)));
    }
    EXPECT_EQ(app.screen<GameScene>().state(), GameState::Playing);
  }
}

INSTANTIATE_TEST_SUITE_P(Both, EveryMaze, testing::Values(11, 12), testing::PrintToStringParamName());

class MazeArrows : public AppTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    app.open(numbered("game", GetParam(), ":1"));
    hero = app.all<MazeHero>().at(0);
  }
  Vec2 arrow(const std::string& way) { return mazeArrow(app, way); }
  Vec2 course() {
    app.advance(0.05);
    // The hero's speed is 2.2 in game 11 and 3.5 in game 12. Dividing by it gives the same unit
    // vector for both, so {3.5, 0} in game 12 becomes {1, 0}.
    return hero->velocity() / (GetParam() == 11 ? 2.2f : 3.5f);
  }

  MazeHero* hero = nullptr;
};

TEST_P(MazeArrows, StopTheHeroOnlyWhenReleasedOnTheArrowInForce) {
  app.press(arrow("right"));
  EXPECT_TRUE(app.heard("ef_gamebtn.mp3"));
  EXPECT_THAT(course(), IsAt({1, 0}));
  app.release(kCanvas.centre());
  EXPECT_THAT(course(), IsAt({1, 0}));

  app.press(arrow("left"), 1);
  EXPECT_THAT(course(), IsAt({-1, 0}));
  app.press(arrow("up"), 2);
  // The second finger's arrow is in force by now, so lifting the first one from its own arrow
  // changes nothing.
  app.release(arrow("left"), 1);
  EXPECT_THAT(course(), IsAt({0, 1}));
  app.release(arrow("up"), 2);
  EXPECT_THAT(course(), IsAt({0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Both, MazeArrows, testing::Values(11, 12), testing::PrintToStringParamName());

}  // namespace
}  // namespace sprout
