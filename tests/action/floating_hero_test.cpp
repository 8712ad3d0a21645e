/*
 * Plays the flying game, in which each tap on an arrow gives the hero one push, and stars are
 * gathered on the way home. The levels are flown by an automatic player, and single rules run on
 * maps drawn as rows of text that replace the map of level 1. Opening such a map lets the hero
 * land and clears the sounds, so velocities start from rest and only later sounds are seen. Each
 * start opens a new level and fetches the hero again, since the old one goes with its scene.
 */
#include <set>

#include "action/floating_hero/game_sence2.h"
#include "action/left_alone.h"
#include "action/sketched_map.h"
#include "support/app_test.h"
#include "support/players/flyer.h"

namespace sprout {
namespace {

const std::string kFloor(80, '#');

// Each character stands for a tile of a layer, and each cell is 25 wide. The question mark is a
// tile that no enemy has, for the test of unknown ones.
const SketchedMap kSketch{25,
                          {{'#', {"roads", 5}},
                           {'x', {"roads", 4}},
                           {'H', {"heros", 8}},
                           {'*', {"stars", 9}},
                           {'E', {"exits", 10}},
                           {'b', {"enemys", 6}},
                           {'c', {"enemys", 7}},
                           {'B', {"enemys", 11}},
                           {'C', {"enemys", 12}},
                           {'?', {"enemys", 8}}}};

class FloatingHero : public AppTest {
 protected:
  // Opens a map of these rows, and lets the hero land. Without a home of its own it gets one far above.
  void start(std::vector<std::string> rows) {
    if (std::ranges::none_of(rows, [](const std::string& row) { return row.find('E') != row.npos; })) {
      // A level without a home is left at once. The new rows go on top, so heights measured from
      // the floor do not change.
      rows.insert(rows.begin(), 40, "");
      rows[0] = "E";
    }
    app.overrideAsset("game2_gate1.tmx", kSketch.tmx(rows));
    app.open("game2:1");
    hero = app.all<Game2Hero>().at(0);
    app.advance(0.5);
    app.takeSounds();
  }
  void push(Vec2 arrow, int times = 1) {
    while (times-- > 0) app.tap(arrow);
  }
  // The stars are the last label, and the one at index 1 is the clock.
  std::string starsShown() { return app.labelTexts().back(); }

  Game2Hero* hero = nullptr;
};

TEST_F(FloatingHero, EveryLevelStartsSafelyAndIsWonByTouchesWithThreeStars) {
  std::set<std::pair<int, Heading>> enemies;
  for (int level = 1; level <= 15; ++level) {
    SCOPED_TRACE(level);
    app.open(numbered("game2:", level, ""));
    for (const Game2Enemy* each : app.all<Game2Enemy>()) enemies.insert({each->kind.number, each->facing});
    EXPECT_TRUE(isStillPlayedWhenLeftAlone(app));
    Flyer flyer(app);
    EXPECT_TRUE(flyer.isShutIn());
    ASSERT_THAT(flyer.stars(), SizeIs(3));
    // The steps stop at the first that fails, and the message then shows where the hero ended.
    EXPECT_TRUE(flyer.takeNearestStar() && flyer.takeNearestStar() && flyer.takeNearestStar() &&
                flyer.flyHome())
        << "ended at " << testing::PrintToString(flyer.hero().position());
    app.advance(3);
    EXPECT_TRUE(app.shows("resultbg_success.png"));
    // Level 15 has no next level to offer.
    EXPECT_EQ(app.shows("btn_start.png"), level < 15);
    EXPECT_EQ(app.stored(numbered("game2_gate_star_", level, "")), 3);
  }
  // Two kinds times two sides make four pairs, gathered over all levels.
  EXPECT_THAT(enemies, SizeIs(4)) << "both kinds, facing either way";
}

// Flying straight up from the start leaves the home more than a push or two away: the way there leads past
// the stars and the enemies.
TEST_F(FloatingHero, NoLevelIsWonByFlyingStraightUp) {
  constexpr float kBeside = 200;
  for (int level = 1; level <= 15; ++level) {
    SCOPED_TRACE(level);
    app.open(numbered("game2:", level, ""));
    const Game2Hero& hero = *app.all<Game2Hero>().at(0);
    for (int tap = 0; tap < 30; ++tap) {
      app.tap(Flyer::kUp);
      app.advance(0.4);
    }
    EXPECT_FALSE(app.heard("ef_win.mp3"));
    EXPECT_GT(distance(hero.position(), app.sprite("game2_home.png").position()), kBeside);
  }
}

TEST_F(FloatingHero, EachTapIsOnePushAndPushesAddUp) {
  start({"....H", kFloor});
  push(Flyer::kRight, 3);
  push(Flyer::kLeft);
  push(Flyer::kUp, 2);
  push(Flyer::kDown);
  // A push sideways or down changes the speed by 1 and one up by 7: across 3 - 1 = 2, upwards 2 *
  // 7 - 1 = 13. No time passes between the taps, so gravity takes nothing off.
  EXPECT_THAT(hero->velocity(), IsAt({2, 13}));

  start({"....H", kFloor});
  const float ground = hero->position().y;
  app.press(Flyer::kUp);
  // Gravity takes 10 a second, so a push of 7 reaches its highest point after 0.7 seconds.
  app.advance(0.7);
  EXPECT_NEAR(hero->position().y - ground, 59, 1);
  app.advance(1);
  EXPECT_NEAR(hero->position().y, ground, 0.5) << "holding adds nothing";
}

TEST_F(FloatingHero, TheHeroSlidesAlongFloorsAndWallsWithoutSnagging) {
  for (int pushes = 1; pushes <= 10; ++pushes) {
    SCOPED_TRACE(pushes);
    start({"H", kFloor});
    push(Flyer::kRight, pushes);
    for (int hop = 0; hop < 3; ++hop) {
      app.advance(2);
      push(Flyer::kDown, pushes);
    }
    // Sliding and landing must cost no sideways speed, and catching on a seam between two floor
    // tiles would show here.
    EXPECT_NEAR(hero->velocity().x, pushes, 0.01);

    std::vector<std::string> shaft(30, "....#");
    shaft.insert(shaft.end(), {"H...#", kFloor});
    start(shaft);
    push(Flyer::kUp, 3);
    for (int nudge = 0; nudge < 10; ++nudge) {
      push(Flyer::kRight, pushes);
      app.advance(0.15);
    }
    // Ten nudges of 0.15 seconds make 1.5 seconds, in which gravity takes 15 from the 21 of three
    // pushes. Rubbing against the wall must take nothing more.
    EXPECT_NEAR(hero->velocity().y, 21 - 15, 0.01);
    // The wall begins at 4 * 25 = 100, so the hero has not been pressed into it.
    EXPECT_LT(hero->position().x, 75);
  }
}

TEST_F(FloatingHero, DeadlyTilesAndEnemiesLoseTheLevelAndKeepNoStars) {
  for (const char danger : {'x', 'b', 'c'}) {
    SCOPED_TRACE(danger);
    // The star lies before the danger, so the hero holds one when it dies and the stored 0 shows
    // that it was not kept.
    start({std::string("H...*...") + danger, kFloor});
    push(Flyer::kRight, 4);
    ASSERT_TRUE(app.advanceUntil([&] { return !hero->isVisible(); }, 3));
    EXPECT_THAT(app.takeSounds(), testing::IsSupersetOf({"ef_eat.mp3", "ef_die.mp3"}));
    // A push after the death must do nothing, so the only new sound is that of the result.
    push(Flyer::kUp);
    app.advance(1);
    EXPECT_THAT(app.takeSounds(), ElementsAre("result_fail.mp3"));
    EXPECT_EQ(app.stored("game2_gate_star_1"), 0);
  }
}

TEST_F(FloatingHero, AnEnemysTileGivesItsKindAndSideAndAnUnknownOneMakesNothing) {
  start({"H.....b...c...?...B...C", kFloor});
  std::vector<std::string> pictures;
  for (const Game2Enemy* enemy : app.all<Game2Enemy>()) pictures.push_back(enemy->image());
  EXPECT_THAT(pictures, ElementsAre("game2_enemy1_left_3.png", "game2_enemy2_left_3.png",
                                    "game2_enemy1_right_3.png", "game2_enemy2_right_3.png"));
}

TEST_F(FloatingHero, TwoStarsTakenInOneStepAreBothCounted) {
  start({"......*", "H.....*", kFloor});
  push(Flyer::kRight, 2);
  // The wait ends as soon as the counter leaves 0, so it must show 2 at its first change.
  ASSERT_TRUE(app.advanceUntil([&] { return starsShown() != "0"; }, 3));
  EXPECT_EQ(starsShown(), "2");
  app.advance(2);
  EXPECT_EQ(starsShown(), "2");
  EXPECT_THAT(Flyer(app).stars(), IsEmpty());
}

TEST_F(FloatingHero, TheStoredStarsOnlyGoUp) {
  // Two stars are taken each time: they raise a best of 1 to 2, but leave a best of 3 as it is.
  for (const auto& [best, afterwards] : {std::pair{1, 2}, {3, 3}}) {
    app.store("game2_gate_star_1", best);
    start({"H....*..*..E", kFloor});
    push(Flyer::kRight, 4);
    app.advance(6);
    EXPECT_TRUE(app.shows("resultbg_success.png"));
    EXPECT_EQ(app.stored("game2_gate_star_1"), afterwards);
  }
}

TEST_F(FloatingHero, FlyingHomeStopsTheWorldTheClockAndTheArrows) {
  start({"H....E..x", kFloor});
  // Waiting for the clock to change aligns the test with its ticks. The 996.5 seconds that follow
  // bring it to 2, half a second before its next tick.
  app.advanceUntil([&] { return app.showsText("998"); }, 1);
  app.advance(996.5);
  push(Flyer::kRight, 3);
  ASSERT_TRUE(app.advanceUntil([&] { return app.heard("ef_win.mp3"); }, 2));
  app.takeSounds();
  push(Flyer::kUp);
  // The clock is about to run out and a deadly tile lies behind the home. If either still ran on,
  // the 2.7 seconds until the end would lose the level.
  app.advance(1.2);
  EXPECT_THAT(hero->position(), IsAt(app.sprite("game2_home.png").position()));
  EXPECT_EQ(app.labelTexts().at(1), "1");
  app.advance(1.5);
  EXPECT_THAT(app.takeSounds(), ElementsAre("result_success.mp3"));
}

TEST_F(FloatingHero, TheBackButtonWorksOnTheWayHome) {
  start({"H.E", kFloor});
  push(Flyer::kRight);
  app.advance(0.6);
  // The hero shrinks as it enters the home, which proves that the tap comes during that flight.
  ASSERT_LT(hero->scale().x, 1);
  app.tap("btn_fallback.png");
  EXPECT_TRUE(app.shows("game2_gatebg.png"));
}

TEST_F(FloatingHero, TheCameraFollowsBothWaysAndStopsAtTheWorldsEdge) {
  std::vector<std::string> rows = {std::string(40, '.') + "H", kFloor};
  // The added empty rows lie below the floor and lift the hero, so that the camera can centre it
  // in height too.
  rows.resize(30);
  start(rows);
  EXPECT_THAT(app.centreOf(*hero), IsAt(kCanvas.centre()));
  push(Flyer::kRight, 10);
  app.advance(3.5);
  // The world is 80 * 25 = 2000 wide and the canvas 480, so the view stops at 1520 and the hero
  // moves on towards the right of the screen.
  EXPECT_THAT(app.centreOf(*hero), IsAt({hero->position().x - 1520, 400}));
}

TEST_F(FloatingHero, AMapWithoutAHomeLeadsBackToTheLevels) {
  app.overrideAsset("game2_gate1.tmx", kSketch.tmx({"H", kFloor}));
  app.open("game2:1");
  app.advance(2);
  EXPECT_TRUE(app.shows("game2_gatebg.png"));
  EXPECT_THAT(app.takeProblems(), ElementsAre(HasSubstr("game2_gate1.tmx")));
}

}  // namespace
}  // namespace sprout
