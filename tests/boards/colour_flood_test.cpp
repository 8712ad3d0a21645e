#include "boards/colour_flood/game_sence32.h"
#include "support/app_test.h"
#include "support/players/flood_player.h"

namespace sprout {
namespace {

class ColourFlood : public AppTest {
 protected:
  // Wins the same board each time, after some presses of the colour that the player has already.
  int win(int wastedPresses) {
    app.open("game32");
    const FloodBoard board = shownFloodBoard(app);
    const std::string colours = std::string(wastedPresses, board[0]) + greedyFloodColours(board);
    pressFloodColours(app, colours + "12");  // presses after the winning one do not count
    app.advance(1);
    EXPECT_TRUE(app.shows("resultbg_success.png"));
    EXPECT_FALSE(app.shows("btn_start.png"));
    return static_cast<int>(colours.size());
  }
  int best() { return app.stored("userMaxSocre_game32"); }
};

TEST_F(ColourFlood, EachPressTakesInWhatTouchesByAnEdgeUntilTheBoardIsFull) {
  for (app.seed = 1; app.seed <= 20; ++app.seed) {
    SCOPED_TRACE(app.seed);
    app.open("game32");
    FloodBoard board = shownFloodBoard(app);
    ASSERT_THAT(board, SizeIs(255));
    EXPECT_TRUE(board[1] != board[0] && board[15] != board[0]);
    for (const char colour : greedyFloodColours(board)) {
      ASSERT_EQ(app.screen<GameScene>().state(), GameState::Playing);
      pressFloodColours(app, {colour});
      board = flooded(board, colour);
      ASSERT_EQ(shownFloodBoard(app), board);
    }
    EXPECT_EQ(app.screen<GameScene>().state(), GameState::Won);
  }
}

TEST_F(ColourFlood, TheBestResultIsStoredOnlyWhenItImproves) {
  const int first = win(2);
  EXPECT_EQ(best(), first);
  EXPECT_THAT(app.labelTexts(), ElementsAre("0", std::to_string(first)));
  win(5);
  EXPECT_EQ(best(), first);
  win(0);
  EXPECT_EQ(best(), first - 2);

  app.tap("btn_retry.png");
  EXPECT_THAT(app.labelTexts(), ElementsAre(std::to_string(first - 2), "0"));
  app.settle();
  pressFloodColours(app, "1");
  app.advance(301);
  EXPECT_TRUE(app.shows("resultbg_fail.png"));
  EXPECT_EQ(best(), first - 2);
}

}  // namespace
}  // namespace sprout
