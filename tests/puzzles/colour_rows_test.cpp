#include "puzzles/colour_rows/game_sence22.h"
#include "support/app_test.h"
#include "support/players/row_shooter.h"

namespace sprout {
namespace {

class ColourRows : public AppTest {
 protected:
  GameScene& scene() { return app.screen<GameScene>(); }
};

TEST_F(ColourRows, EveryLevelIsWonAtUnderThreeTapsASecond) {
  for (int level = 1; level <= 9; ++level) {
    app.open("game22:" + std::to_string(level));
    if (level == 1) app.tap("game22_msg_tishi.png");
    for (; !scene().isOver(); app.advance(0.35)) tapTowardsTheGap(app);
    EXPECT_EQ(app.stored("finishGateId_game22"), level);
  }
}

TEST_F(ColourRows, NothingMovesUntilTheHintIsTapped) {
  app.launch("game22:1");
  app.advance(5);
  app.tap("btn_fallback.png");
  EXPECT_TRUE(app.showsText("120"));
  EXPECT_EQ(lowestGap(app), nullptr);
}

TEST_F(ColourRows, OnlyTheRowsColourInItsGapClearsIt) {
  app.launch("game22:2");
  app.advance(1);
  const Node* gap = lowestGap(app);
  const auto shotsThatHit = [&](Vec2 ball, Vec2 button) {
    int hits = 0;
    for (int colour = 0; colour < GameSence22::kColours; ++colour) {
      app.tap(ball);
      app.takeSounds();
      app.tap(button);
      hits += app.heard("ef_djgood.mp3");
    }
    return hits;
  };
  const Vec2 aside(gap->position().x < 240 ? 120 : -120, 0);
  EXPECT_EQ(shotsThatHit(colourBallUnder(*gap) + aside, fireButtonUnder(*gap) + aside), 0);
  EXPECT_EQ(shotsThatHit(colourBallUnder(*gap), fireButtonUnder(*gap)), 1);
  EXPECT_EQ(lowestGap(app), nullptr);
}

TEST_F(ColourRows, IsLostWhenARowReachesTheBottomAndThenTakesNoShots) {
  app.launch("game22:9");
  app.advance(15.3);
  EXPECT_EQ(scene().state(), GameState::Playing);
  app.advance(0.4);
  ASSERT_EQ(scene().state(), GameState::Lost);
  ASSERT_FALSE(scene().isOver());
  app.takeSounds();
  for (const float x : {60, 180, 300, 420}) {
    app.tap(Vec2(x, percent(0, 5).y));
    app.tap(Vec2(x, percent(0, 13).y));
  }
  EXPECT_THAT(app.takeSounds(), IsEmpty());
  app.tap("btn_fallback.png");
  EXPECT_EQ(app.transition(), Transition::FadeDown);
}

}  // namespace
}  // namespace sprout
