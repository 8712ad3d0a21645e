// What stacking and shape drop have in common.
#include "support/app_test.h"
#include "support/players/shape_player.h"

namespace sprout {
namespace {

// The parameters of one game. The offset hang is added to the finger's place to give that of the
// held shape: with the finger at (240, 330) a block of game 13 hangs at (240, 220) and a shape of
// game 24 at (240, 458).
struct PlacingGame {
  int number;
  const ShapePlan& (*plan)(int level);
  Vec2 waitingPlace;
  Vec2 hang;
  const char* grabSound;
  const char* releaseSound;
  Vec2 overTheEdge;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PlacingGame. Without it a failure would print the parameter as raw bytes.
void PrintTo(const PlacingGame& game, std::ostream* out) {
  *out << "game " << game.number;
}

class ShapePlacing : public AppTest, public testing::WithParamInterface<PlacingGame> {
 protected:
  void SetUp() override {
    open(1);
    app.advance(1);
    // Drops the sounds of opening, so that the exact lists compared later hold just what the test
    // caused.
    app.takeSounds();
  }

  const Game& game() const { return gameNumbered(GetParam().number); }
  void open(int level) { app.open(game().asset(":") + std::to_string(level)); }
  ShapePlacingScene& scene() const { return app.screen<ShapePlacingScene>(); }
  bool showsCountdown(int frame) const { return app.shows(numbered(game().asset("_djsanim_"), frame)); }

  static void expectPictureOnBody(const Actor& shape) {
    const b2Vec2 metres = shape.body->GetPosition();
    // The scale in pixels per metre is derived from the shape itself, so its body must not stand
    // at height 0. With y at 360 and the body at 11.25 m it is 32, and a half extent of 0.625 m
    // then stands for a side of 40. Only the first fixture is measured.
    const float ptm = shape.position().y / metres.y;
    b2AABB box;
    shape.body->GetFixtureList()->GetShape()->ComputeAABB(&box, shape.body->GetTransform(), 0);
    const Size picture = shape.boundingBox().size();
    EXPECT_NEAR(picture.width, 2 * box.GetExtents().x * ptm, 3) << shape.image();
    EXPECT_NEAR(picture.height, 2 * box.GetExtents().y * ptm, 3) << shape.image();
  }
};

TEST_P(ShapePlacing, EveryLevelCanBeWonAndItsPicturesCoverTheirBodies) {
  for (int level = 1; level <= game().count; ++level) {
    SCOPED_TRACE(level);
    open(level);
    ShapePlayer player(app);
    for (const ShapeMove& move : GetParam().plan(level)) {
      ASSERT_TRUE(scene().shapeInPlay());
      expectPictureOnBody(*scene().shapeInPlay());
      player.place(move);
    }
    EXPECT_EQ(player.awaitResult(), GameState::Won);
    EXPECT_EQ(app.stored(game().storeKey()), level);
  }
}

TEST_P(ShapePlacing, OnlyTheWaitingShapeIsPickedUpAndItHangsClearOfTheFinger) {
  const Actor& first = *scene().shapeInPlay();
  const Vec2 start = GetParam().waitingPlace, finger(240, 330);
  app.drag(start - Vec2(60, 0), finger);
  EXPECT_THAT(first.position(), IsAt(start));
  EXPECT_THAT(app.takeSounds(), IsEmpty());

  app.press(start);
  app.advance(1);
  EXPECT_THAT(first.position(), IsWithin(1, start + GetParam().hang));
  app.slide(start, finger, 0.5);
  app.advance(1);
  EXPECT_THAT(first.position(), IsWithin(1, finger + GetParam().hang));
  app.release(finger);
  EXPECT_THAT(app.takeSounds(), ElementsAre(GetParam().grabSound, GetParam().releaseSound));
  // shapeInPlay now gives the next shape, while first still refers to the one let go.
  EXPECT_THAT(scene().shapeInPlay()->position(), IsAt(start));

  app.advance(3);
  const Vec2 resting = first.position();
  app.drag(resting, finger);
  EXPECT_THAT(first.position(), IsWithin(1, resting));
  EXPECT_THAT(app.takeSounds(), IsEmpty());
}

TEST_P(ShapePlacing, ADragBelongsToItsFingerAndACancelledTouchLetsGo) {
  const Actor& first = *scene().shapeInPlay();
  const Vec2 finger(240, 330), held = finger + GetParam().hang;
  app.press(GetParam().waitingPlace);
  app.slide(GetParam().waitingPlace, finger, 0.5);
  app.advance(1);

  // The second finger goes down right on the held shape, where a scene that ignored finger numbers
  // would let it take over.
  app.press(held, 1);
  app.slide(held, {100, 400}, 0.5, 1);
  app.release({100, 400}, 1);
  app.advance(0.5);
  EXPECT_EQ(scene().shapeInPlay(), &first);
  EXPECT_THAT(first.position(), IsWithin(1, held));

  app.cancel();
  app.advance(1);
  EXPECT_NE(scene().shapeInPlay(), &first);
  EXPECT_LT(first.position().y, held.y - 50);
}

TEST_P(ShapePlacing, TheWinComesAfterFiveCountedSeconds) {
  ShapePlayer(app).place(GetParam().plan(1));
  EXPECT_TRUE(app.heard("ef_clear.mp3"));
  for (int frame = 1; frame <= 5; ++frame) {
    app.advance(0.9);
    // Frame n is looked at n - 0.1 seconds into the countdown, so frame 5 comes at 4.9 with the
    // level still open. The rest of the second is added afterwards, and the loop ends at 5.0.
    EXPECT_TRUE(showsCountdown(frame));
    EXPECT_EQ(scene().state(), GameState::Playing);
    app.advance(0.1);
  }
  app.advance();
  EXPECT_EQ(scene().state(), GameState::Won);
  EXPECT_FALSE(showsCountdown(5));
}

TEST_P(ShapePlacing, AShapeThatFallsOffLosesEvenDuringTheCountdown) {
  ShapePlayer player(app);
  const std::span plan(GetParam().plan(1));
  player.place(plan.first(plan.size() - 1));
  player.grab();
  player.carryTo(GetParam().overTheEdge);
  player.letGo();
  EXPECT_TRUE(showsCountdown(1));
  // The limit of 4 is shorter than the countdown of 5, so the loss must come from the fall.
  app.advanceUntil([&] { return scene().state() != GameState::Playing; }, 4);
  EXPECT_EQ(scene().state(), GameState::Lost);
  for (int frame = 1; frame <= 5; ++frame) EXPECT_FALSE(showsCountdown(frame));
  app.advance(6);
  EXPECT_TRUE(app.shows("resultbg_fail.png"));
  EXPECT_EQ(app.stored(game().storeKey()), 0);
}

// The first argument is empty, so the suite has no prefix. The name function gives ShapeDrop to
// any number but 13; a third game needs a name of its own, since GoogleTest refuses duplicates.
INSTANTIATE_TEST_SUITE_P(
    , ShapePlacing,
    testing::Values(
        PlacingGame{13, stackingPlan, {240, 576}, {0, -110}, "ef_gamebtn.mp3", "ef_songshou.mp3", {420, 300}},
        PlacingGame{24, shapeDropPlan, {432, 360}, {0, 128}, "ef_btn.mp3", "ef_release.mp3", {470, 300}}),
    [](const auto& game) { return game.param.number == 13 ? "Stacking" : "ShapeDrop"; });

}  // namespace
}  // namespace sprout
