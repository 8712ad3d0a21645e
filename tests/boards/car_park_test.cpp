#include "boards/car_park/game_sence34.h"
#include "support/app_test.h"
#include "support/players/car_park_player.h"

namespace sprout {
namespace {

// In level 1 a single car stands across the hero's way.
class CarPark : public AppTest {
 protected:
  static constexpr Vec2 kHeroStart = perMille(556, 196);
  static constexpr Vec2 kOtherStart = perMille(612, 502);
  static constexpr float kSkin = 1.5;  // what the physics keeps between two bodies, at most

  void SetUp() override { app.launch("game34:1"); }
  Sprite& hero() { return app.sprite("game34_car1.png"); }
  Sprite& other() { return app.sprite("game34_car10.png"); }
  GameState state() { return app.screen<GameScene>().state(); }

  void winLevel(int level) {
    SCOPED_TRACE(level);
    app.open(numbered("game34:", level, ""));
    const std::vector<CarSlide> slides = planCarPark(app);
    for (const CarSlide& slide : slides) driveCar(app, slide);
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
