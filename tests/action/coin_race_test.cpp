/*
 * Plays the car race through touches and checks gears, steering, crashes, coins, scores and the
 * clock. Most tests swap a small hand-made map in for a level's own, open it, wait out the
 * countdown and then compare sounds, pictures, labels and velocities with what the rule demands.
 * Sounds pile up until they are taken, so each check covers what was played since the last take.
 * Several helpers move time on as they measure, so the order of calls matters.
 */
#include <map>

#include "action/left_alone.h"
#include "support/app_test.h"
#include "support/players/race_player.h"
#include "support/sparse_map.h"

namespace sprout {
namespace {

using Tile = SparseMap::Tile;
using Kind = Game41Eat::Kind;

constexpr Vec2 kLeft = percent(12, 7), kRight = percent(40, 7), kStop = percent(65, 6);
constexpr Vec2 kSlider = percent(88, 30);
constexpr Vec2 kNowhere = percent(50, 50);
// Both are well beyond the shortest swipe that counts: in the gear test a rise of 9 does nothing
// and one of 10 shifts.
constexpr float kUp = 40, kDown = -40;
const Tile kOwnCar{"heros", 5, 8};

// A lane along the bottom of the map, with a spawn point in each cell but the first.
std::vector<Tile> laneWith(const std::vector<Tile>& cars) {
  constexpr int kLength = 12;
  std::vector<Tile> tiles = cars;
  // This tile closes the right end of the lane and the row above closes its top, so a car that
  // drives straight along it stays among the spawn points.
  tiles.push_back({"roads", kLength, 0});
  for (int column = 0; column < kLength; ++column) {
    tiles.push_back({"roads", column, 1});
    // Column 0 stays free because the tests that use the lane put their car there.
    if (column > 0) tiles.push_back({"eats", column, 0});
  }
  return tiles;
}

class CoinRace : public AppTest {
 protected:
  void open(const std::vector<Tile>& tiles, int level = 1) {
    // The map has to be replaced before the level is opened, because opening it is what reads the
    // map.
    app.overrideAsset(numbered("game41_gate", level, ".tmx"),
                      SparseMap{20, 20, 80, {"roads", "heros", "enemys", "eats"}}.tmx(tiles));
    app.open(numbered("game41:", level, ""));
  }
  void start(const std::vector<Tile>& tiles, int level = 1) {
    open(tiles, level);
    // Four seconds cover the steps 3, 2, 1 and go. Taking the sounds afterwards leaves a test with
    // only those it causes itself.
    app.advance(4);
    app.takeSounds();
  }

  Game41Hero& car() { return *app.all<Game41Hero>().at(0); }
  void swipe(float rise) { RacePlayer(app).swipe(rise); }
  Vec2 velocity() {
    // One frame has to pass before a swipe or press made just before shows in the car's velocity.
    app.advance();
    return car().velocity();
  }
  // Clockwise, in degrees.
  float turnInASecond() {
    // The extra frame lets a pending touch take effect first, so that the measured second is a
    // full second of turning.
    app.advance();
    const float before = car().rotation();
    app.advance(1);
    return car().rotation() - before;
  }
  bool awaitResult() {
    // The last minute starts 120 seconds after the countdown, so a race takes 180 seconds and the
    // limit leaves ten to spare.
    return app.advanceUntil([&] { return app.screen<GameSence41>().isOver(); }, 190);
  }
  // The player's own counter comes first, followed by those of cars 2, 3 and 4.
  std::vector<std::string> scores() { return app.labelTexts(); }
};

TEST_F(CoinRace, EveryLevelIsWonByTouchesAgainstCarsThatScore) {
  for (int level = 1; level <= 12; ++level) {
    SCOPED_TRACE(level);
    app.open(numbered("game41:", level, ""));
    EXPECT_TRUE(isStillPlayedWhenLeftAlone(app));
    // The first opening has already run for some time untouched, so the level is opened afresh for
    // the player to have the whole race.
    app.open(numbered("game41:", level, ""));
    EXPECT_THAT(app.all<Game41Enemy>(), SizeIs(3));
    app.takeSounds();
    RacePlayer(app).play(190);
    EXPECT_TRUE(app.heard("ef_enemy_eat.mp3"));
    EXPECT_EQ(app.stored("finishGateId_game41"), level);
  }
}

TEST_F(CoinRace, NothingMovesOrAnswersDuringTheCountdown) {
  app.open("game41:1");
  EXPECT_TRUE(app.heard("ef_daojishi.mp3"));
  const Rect hint = app.boxOf(app.sprite("game41_message_2.png"));
  EXPECT_TRUE(hint.x >= 0 && hint.maxX() <= kCanvas.width) << "the first level's start shows the hint";
  const Game41Enemy& rival = *app.all<Game41Enemy>().at(0);
  const Vec2 grid = rival.position();
  app.takeSounds();
  // Each pass takes one second and tries both a swipe and the back button. The position is checked
  // before the second passes, so the rival may start only once "go" is over.
  for (const std::string step : {"3", "2", "1", "go"}) {
    EXPECT_TRUE(app.shows("game41_djs_" + step + ".png")) << step;
    EXPECT_EQ(rival.position(), grid);
    swipe(kUp);
    app.tap("btn_fallback.png");
    app.advance(1);
  }
  // The countdown's sound was taken before the loop, so an empty list means that no swipe shifted
  // a gear and no button clicked.
  EXPECT_THAT(app.takeSounds(), IsEmpty());
  EXPECT_FALSE(app.shows("game41_djs_go.png") || app.shows("game41_message_2.png"));
  EXPECT_NE(rival.position(), grid);
}

TEST_F(CoinRace, SwipesShiftThroughNeutral) {
  start({kOwnCar});
  // The rows build on each other: each swipe starts from the gear that the row before left.
  // Indicator 0 is neutral, 1 forward and 2 reverse. From forward, one swipe down gives 0 at speed
  // 2.5, as the car rolls on, and only the second gives 2 at -2.5.
  const struct {
    float rise;
    std::vector<std::string> sounds;
    int indicator;
    float speed;
  } steps[] = {
      {9, {}, 0, 0},
      {10, {"ef_dang_go.mp3"}, 1, 2.5},
      {kUp, {"ef_wrong.mp3"}, 1, 2.5},
      {kDown, {"ef_dang_null.mp3"}, 0, 2.5},
      {kDown, {"ef_dang_go.mp3"}, 2, -2.5},
      {kDown, {"ef_wrong.mp3"}, 2, -2.5},
      {kUp, {"ef_dang_null.mp3"}, 0, -2.5},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(&step - steps);
    swipe(step.rise);
    EXPECT_EQ(app.takeSounds(), step.sounds);
    EXPECT_TRUE(app.shows(numbered("game41_dang", step.indicator)));
    EXPECT_THAT(velocity(), IsAt({step.speed, 0}));
  }
}

TEST_F(CoinRace, TheMovingCameraIsNoPartOfASwipe) {
  start({kOwnCar});
  app.press(kLeft);
  // Steering turns the car by 2 radians a second, so 0.8 seconds make about 92 degrees and it
  // points almost straight up.
  app.advance(0.8);
  app.release(kLeft);
  swipe(kUp);
  // The finger goes down while the camera climbs with the car. Measured in the world instead of on
  // the screen, the drag would come out with a different rise.
  app.drag(kSlider, kSlider + Vec2(0, kDown), 0.5);
  EXPECT_GT(velocity().y, 2);
  EXPECT_TRUE(app.shows("game41_dang0.png"));
}

TEST_F(CoinRace, SteeringAndStoppingLastUntilAReleaseOnTheirOwnButton) {
  constexpr float kTurn = 2 * kDegreesPerRadian;
  start({kOwnCar});
  swipe(kUp);
  app.press(kLeft);
  // Lifting a finger away from the button does not end the steering, so the next line still
  // measures a full turn to the left.
  app.release(kNowhere);
  EXPECT_NEAR(turnInASecond(), -kTurn, 0.1);
  // After a little over a second the car has turned by some 115 degrees, past straight up, so its
  // forward gear now drives it leftwards.
  EXPECT_LT(velocity().x, 0) << "in gear it goes where it points";

  // Two fingers are down at once. Lifting the one on the left button must leave the right one
  // steering.
  app.press(kLeft, 0);
  app.press(kRight, 1);
  app.release(kLeft, 0);
  EXPECT_NEAR(turnInASecond(), kTurn, 0.1);
  app.release(kRight, 1);
  EXPECT_EQ(turnInASecond(), 0);

  app.press(kStop);
  // As with steering, this release does not count, and the car stays in Stop until the tap below
  // lifts on the button itself.
  app.release(kNowhere);
  EXPECT_EQ(velocity(), Vec2());
  EXPECT_TRUE(app.heard("ef_stop.mp3") && app.shows("game41_dang0.png"));
  EXPECT_EQ(car().gear, Game41Hero::Gear::Stop);
  app.tap(kStop);
  EXPECT_EQ(car().gear, Game41Hero::Gear::Neutral);
}

TEST_F(CoinRace, ACrashDropsTheGearAndTheCarBouncesBack) {
  start({kOwnCar, {"roads", 7, 8}});
  swipe(kUp);
  app.advance(1);
  EXPECT_THAT(app.takeSounds(), ElementsAre("ef_dang_go.mp3", "ef_contact.mp3", "ef_dang_null.mp3"));
  EXPECT_TRUE(app.shows("game41_dang0.png"));
  // It bounces back at half of its speed of 2.5, in neutral.
  EXPECT_THAT(velocity(), IsAt({-1.25, 0}));
  app.advance(6);
  // The gear is already in neutral, so the second bump has a contact sound but no gear sound.
  EXPECT_THAT(app.takeSounds(), ElementsAre("ef_contact.mp3")) << "rolling into the border";
}

TEST_F(CoinRace, CoinsAddAndBadItemsTakeAwayButNeverBelowNothing) {
  const std::map<std::string, std::pair<Kind, int>> prizes = {{"game41_point_5.png", {Kind::Coin, 5}},
                                                              {"game41_point_10.png", {Kind::BigCoin, 10}},
                                                              {"game41_point_rm_10.png", {Kind::Bad, -10}}};
  // The seed decides which items appear. It has to be one where a bad item is met with fewer than
  // ten points, which the check after the loop confirms.
  app.seed = 2;
  start(laneWith({{"heros", 0, 0}}));
  app.advance(0.05);
  int expected = 0;
  bool hasMetTheFloor = false;
  for (int frame = 0; frame < 60 * 40; ++frame) {
    // A bump into either end drops the gear, so the car is sent off again: forwards from the left
    // part of the lane, backwards from the right.
    if (!car().isInGear()) swipe(car().position().x < 400 ? kUp : kDown);
    // Kinds and positions are copied before the frame, because an item that is eaten during it may
    // no longer exist afterwards.
    std::vector<std::pair<Kind, Vec2>> lying;
    for (const Game41Eat* item : app.all<Game41Eat>()) lying.emplace_back(item->kind, item->position());
    ASSERT_EQ(std::ranges::count(lying, Kind::Bad, &std::pair<Kind, Vec2>::first), 1);
    ASSERT_THAT(lying.size(), testing::AnyOf(2u, 3u));
    app.advance();
    for (Sprite* rising : app.all<Sprite>()) {
      // A rising picture lasts for several frames. The tag marks those already counted, so that
      // each prize adds its points once.
      if (!prizes.contains(rising->image()) || rising->tag() != 0) continue;
      rising->setTag(1);  // seen
      const auto [kind, points] = prizes.at(rising->image());
      EXPECT_THAT(lying, Contains(testing::Pair(kind, IsAt(rising->position()))));
      // With 5 points, a bad item gives 5 - 10 = -5, which sets the flag, and the line below keeps
      // the score at 0.
      hasMetTheFloor |= expected + points < 0;
      expected = std::max(0, expected + points);
    }
    ASSERT_THAT(scores(), ElementsAre(std::to_string(expected), "0", "0", "0"));
  }
  EXPECT_TRUE(hasMetTheFloor) << "this seed does not show the rule";
  EXPECT_TRUE(app.heard("ef_eat.mp3") && app.heard("ef_eatbad.mp3"));
}

TEST_F(CoinRace, EachRivalScoresOnItsOwnCounterAndBeatsAnIdleChild) {
  for (const int carNo : {2, 3, 4}) {
    SCOPED_TRACE(carNo);
    // Tiles 45, 46 and 47 stand for cars 2, 3 and 4. The player's car waits outside the lane and
    // scores nothing.
    start(laneWith({kOwnCar, {"enemys", 0, 0, 43 + carNo}}));
    ASSERT_TRUE(awaitResult());
    for (int counter = 1; counter <= 4; ++counter)
      EXPECT_EQ(scores().at(counter - 1) != "0", counter == carNo);
    EXPECT_TRUE(app.shows("resultbg_fail.png"));
  }
}

TEST_F(CoinRace, ACarOfAnUnknownTileScoresForNobodyAndATieIsAWin) {
  // Tile 7 belongs to none of the counters. The car still eats, as its sound shows, yet all scores
  // stay 0, and equal scores count as a win.
  start(laneWith({kOwnCar, {"enemys", 0, 0, 7}}));
  ASSERT_TRUE(awaitResult());
  EXPECT_TRUE(app.heard("ef_enemy_eat.mp3"));
  EXPECT_THAT(scores(), ElementsAre("0", "0", "0", "0"));
  EXPECT_TRUE(app.shows("resultbg_success.png"));
}

TEST_F(CoinRace, RivalsAimAtACoinAndAreFasterOnLaterLevels) {
  for (const auto& [level, speed] : {std::pair(1, 2.0), std::pair(12, 3.1)}) {
    // The spawn point lies 15 cells to the right of the rival and 15 above it, so a rival that
    // aims at it heads along the exact diagonal.
    start({{"heros", 0, 17}, {"enemys", 1, 1, 45}, {"eats", 16, 16}}, level);
    const Game41Enemy& rival = *app.all<Game41Enemy>().at(0);
    const Vec2 upRight(0.75 * speed, 0.75 * speed);
    // The rival must not be on that course from the start, or the wait below would prove nothing.
    ASSERT_GT(distance(rival.velocity(), upRight), 0.1);
    EXPECT_TRUE(app.advanceUntil([&] { return distance(rival.velocity(), upRight) < 0.001; }, 4.1)) << level;
  }
}

TEST_F(CoinRace, TheLastMinuteBeginsWithAWarningAndTicks) {
  start({kOwnCar});
  app.advance(119.9);
  EXPECT_FALSE(app.shows("game41_message_1.png"));
  app.advance(0.1);
  EXPECT_THAT(app.sprite("game41_message_1.png").position(), IsWithin(1, car().position() + Vec2(0, 50)));
  EXPECT_THAT(app.takeSounds(), IsEmpty());
  ASSERT_TRUE(awaitResult());
  EXPECT_EQ(std::ranges::count(app.takeSounds(), "ef_clock.mp3"), 60);
}

TEST_F(CoinRace, AMapWithoutSpawnPointsHasNoItemsAndOneWithoutACarIsLeft) {
  start({kOwnCar, {"enemys", 9, 9, 45}});
  app.advance(10);
  EXPECT_THAT(app.all<Game41Eat>(), IsEmpty());

  start({{"eats", 1, 1}});
  EXPECT_TRUE(app.shows("game41_gatebg.png"));
}

}  // namespace
}  // namespace sprout
