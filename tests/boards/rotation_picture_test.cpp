/*
 * Tests a picture puzzle whose rows and columns turn round by one place, first as a bare board
 * value and then in the running game. The board tests use a cross of nine different values, so
 * that a turn of the wrong line or in the wrong direction shows in the top row or the left column.
 * One solver serves both halves: its steps either call the board's turns directly or go through
 * the player in the game.
 */
#include "boards/rotation_picture/game_sence33.h"
#include "support/app_test.h"
#include "support/players/rotation_player.h"

namespace sprout {
namespace {

using rotation_picture::Board;

// Used for rows and columns alike, as the board is square.
constexpr int kSide = kRotationGrid.columns;

// A string of digits for each row, from the top.
std::vector<std::string> rowsOf(const std::map<int, int>& values) {
  std::vector<std::string> rows(kSide);
  // The map yields its cells in rising order, so the digits of a row arrive from left to right.
  // Values must stay below 10 to print as one digit.
  for (const auto& [cell, value] : values)
    rows.at(kRotationGrid.rowOf(cell) - 1) += static_cast<char>('0' + value);
  return rows;
}

// Counts columns from 1, as the board does, while the solver and the player count from 0.
std::string columnOf(const std::map<int, int>& values, int column) {
  std::string digits;
  for (const std::string& row : rowsOf(values)) digits += row.at(column - 1);
  return digits;
}

// Nine different blocks along the top row, and again down the left column. Its picture is itself.
Board crossBoard() {
  // Level 0 is all zeros, so the values 1 to 8 stand nowhere but in the cross. Both writes to the
  // shared corner put 0 there.
  RotationLevel level = rotationLevel(0);
  for (int place = 1; place <= kSide; ++place) {
    level.start.at(kRotationGrid.cellAt(1, place)) = place - 1;
    level.start.at(kRotationGrid.cellAt(place, 1)) = place - 1;
  }
  level.target = level.start;
  return Board(level);
}

// Turns the rows and columns of the board value alone.
class RulesSolver : public RotationSolver {
 public:
  // Keeps a reference, so solving changes the caller's board, which must outlive the solver.
  explicit RulesSolver(Board& board) : board_(board) {}

  std::vector<std::string> board() const override { return rowsOf(board_.current()); }
  std::vector<std::string> target() const override { return rowsOf(board_.target()); }

 private:
  // The solver counts rows from 0 and the board from 1, and the sign gives the direction: row 2 by
  // -3 is three calls of oneRowLeft(3). Zero turns nothing.
  void turnRow(int row, int placesRight) override {
    for (int i = 0; i < std::abs(placesRight); ++i) {
      placesRight > 0 ? board_.oneRowRight(row + 1) : board_.oneRowLeft(row + 1);
    }
  }
  // As for rows, with a positive number meaning down.
  void turnColumn(int column, int placesDown) override {
    for (int i = 0; i < std::abs(placesDown); ++i) {
      placesDown > 0 ? board_.oneColDown(column + 1) : board_.oneColUp(column + 1);
    }
  }

  Board& board_;
};

TEST(RotationRules, ATurnTakesItsLineRoundByOnePlaceThroughChangesThatTheBlocksCanFollow) {
  using Turn = std::vector<rotation_picture::Change> (Board::*)(int);
  const struct {
    Turn turn;
    int line;
    const char* topRow;
    const char* leftColumn;
  } kCases[] = {
      {&Board::oneRowLeft, 1, "123456780", "112345678"}, {&Board::oneRowRight, 1, "801234567", "812345678"},
      {&Board::oneColUp, 1, "112345678", "123456780"},   {&Board::oneColDown, 1, "812345678", "801234567"},
      {&Board::oneRowLeft, 2, "012345678", "002345678"}, {&Board::oneColDown, 9, "012345670", "012345678"},
  };
  for (const auto& [turn, line, topRow, leftColumn] : kCases) {
    Board board = crossBoard();
    std::map<int, int> followed = board.current();
    // The turn returns pairs of cells to swap, and replaying them on a copy must give the same
    // board. Their order matters: in 012, swapping places 1 and 2 and then 2 and 3 gives 120, but
    // the other way round gives 201.
    for (const auto& [a, b] : (board.*turn)(line)) std::swap(followed.at(a), followed.at(b));
    EXPECT_EQ(rowsOf(board.current())[0], topRow) << topRow;
    EXPECT_EQ(columnOf(board.current(), 1), leftColumn) << topRow;
    EXPECT_EQ(followed, board.current()) << topRow;
  }
}

// The cross board's top row and left column tell each arrow's line apart from the others.
TEST(RotationRules, AnArrowTurnsTheChosenBlocksLineUntilAnotherBlockIsChosen) {
  using enum rotation_picture::Arrow;
  Board board = crossBoard();
  EXPECT_THAT(board.turn(Left), IsEmpty()) << "no block is chosen yet";
  EXPECT_EQ(board.current(), crossBoard().current());

  // The choice is of a place, not of the block on it. After Left, Left and Right the chosen 0
  // stands in column 9, yet Up still turns column 1, from 112345678 to 123456781.
  board.choose(kRotationGrid.cellAt(1, 1));
  const struct {
    rotation_picture::Arrow arrow;
    const char* topRow;
    const char* leftColumn;
  } kPresses[] = {
      {Left, "123456780", "112345678"},  {Left, "234567801", "212345678"},
      {Right, "123456780", "112345678"}, {Up, "123456780", "123456781"},  // its block has moved on
      {Down, "123456780", "112345678"},  {Down, "823456780", "811234567"},
  };
  for (const auto& [arrow, topRow, leftColumn] : kPresses) {
    // Nine blocks go round by one place in eight swaps.
    EXPECT_THAT(board.turn(arrow), SizeIs(kSide - 1));
    EXPECT_EQ(rowsOf(board.current())[0], topRow);
    EXPECT_EQ(columnOf(board.current(), 1), leftColumn);
  }

  board = crossBoard();
  // Row and column differ here, so mixing them up would turn the wrong line.
  board.choose(kRotationGrid.cellAt(3, 9));
  board.turn(Left);  // its 2 to the end of row 3
  EXPECT_EQ(rowsOf(board.current())[2], "000000002");
  board.turn(Down);  // and then down column 9, behind the 8 of row 1
  EXPECT_EQ(columnOf(board.current(), 9), "080200000");
  EXPECT_EQ(board.chosen(), kRotationGrid.cellAt(3, 9));
}

TEST(RotationRules, TheBoardIsWonWhenItsValuesEqualThePicture) {
  Board board = crossBoard();
  EXPECT_TRUE(board.isGameWin());
  board.oneColUp(1);
  EXPECT_FALSE(board.isGameWin());
  board.oneColDown(1);
  EXPECT_TRUE(board.isGameWin());
  // Nine turns of nine blocks bring the row back to where it began.
  for (int i = 0; i < kSide; ++i) board.oneRowRight(1);
  EXPECT_TRUE(board.isGameWin());

  Board empty(rotationLevel(0));  // whose blocks can all stand for each other
  EXPECT_TRUE(empty.isGameWin());
  empty.oneRowLeft(5);
  EXPECT_TRUE(empty.isGameWin());
}

TEST(RotationRules, EveryLevelIsSolvedByTheRulesAlone) {
  // Starts at 1, because the blank level 0 is won from the outset and would fail the first check.
  for (int level = 1; level <= 18; ++level) {
    Board board(rotationLevel(level));
    EXPECT_FALSE(board.isGameWin()) << "level " << level;
    RulesSolver(board).solve();
    EXPECT_TRUE(board.isGameWin()) << "level " << level;
  }
}

class RotationPicture : public AppTest {
 protected:
  std::string moves() { return app.labelTexts().at(1); }
  // Counts from 0 and reads the shown board afresh on each call.
  std::string column(int index) {
    std::string values;
    for (const std::string& row : player.board()) values += row[index];
    return values;
  }

  RotationPlayer player{app};
};

TEST_F(RotationPicture, EveryLevelCanBeWon) {
  for (int level = 1; level <= 18; ++level) {
    SCOPED_TRACE(level);
    app.open(numbered("game33:", level, ""));
    // A level that opened already solved would prove nothing about the player's moves.
    EXPECT_NE(player.board(), player.target());
    player.solve();
    app.advance(1);
    EXPECT_EQ(player.board(), player.target());
    EXPECT_EQ(app.stored("finishGateId_game33"), level);
  }
}

TEST_F(RotationPicture, ATapBlinksItsRowAndColumnAndBringsTheArrowsWithoutAMove) {
  app.launch("game33:1");
  app.takeSounds();
  app.tap(Vec2(0, 0));  // where the hidden arrows wait
  EXPECT_THAT(app.takeSounds(), IsEmpty());

  // Row and column count from 0, so this is the seventh block of the second row. The upper and
  // lower arrows stand at its 666 across, the other two at its height of 454.
  const Vec2 block = RotationPlayer::placeOf(1, 6);
  app.tap(block);
  app.advance();
  std::vector<Sprite*> blinking = app.all<Sprite>();
  std::erase_if(blinking, [](const Sprite* sprite) { return !sprite->isBlinkedOff(); });
  // Nine blocks in the row and nine in the column, with the tapped one counted once.
  EXPECT_THAT(blinking, SizeIs(17));
  for (const Sprite* each : blinking)
    EXPECT_TRUE(each->position().x == block.x || each->position().y == block.y);

  EXPECT_THAT(app.sprite("game33_direction_up.png").position(), IsAt(perMille(666, 565)));
  EXPECT_THAT(app.sprite("game33_direction_down.png").position(), IsAt(perMille(666, 35)));
  EXPECT_THAT(app.sprite("game33_direction_left.png").position(), IsAt(perMille(70, 454)));
  EXPECT_THAT(app.sprite("game33_direction_right.png").position(), IsAt(perMille(930, 454)));
  EXPECT_THAT(app.takeSounds(), ElementsAre("ef_gamebtn.mp3"));
  EXPECT_EQ(moves(), "0");
}

TEST_F(RotationPicture, EachArrowTurnsItsLineRoundByOnePlace) {
  app.launch("game33:18");
  // Each turn is undone by its opposite before the next pair, so one copy serves both. Row 2
  // starts as 348500500 and column 0 as 563300106, which meet at the chosen 3.
  const std::vector<std::string> start = player.board();
  app.tap(RotationPlayer::placeOf(2, 0));
  app.tap("game33_direction_left.png");
  EXPECT_EQ(player.board()[2], "485005003");
  app.tap("game33_direction_right.png");
  EXPECT_EQ(player.board(), start);
  app.tap("game33_direction_down.png");
  EXPECT_EQ(column(0), "656330010");
  app.tap("game33_direction_up.png");
  EXPECT_EQ(player.board(), start);
  // Turning back counts as a move too.
  EXPECT_EQ(moves(), "4");
}

}  // namespace
}  // namespace sprout
