#include "boards/lights/game_sence31.h"
#include "support/app_test.h"
#include "support/players/lights_player.h"

namespace sprout {
namespace {

using lights::Board;
using lights::Light;

constexpr int kLevels = 60;
constexpr int kFewestTaps[kLevels] = {1, 2, 4, 6, 9,  3,  8, 3, 5,  5,  3,  4, 2, 2, 10, 5, 6,  4, 4,  6,
                                      4, 4, 6, 8, 12, 10, 6, 4, 4,  3,  4,  4, 3, 4, 4,  5, 4,  6, 6,  4,
                                      4, 3, 7, 5, 4,  12, 8, 9, 11, 10, 11, 9, 8, 6, 4,  8, 11, 7, 13, 9};

// O for a light that is on, a dot for one that is off, a dash for a place without one.
std::string marksOf(const Board& board) {
  std::string marks;
  for (int cell = 1; cell <= board.grid().size(); ++cell) {
    marks += board.at(cell) == Light::On ? 'O' : board.at(cell) == Light::Off ? '.' : '-';
  }
  return marks;
}

// Decides cell by cell whether to tap it. Once a cell is decided, the one above it no longer changes,
// and so it must be on.
std::optional<int> fewestTaps(const Board& board, int next = 1) {
  const int settled = next - 1 - board.grid().columns;
  if (settled >= 1 && board.at(settled) == Light::Off) return std::nullopt;
  if (next > board.grid().size()) return board.isSolved() ? std::optional(0) : std::nullopt;
  std::optional<int> fewest = fewestTaps(board, next + 1);
  Board tapped = board;
  if (tapped.switchAround(next).empty()) return fewest;
  if (const auto with = fewestTaps(tapped, next + 1); with && (!fewest || *with + 1 < *fewest)) {
    fewest = *with + 1;
  }
  return fewest;
}

TEST(LightsRules, ATapSwitchesTheLightAndItsNeighboursButNoLeftOutPlace) {
  const LightsLevel dark{.grid = {.rows = 3, .columns = 3}};
  const LightsLevel gapped{.grid = {.rows = 3, .columns = 3}, .hiddenLights = {5}, .onLights = {1, 5, 9}};
  const struct {
    const LightsLevel& level;
    int cell;
    std::vector<int> switched;
    const char* after;
  } kCases[] = {
      {dark, 1, {1, 4, 2}, "OO.O....."},        // a corner
      {dark, 2, {2, 5, 1, 3}, "OOO.O...."},     // an edge
      {dark, 5, {5, 2, 8, 4, 6}, ".O.OOO.O."},  // the centre
      {dark, 3, {3, 6, 2}, ".OO..O..."},        // the row ends: the next row's first light stays
      {dark, 4, {4, 1, 7, 5}, "O..OO.O.."},
      {gapped, 2, {2, 1, 3}, ".OO.-...O"},  // the gap below stays, and the light beyond it too
      {gapped, 5, {}, "O...-...O"},         // and a tap on the gap does nothing
  };
  for (const auto& [level, cell, switched, after] : kCases) {
    Board board(level);
    EXPECT_EQ(board.switchAround(cell), switched) << "cell " << cell;
    EXPECT_EQ(marksOf(board), after) << "cell " << cell;
  }
}

TEST(LightsRules, TheBoardIsSolvedWhenNoLightIsOff) {
  const CellGrid grid{.rows = 3, .columns = 3};
  Board board({.grid = grid, .hiddenLights = {2, 4}, .onLights = {1, 2, 3, 5, 7}});
  EXPECT_EQ(marksOf(board), "O-O-O.O..");  // a place both left out and on is left out
  EXPECT_FALSE(board.isSolved());
  board.switchAround(5);
  EXPECT_EQ(marksOf(board), "O-O-.OOO.");
  EXPECT_FALSE(board.isSolved());
  board.switchAround(5);
  board.switchAround(9);
  EXPECT_EQ(marksOf(board), "O-O-OOOOO");
  EXPECT_TRUE(board.isSolved());
  EXPECT_TRUE(Board().isSolved());
}

TEST(LightsRules, EveryLevelIsSolvedInItsFewestTaps) {
  for (int level = 1; level <= kLevels; ++level) {
    EXPECT_EQ(fewestTaps(Board(lightsLevel(level))), kFewestTaps[level - 1]) << "level " << level;
  }
  EXPECT_EQ(Board(lightsLevel(kLevels + 1)).grid().size(), 0);
}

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
  for (int level = 1; level <= kLevels; ++level) {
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

  for (const Vec2 place : fewestLightTaps(app)) app.tap(place);  // won, before the result shows
  app.tap(retry);
  app.settle();
  EXPECT_THAT(app.labelTexts(), ElementsAre("2", "0"));

  for (const Vec2 place : fewestLightTaps(app)) app.tap(place);
  app.advance(1);
  app.tap(retry);
  EXPECT_TRUE(app.screen<GameScene>().isOver());
}

}  // namespace
}  // namespace sprout
