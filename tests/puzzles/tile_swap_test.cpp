/*
 * Checks the swap puzzle in three ways: the rules on a bare Board, the scene played by taps, and
 * the pictures of the levels. A first tap selects a piece and a tap on another swaps the two at
 * once on the board, but the swap lasts until endMove has been called for both pieces. Until then
 * taps are refused, and the second endMove is the one that can report a win. Tests of the running
 * game first leave the preview through the player.
 */
#include "levelselect/level_select.h"
#include "puzzles/tile_swap/game_sence14.h"
#include "puzzles/tile_swap/tile_swap_rules.h"
#include "support/app_test.h"
#include "support/players/tile_swap_player.h"

namespace sprout {
namespace {

using tile_swap::Board;
using tile_swap::kPieces;
using tile_swap::Tap;

// Each piece in its own cell but for the pairs given, which stand in each other's cells.
Board boardWithExchanged(const std::vector<std::pair<int, int>>& pairs) {
  std::vector<int> cells(kPieces);
  // The index is the cell less one and the value is the piece, both numbered from 1. The pair 7
  // and 20 thus puts 20 at index 6 and 7 at index 19.
  for (int piece = 1; piece <= kPieces; ++piece) cells[piece - 1] = piece;
  for (const auto& [a, b] : pairs) std::swap(cells[a - 1], cells[b - 1]);
  return Board(cells);
}

TEST(TileSwapRules, ATapChoosesAPieceASecondCancelsOrSwapsAndNoneCountsUntilBothMovesHaveEnded) {
  Board board;
  EXPECT_EQ(board.tap(3), Tap::Select);
  EXPECT_EQ(board.selected(), 3);
  EXPECT_EQ(board.tap(3), Tap::Cancel);
  EXPECT_EQ(board.selected(), std::nullopt);
  EXPECT_TRUE(board.isGameWin()) << "a cancelled choice moves nothing";

  ASSERT_EQ(board.tap(5), Tap::Select);
  EXPECT_EQ(board.tap(9), Tap::Swap);
  EXPECT_EQ(board.selected(), std::nullopt);
  EXPECT_EQ(board.cellOf(5), 9);
  EXPECT_EQ(board.pieceAt(5), 9);
  for (const int cell : {1, 4, 6, 8, 10, 24}) EXPECT_EQ(board.pieceAt(cell), cell) << cell;

  EXPECT_EQ(board.tap(1), Tap::Refuse);
  // False because one piece is still moving; the next call is false because 5 and 9 are out of
  // their own cells.
  EXPECT_FALSE(board.endMove());
  EXPECT_EQ(board.tap(1), Tap::Refuse) << "one piece is still on its way";
  EXPECT_FALSE(board.endMove());
  EXPECT_FALSE(board.isSwapping());
  EXPECT_EQ(board.selected(), std::nullopt) << "a refused tap chooses nothing";
  EXPECT_EQ(board.tap(1), Tap::Select);
}

TEST(TileSwapRules, ThePictureIsWonOnlyWhenASwapEndsWithEveryPieceInItsOwnCell) {
  Board whole;
  EXPECT_TRUE(whole.isGameWin());
  EXPECT_FALSE(whole.endMove()) << "a shuffle that leaves the picture whole wins nothing until a swap";

  Board twoOut = boardWithExchanged({{7, 20}});
  EXPECT_FALSE(twoOut.isGameWin());
  twoOut.tap(20);
  twoOut.tap(7);
  EXPECT_TRUE(twoOut.isGameWin());
  EXPECT_FALSE(twoOut.endMove()) << "with one piece still on its way";
  EXPECT_TRUE(twoOut.endMove());
  EXPECT_FALSE(twoOut.endMove()) << "the swap has ended";

  Board fourOut = boardWithExchanged({{1, 2}, {23, 24}});
  fourOut.tap(1);
  fourOut.tap(2);
  fourOut.endMove();
  EXPECT_FALSE(fourOut.endMove());
  EXPECT_FALSE(fourOut.isGameWin());
  EXPECT_EQ(fourOut.cellOf(24), 23);
}

class TileSwap : public AppTest {
 protected:
  void startLevel(int level) {
    app.open(numbered("game14:", level, ""));
    player.start();
    app.takeSounds();
  }
  bool blinks(const Sprite& piece) {
    // Lets time run until the piece is off, and for the full second if it never is, so a false
    // result also moves the game on.
    return app.advanceUntil([&] { return piece.isBlinkedOff(); }, 1);
  }

  TileSwapPlayer player{app};
};

TEST_F(TileSwap, EveryLevelCanBeWon) {
  for (int level = 1; level <= 12; ++level) {
    SCOPED_TRACE(level);
    app.seed = level;
    startLevel(level);
    ASSERT_THAT(app.sprites(numbered("game14_", level, ".jpg")), SizeIs(24));
    ASSERT_TRUE(player.placeOne());
    EXPECT_EQ(app.screen<GameScene>().state(), GameState::Playing);
    player.solve();
    EXPECT_EQ(std::ranges::count(app.takeSounds(), "ef_win.mp3"), 1);
    app.advance(1);
    EXPECT_EQ(app.stored("finishGateId_game14"), level);
  }
}

TEST_F(TileSwap, ThePreviewStopsTheClockAndAnswersOnlyItsTwoButtons) {
  app.launch("game14:1");
  app.takeSounds();
  app.tap("game14_1.jpg");
  app.advance(5);
  EXPECT_TRUE(app.showsText("600"));
  EXPECT_THAT(app.takeSounds(), IsEmpty());

  player.start();
  EXPECT_THAT(app.takeSounds(), ElementsAre("ef_btn.mp3"));
  EXPECT_FALSE(app.shows("game14_game_start.png"));
  app.advance(2);
  EXPECT_TRUE(app.showsText("598"));

  app.open("game14:1");
  app.tap("btn_fallback.png");
  EXPECT_TRUE(app.isOn<LevelSelect>());
}

TEST_F(TileSwap, ASecondTapCancelsTheSelection) {
  startLevel(1);
  const Sprite &first = *player.pieces()[0], &second = *player.pieces()[1];
  const Vec2 place = first.position();
  app.tap(first);
  EXPECT_TRUE(blinks(first));
  app.tap(first);
  EXPECT_FALSE(blinks(first));
  // Had the first piece stayed selected, this tap would swap the two instead of selecting.
  app.tap(second);
  EXPECT_TRUE(blinks(second));
  EXPECT_THAT(first.position(), IsAt(place));
}

TEST_F(TileSwap, TapsAreRefusedUntilASwapHasEnded) {
  startLevel(1);
  const Sprite &first = *player.pieces()[0], &second = *player.pieces()[1], &third = *player.pieces()[2];
  const Vec2 firstPlace = first.position(), secondPlace = second.position();
  app.tap(first);
  app.tap(second);
  app.advance(0.95);
  app.takeSounds();
  app.tap(third);
  EXPECT_THAT(app.takeSounds(), ElementsAre("ef_gamebtn.mp3", "ef_wrong.mp3"));
  // This check waits a full second, which also lets the swap, already 0.95 seconds old, come to
  // its end. The places below and the last tap rely on that.
  EXPECT_FALSE(blinks(third));
  EXPECT_THAT(first.position(), IsAt(secondPlace));
  EXPECT_THAT(second.position(), IsAt(firstPlace));
  app.tap(third);
  EXPECT_TRUE(blinks(third));
}

// The share of the pixels in which two pieces plainly differ.
double difference(const Image& picture, int a, int b) {
  constexpr int kSide = 100, kColumns = 4;
  int differing = 0;
  for (int i = 0; i < kSide * kSide; ++i) {
    const auto pixel = [&](int piece) {
      // Pieces count from 0 here, in rows of four, so piece 5 starts at (100, 100). Its pixel 250
      // lies 50 across and 2 down from there.
      return picture.at(piece % kColumns * kSide + i % kSide, piece / kColumns * kSide + i / kSide);
    };
    const Color p = pixel(a), q = pixel(b);
    // The comparison adds 1 or 0. Differences of 20 in all three channels make 60, which does not
    // count yet.
    differing += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60;
  }
  return static_cast<double>(differing) / (kSide * kSide);
}

TEST_F(TileSwap, NoTwoPiecesOfAPictureLookAlike) {
  for (int level = 1; level <= 12; ++level) {
    const Image picture = Image::load(Driver::pack() / numbered("game14_", level, ".jpg")).value();
    // Four columns and six rows of 100 fill just this size; in a smaller picture the pixels asked
    // for would lie beyond the edge.
    ASSERT_EQ(Size(picture.width, picture.height), Size(400, 600));
    for (int a = 0; a < 24; ++a) {
      // b stays below a, so each of the 276 pairs is compared once.
      for (int b = 0; b < a; ++b) {
        EXPECT_GT(difference(picture, a, b), 0.25) << "level " << level << ": " << b + 1 << " and " << a + 1;
      }
    }
  }
}

}  // namespace
}  // namespace sprout
