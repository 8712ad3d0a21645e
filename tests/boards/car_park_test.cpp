#include "boards/car_park/game_sence34.h"
#include "support/app_test.h"
#include "support/players/car_park_player.h"

namespace sprout {
namespace {

using car_park::Axis;
using car_park::Park;

// How far along its lane a car stands, from 0.
int stopOf(const car_park::Car& car) {
  return (car.axis() == Axis::Upright ? car.row : car.column) - 1;
}

TEST(CarParkRules, ACarSlidesAlongItsLaneUntilAnotherOrTheEndStopsIt) {
  Park park(*carParkLevel(1));
  const auto at = [&](int car) { return std::pair(park.cars()[car].column, park.cars()[car].row); };
  ASSERT_THAT(park.cars(), SizeIs(2));
  EXPECT_EQ(at(car_park::kHero), std::pair(4, 6));
  EXPECT_EQ(at(1), std::pair(4, 2));
  const struct {
    int car, spaces;
    bool slides;
    std::pair<int, int> after;
  } kSlides[] = {
      {0, 2, false, {4, 6}},   // the hero's car, at the end of the park
      {0, -5, false, {4, 6}},  // beyond the other car
      {0, -3, true, {4, 3}},   // up to it
      {1, -4, false, {4, 2}},  // the other car, beyond the end
      {1, -3, true, {1, 2}},   // to the end
      {1, 6, false, {1, 2}},   // beyond the other end
      {0, -1, true, {4, 2}},   // the hero's car, into the other's lane
      {1, 2, false, {1, 2}},   // which it blocks
      {1, 1, true, {2, 2}},    // up to the hero's car
  };
  for (const auto& [car, spaces, slides, after] : kSlides) {
    EXPECT_EQ(park.slide(car, spaces), slides) << car << " by " << spaces;
    EXPECT_EQ(at(car), after) << car << " by " << spaces;
  }
  EXPECT_TRUE(park.slide(car_park::kHero, -1));
  EXPECT_EQ(at(car_park::kHero), std::pair(4, 1));
}

TEST(CarParkRules, EveryLevelStandsOnItsSpacesAndThePlayersSlidesClearTheHerosWay) {
  for (int level = 1; level <= 48; ++level) {
    SCOPED_TRACE(level);
    const CarParkLevel& table = *carParkLevel(level);
    Park park(table);
    std::vector<int> keys{table.heroKey};
    for (const auto& [carType, each] : table.cars) keys.insert(keys.end(), each.begin(), each.end());
    int covered = 0;
    for (int car = 0; car < std::ssize(keys); ++car) {
      EXPECT_EQ(park.cars()[car].key(), keys[car]);
      covered += park.cars()[car].length();
    }
    int taken = 0;
    for (int column = 1; column <= car_park::kSpaces; ++column) {
      for (int row = 1; row <= car_park::kSpaces; ++row) {
        taken += park.carAt(column, row) != car_park::kNoCar;
      }
    }
    EXPECT_EQ(taken, covered);  // no car shares a space or stands outside
    EXPECT_EQ(park.cars()[car_park::kHero].column, car_park::kExitColumn);

    // The player's own plan, slide by slide.
    std::vector<ParkedCar> parked;
    for (const car_park::Car& car : park.cars()) {
      const bool isUpright = car.axis() == Axis::Upright;
      parked.push_back({isUpright, car.length(), (isUpright ? car.column : car.row) - 1, stopOf(car)});
    }
    const auto plan = planSlides(parked);
    ASSERT_TRUE(plan);
    for (const auto& [car, stop] : *plan) EXPECT_TRUE(park.slide(car, stop - stopOf(park.cars()[car])));
    EXPECT_TRUE(park.slide(car_park::kHero, -stopOf(park.cars()[car_park::kHero])));
    EXPECT_EQ(park.cars()[car_park::kHero].row, 1);
  }
}

// In level 1 a single car stands across the hero's way.
class CarPark : public AppTest {
 protected:
  static constexpr Vec2 kHeroStart = perMille(556, 196);
  static constexpr Vec2 kOtherStart = perMille(612, 502);
  static constexpr float kSkin = 1.5;  // what the physics keeps between two bodies, at most
  static constexpr float kExitFoot = percent(0, 60.375).y;  // a little below the top wall

  void SetUp() override { app.launch("game34:1"); }
  Sprite& hero() { return app.sprite("game34_car1.png"); }
  Sprite& other() { return app.sprite("game34_car10.png"); }
  GameState state() { return app.screen<GameScene>().state(); }

  // The level is won when the hero meets the exit, and not before.
  void winLevel(int level) {
    SCOPED_TRACE(level);
    app.open(numbered("game34:", level, ""));
    app.takeSounds();
    const std::vector<CarSlide> slides = planCarPark(app);
    ASSERT_FALSE(slides.empty());
    for (const CarSlide& slide : slides) {
      EXPECT_EQ(state(), GameState::Playing);
      driveCar(app, slide);
    }
    EXPECT_TRUE(app.heard("ef_clear.mp3"));
    EXPECT_NEAR(hero().boundingBox().maxY(), kExitFoot, kSkin);
    app.advance(1);
    EXPECT_EQ(app.stored("finishGateId_game34"), level);
  }
};

TEST_F(CarPark, EveryLevelCanBeWon) {
  for (int level = 1; level <= 48; ++level) winLevel(level);
}

TEST_F(CarPark, PlaysTheSameInALargerWindow) {
  app.windowSize = {960, 1600};
  app.launch("game34:1");
  winLevel(5);
}

TEST_F(CarPark, ACarFollowsTheFingerAlongItsLengthAndStaysWhereItIsLeft) {
  app.takeSounds();
  driveCar(app, {&hero(), kHeroStart + Vec2(-120, 70)});
  driveCar(app, {&other(), kOtherStart + Vec2(-33, -200)});
  app.advance(1);
  EXPECT_THAT(hero().position(), IsWithin(kSkin, kHeroStart + Vec2(0, 70)));
  EXPECT_THAT(other().position(), IsWithin(kSkin, kOtherStart + Vec2(-33, 0)));
  EXPECT_THAT(app.takeSounds(), ElementsAre("game34_move.mp3", "game34_move.mp3"));

  for (const Vec2 noCar : {perMille(556, 635), percent(15, 30), percent(80, 20)}) app.tap(noCar);
  EXPECT_THAT(app.takeSounds(), IsEmpty());
}

// The hero let go of a little short of the exit stands nearer the top space of its lane than any other,
// as a child's release often leaves it: it has not won until it meets the exit, finger down or not.
TEST_F(CarPark, OnlyTheHerosTouchOfTheExitWins) {
  const std::vector<CarSlide> slides = planCarPark(app);
  ASSERT_THAT(slides, SizeIs(2));
  driveCar(app, slides[0]);
  const float topSpace = perMille(0, (570 + 502) / 2).y, spacePitch = perMille(0, 68).y;
  driveCar(app, {&hero(), {kHeroStart.x, topSpace - spacePitch / 3}});
  app.advance(1);
  ASSERT_LT(std::abs(hero().position().y - topSpace), spacePitch / 2);
  EXPECT_LT(hero().boundingBox().maxY(), kExitFoot - 10);
  EXPECT_FALSE(app.heard("ef_clear.mp3"));
  EXPECT_EQ(state(), GameState::Playing);

  app.press(hero().position());
  app.moveTo(slides[1].to);
  ASSERT_TRUE(app.advanceUntil([&] { return app.heard("ef_clear.mp3"); }, 1));
  EXPECT_EQ(state(), GameState::Won);
  EXPECT_NEAR(hero().boundingBox().maxY(), kExitFoot, kSkin);
  app.release(slides[1].to);
  app.advance(1);
  EXPECT_EQ(app.stored("finishGateId_game34"), 1);
}

TEST_F(CarPark, WallsAndCarsStopTheHardestPull) {
  const auto yank = [&](Sprite& car, Vec2 to) {
    app.press(car.position());
    app.moveTo(to);
    app.advance(1);
    app.release(to);
  };
  yank(hero(), {kHeroStart.x, 800});
  EXPECT_NEAR(hero().boundingBox().maxY(), other().boundingBox().y, kSkin);
  EXPECT_THAT(other().position(), IsAt(kOtherStart));
  yank(hero(), {kHeroStart.x, 0});
  EXPECT_NEAR(hero().boundingBox().y, percent(0, 12).y, kSkin);
  yank(other(), {0, 0});
  EXPECT_NEAR(other().boundingBox().x, percent(15, 0).x, kSkin);
  yank(other(), {480, 0});
  EXPECT_NEAR(other().boundingBox().maxX(), percent(97, 0).x, kSkin);
  EXPECT_EQ(state(), GameState::Playing);
}

TEST_F(CarPark, ADragBelongsToTheFingerThatBeganIt) {
  const Vec2 aside = kOtherStart + Vec2(80, 0);
  app.press(kOtherStart, 1);
  app.press(kHeroStart, 2);
  app.slide(kHeroStart, kHeroStart + Vec2(-60, 60), 0.5, 2);
  app.release(kHeroStart, 2);
  app.tap("btn_fallback.png");
  ASSERT_TRUE(app.isOn<GameSence34>());
  EXPECT_THAT(hero().position(), IsAt(kHeroStart));
  EXPECT_THAT(other().position(), IsAt(kOtherStart));

  app.slide(kOtherStart, aside, 0.2, 1);
  app.advance(0.5);
  app.cancel(1);
  driveCar(app, {&hero(), kHeroStart + Vec2(0, 60)});
  EXPECT_THAT(other().position(), IsWithin(kSkin, aside));
  EXPECT_THAT(hero().position(), IsWithin(kSkin, kHeroStart + Vec2(0, 60)));
}

TEST_F(CarPark, TheExitStillWinsInTheSecondAfterTimeHasRunOut) {
  const std::vector<CarSlide> slides = planCarPark(app);
  ASSERT_THAT(slides, SizeIs(2));
  driveCar(app, slides[0]);
  ASSERT_TRUE(app.advanceUntil([&] { return state() == GameState::Lost; }, 600));

  // The finger stays down, which must not keep another from the result's buttons.
  app.press(kHeroStart);
  app.moveTo(slides[1].to);
  app.advance(1);
  EXPECT_TRUE(app.heard("ef_clear.mp3"));
  EXPECT_EQ(app.stored("finishGateId_game34"), 1);
  app.tap("btn_start.png");
  EXPECT_EQ(app.screen<GameScene>().id, 2);
}

}  // namespace
}  // namespace sprout
