/*
 * Plays the one-screen maze on small gardens built tile by tile, to check walls, creatures, shots
 * and the ways out. Each test places its tiles with openGarden, which swaps them in for the first
 * level's map and opens that level. After that it steers with the arrows, lets time pass and reads
 * the scene's state or the actors. Pointers to actors hold only for the garden opened last.
 */
#include "action/one_screen_maze/game_sence12.h"
#include "support/app_test.h"
#include "support/placed_map.h"
#include "support/players/maze_player.h"

namespace sprout {
namespace {

class OneScreenMaze : public AppTest {
 protected:
  // Tile numbers count together with their layer: 12 is a wall in "walls", but makes no creature
  // in "enemys".
  enum Gid { kExit = 1, kCactusLeft = 4, kFrogLeft = 6, kHedgehogRight = 9, kLadybirdUp = 11, kWall = 12 };

  // The hero starts on cells 3 and 4 of rows 40 and 41.
  void openGarden(std::vector<PlacedMap::Tile> tiles) {
    // The map has to be replaced before the level opens, since opening is what reads it.
    app.overrideAsset("game12_gate1.tmx",
                      PlacedMap{32, 53, 15, {"walls", "enemys", "exits"}, std::move(tiles)}.tmx());
    app.open("game12:1");
  }
  GameState state() { return app.screen<GameSence12>().state(); }
  bool isFlying() { return !app.all<Game12EnemyButtle>().empty(); }
};

TEST_F(OneScreenMaze, IsLeftOverAnyEdgeButTheTopAndNotByTouchingTheSign) {
  for (const std::string way : {"left", "right", "down", "up"}) {
    openGarden({{"exits", kExit, 6, 40}});
    // Cells are 15 wide and counted from 0, so columns 3 and 4 span 45 to 75 and rows 40 and 41
    // span 600 to 630, with their middle near {60, 615}.
    EXPECT_THAT(app.all<MazeHero>().at(0)->position(), IsAt({59.96, 614.96}));
    app.press(mazeArrow(app, way));
    // On the way right the sign in column 6 lies in the hero's path, and the level must still go
    // on there.
    app.advance(1);
    EXPECT_EQ(state(), GameState::Playing) << way;
    app.advance(12);
    EXPECT_EQ(state(), way == "up" ? GameState::Playing : GameState::Won) << way;
  }
}

TEST_F(OneScreenMaze, WallsStopTheHeroAndACreatureCatchesIt) {
  openGarden({{"walls", kWall, 1, 40},
              {"walls", kWall, 1, 41},
              {"enemys", kCactusLeft, 8, 40},
              {"enemys", 3, 20, 20},
              {"enemys", 12, 20, 30}});
  // Numbers 3 and 12 stand for no creature, so the cactus is the only one made.
  ASSERT_THAT(app.all<Game12Enemy>(), SizeIs(1));
  const MazeHero& hero = *app.all<MazeHero>().at(0);
  app.press(mazeArrow(app, "left"));
  app.advance(2);
  // The wall in column 1 ends at 30, and the hero's middle stops 12 short of it.
  EXPECT_NEAR(hero.position().x, 42, 0.5);
  app.press(mazeArrow(app, "right"));
  ASSERT_TRUE(app.advanceUntil([&] { return state() == GameState::Lost; }, 2));
  EXPECT_TRUE(app.heard("ef_die.mp3") && app.shows("fog_1.png") && !hero.isVisible());
  EXPECT_THAT(app.all<Game12Enemy>()[0]->position(), IsAt({134.4, 614.4}));
}

TEST_F(OneScreenMaze, AWalkerTurnsOnceAtAWallUnlessItHasOnlyJustSetOff) {
  openGarden({{"enemys", kHedgehogRight, 10, 10},
              {"walls", kWall, 15, 10},
              {"walls", kWall, 15, 11},
              {"enemys", kLadybirdUp, 20, 10},
              {"walls", kWall, 20, 12}});
  app.advance(2.5);
  const auto walkers = app.all<Game12Enemy>();
  // A second turn would have made this speed positive again.
  EXPECT_THAT(walkers[0]->velocity(), IsAt({-2.5, 0}));
  EXPECT_THAT(walkers[0]->image(), HasSubstr("enemy3_left"));
  // The ladybird fills rows 10 and 11 and so touches the wall in row 12 from the start, yet it
  // keeps its heading.
  EXPECT_EQ(walkers[1]->direction, Heading::Up);
}

TEST_F(OneScreenMaze, AFrogSpitsEvery180TicksThroughCreaturesAndUpToAWall) {
  openGarden({{"enemys", kFrogLeft, 20, 10}, {"enemys", kCactusLeft, 15, 10}, {"walls", kWall, 10, 11}});
  ASSERT_TRUE(app.advanceUntil([&] { return isFlying(); }, 6));
  const Duration firstShot = director().time();
  const Game12EnemyButtle& drop = *app.all<Game12EnemyButtle>()[0];
  EXPECT_THAT(drop.position(), IsAt({292.18, 166.17}));
  EXPECT_THAT(drop.velocity(), IsAt({-6, 0}));
  EXPECT_NEAR(drop.rotation(), -90, 0.01);

  // The first drop has to be gone before the next wait, which would otherwise end at once on that
  // same drop.
  ASSERT_TRUE(app.advanceUntil([&] { return !isFlying(); }, 2));
  // The wall's right side is at 165, so the drop has passed the cactus in column 15 and burst at
  // the wall.
  EXPECT_THAT(app.sprite("fog_1.png").position(), IsWithin(6, Vec2(168, 166)));
  ASSERT_TRUE(app.advanceUntil([&] { return isFlying(); }, 6));
  // At 0.03 seconds a tick, 180 ticks make 5.4 seconds.
  EXPECT_EQ(director().time() - firstShot, fromSeconds(5.4));
}

TEST_F(OneScreenMaze, ADropCatchesTheHeroAndIsGone) {
  openGarden({{"enemys", kFrogLeft, 12, 40}});
  ASSERT_TRUE(app.advanceUntil([&] { return state() == GameState::Lost; }, 7));
  EXPECT_FALSE(isFlying());
}

}  // namespace
}  // namespace sprout
