/*
 * Tests the forest maze: the camera, the stones that turn patrols, walls, the hut and the
 * creatures that catch the hero. Apart from the count of kinds, each test lays out a small forest
 * in place of level 1, opens it and reads positions and velocities after some time. The fixture's
 * pointers belong to the forest opened last. Creatures are picked by index, in the order in which
 * the test lists them.
 */
#include <algorithm>
#include <set>

#include "action/maze_escape/game_sence11.h"
#include "support/app_test.h"
#include "support/placed_map.h"
#include "support/players/maze_player.h"

namespace sprout {
namespace {

class MazeEscape : public AppTest {
 protected:
  // The values start at 1 and go into the map as numbers, so their order must not change.
  enum Direction { kLeft = 1, kRight, kUp, kDown, kLeftUp };

  static PlacedMap::Object creature(int kind, int direction, int column, int row) {
    // Objects are placed in map units and not in cells, hence the factor of 40, the size of a
    // cell.
    return {"enemys", kind, direction, column * 40.0f, row * 40.0f};
  }
  // The hero starts in cell (1, 5).
  void openForest(std::vector<PlacedMap::Tile> tiles, std::vector<PlacedMap::Object> objects = {}) {
    tiles.push_back({"heros", 1, 1, 5});
    const PlacedMap map{
        12, 100, 40, {"backs", "walls", "heros", "turns", "exits"}, tiles, std::move(objects)};
    app.overrideAsset("game11_gate1.tmx", map.tmx());
    app.open("game11:1");
    hero = app.all<MazeHero>().at(0);
    enemies = app.all<Game11Enemy>();
  }
  GameState state() { return app.screen<GameSence11>().state(); }

  MazeHero* hero = nullptr;
  std::vector<Game11Enemy*> enemies;
};

TEST_F(MazeEscape, EveryKindOfCreatureLivesInSomeForest) {
  std::set<int> kinds;
  for (int level = 1; level <= 8; ++level) {
    app.open(numbered("game11:", level, ""));
    for (const Game11Enemy* each : app.all<Game11Enemy>()) kinds.insert(each->kind);
  }
  EXPECT_THAT(kinds, SizeIs(Game11Enemy::kKinds));
}

TEST_F(MazeEscape, TheCameraFollowsUpwardsAndStopsAtBothEnds) {
  openForest({{"turns", 29, 1, 8}, {"exits", 1, 1, 97}});
  EXPECT_THAT(app.centreOf(*hero), IsAt({57, 219.5}));
  app.press(mazeArrow(app, "up"));
  app.advance(10);
  // The stone in cell (1, 8) would send a patrol to the left, but the hero has passed over it and
  // kept its column.
  EXPECT_THAT(app.centreOf(*hero), IsAt({57, 400}));  // and the stone has not turned it
  EXPECT_THAT(mazeArrow(app, "up"), IsAt(percent(62.7, 5)));
  ASSERT_TRUE(app.advanceUntil([&] { return state() == GameState::Won; }, 40));
  // Near the top the view has stopped, so the hero rises above the centre, from 400 to 666.
  EXPECT_THAT(app.centreOf(*hero), IsWithin(1, Vec2(57, 666)));

  const Vec2 end = hero->position();
  app.press(mazeArrow(app, "down"));
  app.advance(1);
  EXPECT_THAT(hero->position(), IsWithin(1, end));
}

TEST_F(MazeEscape, EachStoneSendsAPatrolItsOwnWay) {
  // A patrol of kind 4 moves at 2, or at 1.5 each way on a diagonal. Stone 37 leaves its course to
  // the right as it was.
  const std::pair<int, Vec2> kCases[] = {{29, {-2, 0}},    {30, {2, 0}},      {31, {0, 2}},
                                         {32, {0, -2}},    {33, {-1.5, 1.5}}, {34, {-1.5, -1.5}},
                                         {35, {1.5, 1.5}}, {36, {1.5, -1.5}}, {37, {2, 0}}};
  for (const auto& [gid, velocity] : kCases) {
    openForest({{"turns", gid, 6, 20}}, {creature(4, kRight, 4, 20)});
    app.advance(1);
    EXPECT_THAT(enemies[0]->velocity(), IsAt(velocity)) << gid;
  }
}

TEST_F(MazeEscape, PatrolsPassEachOtherAndTurnBackAtWallsAndTheHut) {
  // The first two patrols share a row between a wall at column 2 and the hut at column 8. They
  // cross without a bump, and then each turns at the far end.
  openForest({{"walls", 1, 2, 20}, {"exits", 1, 8, 20}, {"walls", 1, 4, 32}, {"walls", 1, 4, 33}},
             {creature(4, kRight, 4, 20), creature(5, kLeft, 6, 20), creature(3, kLeftUp, 7, 30)});
  app.advance(1);
  EXPECT_GT(enemies[0]->position().x, enemies[1]->position().x + 60);
  app.advance(1.5);
  EXPECT_THAT(enemies[0]->velocity(), IsAt({-2, 0}));
  EXPECT_THAT(enemies[1]->velocity(), IsAt({2.5, 0}));
  // It set out to the left and up, and the wall reversed both parts of its velocity.
  EXPECT_THAT(enemies[2]->velocity(), IsAt({1.125, -1.125}));
}

TEST_F(MazeEscape, ABurrStandsStillEvenOnAStoneAndCatchesTheHeroOnce) {
  openForest({{"turns", 31, 3, 5}},
             {creature(1, kLeft, 3, 5), creature(0, kUp, 5, 9), creature(8, kUp, 7, 9)});
  // Kinds 0 and 8 make no creature, so only the burr is left of the three objects.
  ASSERT_THAT(enemies, SizeIs(1));
  app.advance(1);
  EXPECT_THAT(enemies[0]->position(), IsAt({139.95, 219.95}));
  app.press(mazeArrow(app, "right"));
  app.advance(2);
  EXPECT_EQ(state(), GameState::Lost);
  EXPECT_FALSE(hero->isVisible());
  // The hero would go on touching the burr after the catch, so a single sound shows that it counts
  // once.
  EXPECT_EQ(std::ranges::count(app.takeSounds(), "ef_die.mp3"), 1);
}

}  // namespace
}  // namespace sprout
