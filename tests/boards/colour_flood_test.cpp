/*
 * Plays the colour flooding game at two depths. The first test presses colours on a bare board
 * value and compares the cells it repaints, and the whole board after each press, with rows
 * written out by hand. The others run the game itself: a greedy player reads the shown board,
 * works out its presses from that reading and sends them, and what then shows or is stored is
 * checked against its own count or model.
 */
#include "boards/colour_flood/game_sence32.h"
#include "support/app_test.h"
#include "support/players/flood_player.h"

namespace sprout {
namespace {

using colour_flood::Board;

// Rows from the top, each a digit a block. What the player owns shows as a letter: a for colour 1, b for 2.
Board boardOf(const std::vector<std::string>& rows) {
  // Blocks go in row by row from the top, and the first row sets the width, so there must be at
  // least one row and all must be equally long.
  std::vector<int> colours;
  for (const std::string& row : rows) {
    for (const char digit : row) colours.push_back(digit - '0');
  }
  return Board({.rows = static_cast<int>(rows.size()), .columns = static_cast<int>(rows[0].size())}, colours);
}

std::string marksOf(const Board& board) {
  std::string marks;
  for (int cell = 1; cell <= board.grid().size(); ++cell) {
    if (cell > 1 && board.grid().columnOf(cell) == 1) marks += ' ';
    // An owned block of colour 2 becomes 'a' - 1 + 2, which is b, and a free one '0' + 2, which is
    // 2.
    marks += static_cast<char>((board.isOwned(cell) ? 'a' - 1 : '0') + board.colourOf(cell));
  }
  return marks;
}

TEST(ColourFloodRules, APressTakesInWhatTouchesByAnEdgeUntilThePlayerOwnsTheBoard) {
  Board board = boardOf({"1213", "2312", "3132"});
  EXPECT_EQ(marksOf(board), "a213 2312 3132");
  const struct {
    int colour;
    // The blocks owned before the press, since those change colour. Blocks taken in have the
    // pressed colour already and are not listed: the first press paints block 1 alone, though 2
    // and 5 join it.
    std::vector<int> painted;
    const char* after;
  } kPresses[] = {
      {2, {1}, "bb13 b312 3132"},
      {3, {1, 2, 5}, "cc13 cc12 c132"},  // not the end of the row above, nor what touches at a corner
      {3, {}, "cc13 cc12 c132"},         // the colour that the player has already
      {1, {1, 2, 5, 6, 9}, "aaa3 aaa2 aa32"},
      {2, {1, 2, 3, 5, 6, 7, 9, 10}, "bbb3 bbbb bb3b"},
      {3, {1, 2, 3, 5, 6, 7, 8, 9, 10, 12}, "cccc cccc cccc"},
  };
  for (const auto& [colour, painted, after] : kPresses) {
    EXPECT_FALSE(board.isSolved());
    EXPECT_EQ(board.userClick(colour), painted) << "colour " << colour;
    EXPECT_EQ(marksOf(board), after) << "colour " << colour;
  }
  EXPECT_TRUE(board.isSolved());

  // Block 3 can be reached only through 4, 7, 8, 9 and 6, so a search that goes just right and
  // down would miss it.
  Board hook = boardOf({"132", "232", "222"});
  EXPECT_EQ(hook.userClick(2), std::vector{1});
  EXPECT_EQ(marksOf(hook), "b3b b3b bbb");  // the way back up too
}

class ColourFlood : public AppTest {
 protected:
  // Wins the same board each time, after some presses of the colour that the player has already.
  int win(int wastedPresses) {
    app.open("game32");
    const FloodBoard board = shownFloodBoard(app);
    // Pressing the colour of the first block changes nothing on the board but still counts, so the
    // result is the greedy count plus wastedPresses.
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
    // The 255 blocks are 17 rows of 15, so index 1 lies to the right of the first block and index
    // 15 below it. Both differ from it, and the player starts with one block.
    ASSERT_THAT(board, SizeIs(255));
    EXPECT_TRUE(board[1] != board[0] && board[15] != board[0]);
    for (const char colour : greedyFloodColours(board)) {
      ASSERT_EQ(app.screen<GameScene>().state(), GameState::Playing);
      pressFloodColours(app, {colour});
      // The model takes the same press as the game, and the two must agree before the next one.
      board = flooded(board, colour);
      ASSERT_EQ(shownFloodBoard(app), board);
    }
    EXPECT_EQ(app.screen<GameScene>().state(), GameState::Won);
  }
}

TEST_F(ColourFlood, TheBestResultIsStoredOnlyWhenItImproves) {
  // If the greedy player needs 20 presses, the three wins take 22, 25 and 20, and the stored best
  // goes 22, 22, 20.
  const int first = win(2);
  EXPECT_EQ(best(), first);
  // The first label keeps the best from when the round opened, and the second counts the presses.
  EXPECT_THAT(app.labelTexts(), ElementsAre("0", std::to_string(first)));
  win(5);
  EXPECT_EQ(best(), first);
  win(0);
  EXPECT_EQ(best(), first - 2);

  app.tap("btn_retry.png");
  EXPECT_THAT(app.labelTexts(), ElementsAre(std::to_string(first - 2), "0"));
  app.settle();
  // One press is fewer than the best, so a lost round that stored its count would show below.
  pressFloodColours(app, "1");
  app.advance(301);
  EXPECT_TRUE(app.shows("resultbg_fail.png"));
  EXPECT_EQ(best(), first - 2);
}

TEST_F(ColourFlood, TheBestResultShowsOnItsPlateHoweverLargeTheStoredValue) {
  const struct {
    int stored;
    bool keepsItsSize;
  } kBests[] = {{7, true}, {9999, true}, {std::numeric_limits<int>::max(), false}};
  for (const auto& [stored, keepsItsSize] : kBests) {
    app.store("userMaxSocre_game32", stored);
    app.open("game32");
    const Rect plate = app.sprite("game_jilu.png").boundingBox();
    // The label is looked up by its full text, so a large number may shrink but not be cut short.
    const Label& best = app.label(std::to_string(stored));
    const Rect number = best.boundingBox();
    EXPECT_GT(number.x, plate.x + plate.width / 3) << stored << " is clear of the trophy";
    EXPECT_LT(number.maxX(), plate.maxX()) << stored;
    EXPECT_EQ(best.scale() == Scale(1), keepsItsSize) << stored;
  }
}

}  // namespace
}  // namespace sprout
