/*
 * Plays levels of game 24 as a finger would and checks pictures, sounds and the state the scene
 * reaches. A test opens a level and hands the app to a ShapePlayer, which places shapes from a
 * plan or grabs, carries and lets go of one by hand. Some tests cut the plan into parts to act
 * before the last shape, because placing that one starts the countdown.
 */
#include <fmt/format.h>

#include <algorithm>

#include "puzzles/shape_drop/game_sence24.h"
#include "support/app_test.h"
#include "support/players/shape_player.h"

namespace sprout {
namespace {

constexpr const char* kTurnButton = "game24_game_bth_turn.png";

class ShapeDrop : public AppTest {
 protected:
  GameSence24& scene() const { return app.screen<GameSence24>(); }

  // A map of two columns and four rows with a floor at the height of 120, and no target line.
  void openSmallMap(const std::string& topRowOfShapes) {
    const auto layer = [](const char* name, const std::string& gids) {
      return fmt::format(R"(<layer name="{}"><data encoding="csv">{}</data></layer>)", name, gids);
    };
    // The bases fill the second of four rows, which spans 80 to 120 from the bottom with tiles of
    // 40. A layer needs eight values, so the argument must hold exactly two. The override has to
    // be in place before the level is opened.
    app.overrideAsset(
        "game24_gate2.tmx",
        R"(<map orientation="orthogonal" width="2" height="4" tilewidth="40" tileheight="40">)" +
            layer("bases", "0,0,1,1,0,0,0,0") + layer("shapes", topRowOfShapes + ",0,0,0,0,0,0") +
            layer("targets", "0,0,0,0,0,0,0,0") + "</map>");
    app.open("game24:2");
  }

  // From the right, without "game24_game_prep_" and ".png".
  std::vector<std::string> previews() const {
    const std::string prefix = "game24_game_prep_";
    std::vector<Sprite*> places = app.all<Sprite>();
    std::erase_if(places, [&](const Sprite* sprite) { return !sprite->image().starts_with(prefix); });
    // Negating x puts the rightmost sprite first. Its name is then cut down, as from
    // game24_game_prep_6.png to 6.png to 6.
    std::ranges::sort(places, {}, [](const Sprite* sprite) { return -sprite->position().x; });
    std::vector<std::string> names;
    for (const Sprite* sprite : places) names.push_back(Path(sprite->image().substr(prefix.size())).stem());
    return names;
  }
};

TEST_F(ShapeDrop, TheStripShowsTheNextFiveShapesFromTheRight) {
  app.open("game24:27");
  EXPECT_THAT(previews(), ElementsAre("6", "4", "3", "2", "8"));
  // Six placed shapes use up all five listed above. Three remain at the right end and the two
  // places on the left show empty.
  ShapePlayer(app).place(std::span(shapeDropPlan(27)).first(6));
  EXPECT_THAT(previews(), ElementsAre("5", "9", "10", "empty", "empty"));
}

TEST_F(ShapeDrop, TheButtonTurnsTheWaitingShapeClockwiseButNotACarriedOne) {
  app.open("game24:7");
  const Actor& ramp = *scene().shapeInPlay();
  const Vec2 button = app.centreOf(app.sprite(kTurnButton));
  for (const float degrees : {90, 180, 270, 0}) {
    app.tap(button);
    app.advance();
    // The remainder lies between -180 and 180, so a rotation of 360 counts as 0 on the fourth
    // turn, and one of -270 counts as 90 on the first.
    EXPECT_NEAR(std::remainder(ramp.rotation() - degrees, 360), 0, 0.01);
    EXPECT_THAT(ramp.position(), IsAt({432, 360}));
  }
  EXPECT_TRUE(app.heard("ef_turn.mp3"));

  ShapePlayer player(app);
  player.grab();
  EXPECT_FALSE(app.shows(kTurnButton));
  app.tap(button);
  player.carryTo({100, 150});
  EXPECT_NEAR(ramp.rotation(), 0, 0.01);
  player.letGo();
  EXPECT_TRUE(app.shows(kTurnButton));

  player.place(std::span(shapeDropPlan(7)).subspan(1));
  EXPECT_FALSE(app.shows(kTurnButton));
  app.tap(button);  // nothing is left to turn
  EXPECT_EQ(player.awaitResult(), GameState::Won);
  EXPECT_TRUE(app.heard("ef_xiaochu.mp3"));
}

TEST_F(ShapeDrop, AShapeAcrossTheLineLosesWhenTheCountdownEnds) {
  app.open("game24:2");
  ShapePlayer player(app);
  player.place(ShapePlan{100, 220, 340});  // the long one is left standing
  app.advance(4.9);
  EXPECT_EQ(scene().state(), GameState::Playing);
  EXPECT_EQ(player.awaitResult(), GameState::Lost);
  EXPECT_TRUE(app.heard("ef_wrong2.mp3"));
  EXPECT_FALSE(app.heard("ef_pwood.mp3"));
}

TEST_F(ShapeDrop, TheClockRunsOnThroughTheCountdown) {
  app.open("game24:1");
  ShapePlayer player(app);
  player.place(std::span(shapeDropPlan(1)).first(2));
  ASSERT_TRUE(app.advanceUntil([&] { return app.showsText("4"); }, 300));
  // The clock has about four seconds left and the countdown needs five, so the time runs out
  // first. This move completes the plan only while the plan has three moves.
  player.place(shapeDropPlan(1).back());
  ASSERT_TRUE(app.shows("game24_djsanim_1.png"));
  app.advance(7);
  EXPECT_EQ(scene().state(), GameState::Lost);
  EXPECT_FALSE(app.heard("ef_xiaochu.mp3"));
}

TEST_F(ShapeDrop, AShapePushedAlongTheBasesDoesNotCatchOnTheirSeams) {
  for (const int pressure : {0, 20, 40}) {
    app.open("game24:2");
    const Actor& cube = *scene().shapeInPlay();
    ShapePlayer player(app);
    player.grab();
    player.carryTo({410, 140});
    player.carryTo({410, 140 - pressure});
    // The targets lie 0, 20 or 40 below the height at which the cube rides, which presses it onto
    // the bases. The steps of 15 end exactly at 65; a cube stuck on a seam would stay behind,
    // farther off than the 25 allowed.
    for (int x = 395; x >= 65; x -= 15) player.carryTo({x, 140 - pressure});
    EXPECT_THAT(cube.position(), IsWithin(25, Vec2(65, 140))) << pressure;
  }
}

TEST_F(ShapeDrop, OnlyTheFirstLevelHasHintsAndTheyGoAfterSixSeconds) {
  const auto hints = [&] { return app.shows("game24_msg_info_1.png") + app.shows("game24_msg_info_2.png"); };
  app.open("game24:2");
  EXPECT_EQ(hints(), 0);
  app.open("game24:1");
  app.advance(5.8);
  EXPECT_EQ(hints(), 2);
  app.advance(0.3);
  EXPECT_EQ(hints(), 0);
}

TEST_F(ShapeDrop, AMapWithoutALineOrWithoutShapesIsWon) {
  openSmallMap("5,0");
  EXPECT_EQ(ShapePlayer(app).play({40}), GameState::Won);
  openSmallMap("0,0");
  EXPECT_EQ(ShapePlayer(app).awaitResult(), GameState::Won);
}

}  // namespace
}  // namespace sprout
