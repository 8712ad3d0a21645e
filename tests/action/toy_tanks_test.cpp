/*
 * Drives the tank by touch through the twelve real levels and then on small maps that are laid out
 * around the hero's first cell. A test gives start its walls and enemies, which replace the first
 * level's map, and then presses joystick cells and the fire button. Results are read from the
 * three counters, the sounds and the pictures shown. Lives are kept in the app's store between
 * plays, so tests that depend on another number store it before they open the level.
 */
#include <set>

#include "action/left_alone.h"
#include "support/app_test.h"
#include "support/players/tank_player.h"
#include "support/sparse_map.h"

namespace sprout {
namespace {

using Tile = SparseMap::Tile;
using enum Heading;

// The hero starts in cell 3, 3. With cells of 80 pixels that one spans 240 to 320, so this is
// close to its middle.
constexpr Vec2 kStart{282, 282};
constexpr Vec2 kFire = percent(83, 13);
constexpr Vec2 kJoystickMiddle = percent(12, 22) + Vec2(70, -70);

// Cells are counted from the hero's.
Tile wall(int right, int up) {
  return {"roads", 3 + right, 3 + up};
}
Tile enemy(int kind, int right, int up) {
  // Kind 1 is tile 1, and the other kinds follow from 36, so that kind 8 is tile 44.
  return {"enemys", 3 + right, 3 + up, kind == 1 ? 1 : 36 + kind};
}
// Keeps a level from being won.
const Tile kFarTurret = enemy(6, 8, 40);

std::vector<Tile> ringOfTurrets() {
  std::vector<Tile> ring;
  for (int i = 0; i < 9; ++i) {
    // Number 4 is the hero's own cell and is skipped. The others run row by row from below, from 0
    // at the lower left to 8 at the upper right.
    if (i != 4) ring.push_back(enemy(6, i % 3 - 1, i / 3 - 1));
  }
  return ring;
}

class ToyTanks : public AppTest {
 protected:
  void start(const std::vector<Tile>& tiles) {
    // A map of 12 by 50 cells is 960 wide and 4000 high, larger than the screen both ways, so the
    // camera has room to move.
    app.overrideAsset("game3_gate1.tmx", SparseMap{12, 50, 80, {"backs", "roads", "enemys"}}.tmx(tiles));
    app.open("game3:1");
    hero = app.all<Game3Hero>().at(0);
    app.takeSounds();
  }

  // The joystick's cells are 70 pixels apart, and 0, 0 is the middle, which steers nowhere.
  static Vec2 cell(int right, int up) { return kJoystickMiddle + Vec2(right, up) * 70; }
  bool isShotFlying() { return app.shows("game3_hero_buttle.png"); }
  void shoot(int right, int up) {
    // The tap turns the tank and lets go on the same cell, so it aims without driving on.
    app.tap(cell(right, up));
    app.tap(kFire);
    // Only one shot flies at a time, so the next call would not fire before this one has ended. A
    // failure here leaves shoot but not the test that called it.
    ASSERT_TRUE(app.advanceUntil([&] { return !isShotFlying(); }, 1));
  }
  bool awaitResult() {
    return app.advanceUntil([&] { return app.screen<GameSence3>().isOver(); }, 10);
  }
  // Enemies, lives and money.
  std::vector<std::string> counters() { return app.labelTexts(); }

  Game3Hero* hero = nullptr;
};

TEST_F(ToyTanks, EveryLevelStartsSafelyAndIsWonByTouchesWithFiveLives) {
  std::set<int> kinds;
  for (int level = 1; level <= 12; ++level) {
    SCOPED_TRACE(level);
    // Lives carry over from one level to the next, so each level is given the same five.
    app.store(GameSence3::kLivesKey, 5);
    app.open(numbered("game3:", level, ""));
    for (const Game3Enemy* each : app.all<Game3Enemy>()) kinds.insert(each->kind);
    EXPECT_TRUE(isStillPlayedWhenLeftAlone(app));
    EXPECT_EQ(counters().at(1), "5");
    EXPECT_THAT(app.all<Game3Enemy>(), testing::Each(testing::Field(&Game3Enemy::awake, false)))
        << "none stands near the start";
    TankPlayer(app).play(999);
    EXPECT_EQ(app.stored("finishGateId_game3"), level);
  }
  EXPECT_THAT(kinds, SizeIs(8));
}

TEST_F(ToyTanks, EachCellDrivesTurnsAndAimsItsOwnWay) {
  const struct {
    int right, up;
    float clockwise;
  } ways[] = {{0, 1, 0},    {1, 1, 45},     {1, 0, 90},   {1, -1, 135},
              {0, -1, 180}, {-1, -1, -135}, {-1, 0, -90}, {-1, 1, -45}};
  for (const auto& [right, up, clockwise] : ways) {
    SCOPED_TRACE(clockwise);
    const bool isDiagonal = right != 0 && up != 0;
    // On a diagonal the tank moves at 0.75 of its speed along each axis, so one second at 120
    // brings it 90 right and 90 up.
    const Vec2 way = Vec2(right, up) * (isDiagonal ? 0.75f : 1);
    start({kFarTurret});
    app.press(cell(right, up));
    app.advance(1);
    EXPECT_THAT(hero->position(), IsWithin(6, kStart + way * 120));
    // The remainder takes out whole turns, so that -180 and 180 count as the same heading.
    EXPECT_NEAR(std::remainder(hero->rotation() - clockwise, 360), 0, 0.01);

    app.tap(kFire);
    const Sprite& shot = app.sprite("game3_hero_buttle.png");
    const Vec2 muzzle = hero->position() + Vec2(right, up) * (isDiagonal ? 25 : 40);
    EXPECT_THAT(shot.position(), IsAt(muzzle));
    app.advance(0.3);
    // The shot flies 320 pixels a second, which makes 96 in 0.3 seconds.
    EXPECT_THAT(shot.position(), IsWithin(1, muzzle + way * 96));
  }
}

TEST_F(ToyTanks, TheTankDrivesUntilAFingerLiftsOnADirectionCell) {
  start({kFarTurret});
  const auto velocity = [&] {
    app.advance(0.1);
    return hero->velocity();
  };
  app.press(cell(0, 1));
  app.press(kFire, 1);
  app.release(kFire, 1);
  EXPECT_TRUE(isShotFlying());
  EXPECT_THAT(velocity(), IsAt({0, 1.5}));

  app.moveTo(cell(1, 0));
  // Sliding back to the middle gives no new direction, and lifting there does not stop the tank
  // either.
  app.moveTo(cell(0, 0));
  app.release(cell(0, 0));
  EXPECT_THAT(velocity(), IsAt({1.5, 0}));

  app.press(cell(0, 0));
  // Lifting on a direction cell stops the tank but does not steer it, so it still faces right.
  app.release(cell(-1, -1));
  EXPECT_THAT(velocity(), IsAt({0, 0}));
  EXPECT_EQ(hero->faceDir, Right);
}

TEST_F(ToyTanks, WallsAndTheTopBorderStopTheTankAndTheCameraFollowsIt) {
  start({wall(2, 0), enemy(6, 8, 0)});
  app.press(cell(1, 0));
  app.advance(2);
  // The wall is in column 5 and begins at 400, and the tank's middle stays 25.2 short of it.
  EXPECT_NEAR(hero->position().x, 400 - 25.2, 1);
  app.moveTo(cell(0, 1));
  app.advance(10);
  EXPECT_THAT(app.centreOf(*hero), IsAt(kCanvas.centre()));
  app.advance(25);
  // At 120 a second the tank would pass the top of the map in this time. The border holds it 144
  // below the top, less its own half width.
  EXPECT_NEAR(app.centreOf(*hero).y, 800 - 144 - 25.2, 1);
}

TEST_F(ToyTanks, OneShotFliesAtATimeUntilItIsSpentOrMeetsAWall) {
  start({wall(1, 0), enemy(6, 2, 0)});
  app.tap(kFire);
  app.advance(0.55);
  app.tap(kFire);
  EXPECT_THAT(app.takeSounds(), ElementsAre("ef_fire2.mp3"));
  // The shot was still flying after 0.55 seconds and is spent by 0.625.
  app.advance(0.075);
  EXPECT_FALSE(isShotFlying());
  EXPECT_THAT(app.takeSounds(), ElementsAre("ef_boon.mp3"));

  shoot(1, 0);
  app.advance(5);
  EXPECT_THAT(counters(), ElementsAre("1", "5", "0")) << "the wall shields both";
}

TEST_F(ToyTanks, ASturdyEnemyBlinksTwiceAndPaysAtTheThirdHit) {
  start({enemy(8, 0, 1), kFarTurret});
  const Sprite& turret = app.sprite("game3_enemy8_1.png");
  for (int hit = 1; hit <= 2; ++hit) {
    shoot(0, 1);
    app.advance(0.075);
    // Each of the first two hits makes the turret faint for a moment, and it must be fully visible
    // again before the next shot.
    EXPECT_LT(turret.opacity(), 100);
    app.advance(0.35);
    EXPECT_EQ(turret.opacity(), 255);
  }
  shoot(0, 1);
  EXPECT_THAT(counters(), ElementsAre("1", "5", "45"));
  EXPECT_EQ(app.all<BitmapLabel>().at(0)->text(), "45");
  EXPECT_TRUE(app.shows("game3_enemyboon_1.png"));
}

TEST_F(ToyTanks, EnemiesAreAwakeWithinOneScreenUpOrDown) {
  // The second enemy is 14 cells or 1120 pixels ahead and wakes at 800. The tank has to climb
  // about 320, which takes some 2.7 seconds, so the checks fall at 2.5 and 3.
  start({enemy(1, 7, 0), enemy(2, 8, 14)});
  const Game3Enemy& beside = *app.all<Game3Enemy>().at(0);
  const Game3Enemy& ahead = *app.all<Game3Enemy>().at(1);
  const Vec2 post = ahead.position();
  EXPECT_EQ(beside.image(), "game3_enemy1_1.png");
  app.press(cell(0, 1));
  app.advance(2.5);
  EXPECT_NE(beside.velocity(), Vec2());
  EXPECT_THAT(ahead.position(), IsAt(post));
  app.advance(0.5);
  EXPECT_NE(ahead.velocity(), Vec2());

  ASSERT_TRUE(app.advanceUntil([&] { return hero->position().y - beside.position().y > 810; }, 15));
  EXPECT_EQ(beside.velocity(), Vec2());
  EXPECT_FALSE(beside.hasActions());
}

TEST_F(ToyTanks, ATankTurnsBackAtAWallAndMakesForTheHeroNowAndThen) {
  // Walls on all four sides leave the tank only its own cell, so it soon meets one and has to turn
  // back.
  start({enemy(4, 5, 0), wall(4, 0), wall(6, 0), wall(5, 1), wall(5, -1)});
  const Game3Enemy& penned = *app.all<Game3Enemy>().at(0);
  app.advance(0.05);
  const Heading first = penned.direction;
  ASSERT_TRUE(app.advanceUntil([&] { return penned.direction != first; }, 1));
  EXPECT_EQ(penned.direction, opposite(first));

  // Seven cells right and seven up lies exactly on the diagonal, so the way to the hero is
  // DownLeft.
  start({enemy(1, 7, 7)});
  const Game3Enemy& roaming = *app.all<Game3Enemy>().at(0);
  app.advance(3.5);
  ASSERT_NE(roaming.direction, DownLeft);
  EXPECT_TRUE(app.advanceUntil([&] { return roaming.direction == DownLeft; }, 3));
}

TEST_F(ToyTanks, ATurretAimsAndItsShotPassesThroughEnemies) {
  start({enemy(7, 3, 0), enemy(8, 2, 0)});
  // The nearer turret is too slow to land a shot so soon.
  ASSERT_TRUE(app.advanceUntil([&] { return app.heard("ef_hurt.mp3"); }, 2.2));
  EXPECT_NEAR(app.sprite("game3_enemy7_1.png").rotation(), -90, 0.01);
  EXPECT_THAT(counters(), ElementsAre("2", "4", "0"));
  EXPECT_THAT(app.sprite("game3_enemybuttle_boon_1.png").position(), IsWithin(40, kStart));
}

TEST_F(ToyTanks, TwoShotsThatMeetBothEnd) {
  start({enemy(6, 0, 3)});
  ASSERT_TRUE(app.advanceUntil([&] { return !app.all<Game3EnemyButtle>().empty(); }, 3));
  shoot(0, 1);
  EXPECT_THAT(app.all<Game3EnemyButtle>(), IsEmpty());
  // No life is lost and no money is earned, so neither shot reached its target.
  EXPECT_THAT(counters(), ElementsAre("1", "5", "0"));
}

TEST_F(ToyTanks, BumpingIntoAnEnemyCostsOneLifeHoweverLongItLasts) {
  start({enemy(8, 0, 1)});
  app.press(cell(0, 1));
  app.advance(1.5);
  // The tank keeps pushing against the turret for the whole time, yet only one life goes.
  EXPECT_THAT(counters(), ElementsAre("1", "4", "0"));
}

TEST_F(ToyTanks, TheLastLifeHidesTheTankForGoodAndTheNextPlayHasFive) {
  app.store(GameSence3::kLivesKey, 2);
  start(ringOfTurrets());
  ASSERT_TRUE(app.advanceUntil([&] { return app.heard("ef_die2.mp3"); }, 3));
  // The fire button must be dead as soon as the last life is gone, even before the result appears.
  app.tap(kFire);
  EXPECT_FALSE(isShotFlying());
  ASSERT_TRUE(awaitResult());
  app.advance(1);
  EXPECT_FALSE(hero->isVisible());
  EXPECT_THAT(counters(), ElementsAre("8", "0", "0"));
  EXPECT_TRUE(app.shows("resultbg_fail.png"));
  EXPECT_EQ(app.stored(GameSence3::kLivesKey), 5);
}

TEST_F(ToyTanks, MoneyBuysLivesThatGoOnToTheNextLevel) {
  start(ringOfTurrets());
  std::vector<std::string> lives;
  for (const Tile& turret : ringOfTurrets()) {
    // Taking away the hero's cell 3 turns the tile's place back into the direction to shoot.
    shoot(turret.column - 3, turret.rowFromBottom - 3);
    lives.push_back(counters().at(1));
  }
  // Every fourth turret brings in enough money for one more life, here at the fourth and the
  // eighth.
  EXPECT_THAT(lives, ElementsAre("5", "5", "5", "6", "6", "6", "6", "7"));
  EXPECT_TRUE(app.heard("ef_addlife.mp3") && app.shows("game3_life.png"));
  ASSERT_TRUE(awaitResult());
  app.tap("btn_start.png");
  EXPECT_THAT(counters(), ElementsAre(testing::_, "7", "0"));
}

TEST_F(ToyTanks, AWinNeverLeavesFewerThanFiveLivesAndLeavingStoresNothing) {
  app.store(GameSence3::kLivesKey, 3);
  // A level without enemies is won without a shot, which leaves the stored 3 as the only thing
  // that matters.
  start({});
  ASSERT_TRUE(awaitResult());
  EXPECT_TRUE(app.shows("resultbg_success.png"));
  EXPECT_EQ(app.stored(GameSence3::kLivesKey), 5);

  app.store(GameSence3::kLivesKey, 8);
  start({enemy(6, 0, 1)});
  ASSERT_TRUE(app.advanceUntil([&] { return app.heard("ef_hurt.mp3"); }, 3));
  // Leaving in the middle of play must not write the reduced number, so the store still holds 8.
  app.back();
  EXPECT_EQ(app.stored(GameSence3::kLivesKey), 8);

  // A stored number below zero is not taken over, and play begins with five.
  app.store(GameSence3::kLivesKey, -4);
  start({kFarTurret});
  EXPECT_EQ(counters().at(1), "5");
}

}  // namespace
}  // namespace sprout
