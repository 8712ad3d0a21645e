#include "frame/board_scene.h"
#include "support/app_test.h"

namespace sprout {
namespace {

// A board that any two taps solve and that shows no moves. It plays as the lights' first level.
class TwoTapBoard : public BoardScene {
 public:
  static constexpr int kTapsToSolve = 2;

  TwoTapBoard() : BoardScene({.game = 31}, 1) {}

  using BoardScene::movesNum;

 private:
  bool build() override { return true; }
  void onBoardTouch(Vec2) override { finishMove(); }
  bool isGameFinish() const override { return movesNum == kTapsToSolve; }
};

class BoardFrame : public AppTest {};

TEST_F(BoardFrame, ABoardWithoutAMovesCounterCountsItsMovesAndIsWon) {
  app.launch();
  director().replaceScene(makeScene<TwoTapBoard>());
  app.advance();
  TwoTapBoard& board = app.screen<TwoTapBoard>();
  for (int move = 1; move <= TwoTapBoard::kTapsToSolve; ++move) {
    EXPECT_EQ(board.state(), GameState::Playing);
    app.tap(percent(50, 50));
    EXPECT_EQ(board.movesNum, move);
  }
  EXPECT_EQ(board.state(), GameState::Won);
  ASSERT_TRUE(app.advanceUntil([&] { return board.isOver(); }, 1));
  EXPECT_TRUE(app.shows("resultbg_success.png"));
  EXPECT_EQ(app.stored("finishGateId_game31"), 1);
}

}  // namespace
}  // namespace sprout
