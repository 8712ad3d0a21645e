#include "boards/lights/game_sence31.h"
#include "support/app_test.h"
#include "support/players/lights_player.h"

namespace sprout {
namespace {

class Lights : public AppTest {
 protected:
  // Once the animations have ended: O for a light that is on, a dot for one that is off.
  std::string pattern() {
    app.advance(0.5);
    std::string marks;
    for (const Sprite* light : shownLights(app)) {
      marks += light->image() == "game31_light_1.png"   ? 'O'
               : light->image() == "game31_light_4.png" ? '.'
                                                        : '?';
    }
    return marks;
  }
  void tapLight(int number) { app.tap(*shownLights(app).at(number - 1)); }
  std::string moves() { return app.labelTexts().at(1); }
};

TEST_F(Lights, EveryLevelIsWonInItsFewestTaps) {
  constexpr int kFewestTaps[] = {1, 2, 4, 6, 9,  3,  8, 3, 5,  5,  3,  4, 2, 2, 10, 5, 6,  4, 4,  6,
                                 4, 4, 6, 8, 12, 10, 6, 4, 4,  3,  4,  4, 3, 4, 4,  5, 4,  6, 6,  4,
                                 4, 3, 7, 5, 4,  12, 8, 9, 11, 10, 11, 9, 8, 6, 4,  8, 11, 7, 13, 9};
  for (int level = 1; level <= 60; ++level) {
    SCOPED_TRACE(level);
    app.open(numbered("game31:", level, ""));
    for (const Vec2 place : fewestLightTaps(app)) app.tap(place);
    EXPECT_EQ(moves(), std::to_string(kFewestTaps[level - 1]));
    app.advance(1);
    EXPECT_EQ(app.stored("finishGateId_game31"), level);
  }
}

TEST_F(Lights, ATapSwitchesACrossThatStopsAtEdgesAndGaps) {
  const struct {
    const char* level;
    int light;
    const char* after;
  } kCases[] = {
      {"game31:9", 5, ".O.OOO.O."},
      {"game31:9", 3, ".OO..O..."},
      {"game31:9", 4, "O..OO.O.."},
      {"game31:58", 1, "O.O.........."},              // the tip of a diamond
      {"game31:53", 12, "O...O.O...OO...O...O...O"},  // beside the gap in the middle
  };
  for (const auto& [level, light, after] : kCases) {
    app.open(level);
    tapLight(light);
    EXPECT_EQ(pattern(), after) << level << ", light " << light;
  }
}

TEST_F(Lights, GapsTakeNoTapsAndQuickTapsAllCount) {
  app.launch("game31:53");
  const std::string start = pattern();
  app.takeSounds();
  app.tap(perMille(500, 370));
  EXPECT_THAT(app.takeSounds(), IsEmpty());

  tapLight(7);
  app.advance(0.15);
  tapLight(7);
  EXPECT_THAT(app.takeSounds(), ElementsAre("game31_click.mp3", "game31_click.mp3"));
  EXPECT_EQ(pattern(), start);
  EXPECT_EQ(moves(), "2");
}

TEST_F(Lights, TheWinningTapFreezesTheBoard) {
  app.launch("game31:1");
  tapLight(5);
  tapLight(1);
  EXPECT_EQ(pattern(), "OOOOOOOOO");
  EXPECT_EQ(moves(), "1");
}

TEST_F(Lights, TheRetryButtonStartsTheLevelAgainUntilTheResultShows) {
  app.launch("game31:2");
  const Vec2 retry = app.centreOf(app.sprite("btn_retry.png"));
  tapLight(1);
  app.tap(retry);
  EXPECT_EQ(app.transition(), Transition::SplitColumns);
  app.settle();
  EXPECT_EQ(pattern(), "O...O...O");
  EXPECT_THAT(app.labelTexts(), ElementsAre("2", "0"));

  for (const Vec2 place : fewestLightTaps(app)) app.tap(place);
  app.advance(1);
  app.tap(retry);
  EXPECT_TRUE(app.screen<GameScene>().isOver());
}

}  // namespace
}  // namespace sprout
