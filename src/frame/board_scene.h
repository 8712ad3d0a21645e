// The frame of the puzzles that are played move by move: it counts the moves and asks after each
// whether the board is solved.
#pragma once

#include "frame/game_scene.h"

namespace sprout {

class BoardScene : public GameScene {
 protected:
  using GameScene::GameScene;

  // A touch of play on the board.
  virtual void onBoardTouch(Vec2 point) = 0;
  virtual bool isGameFinish() const = 0;

  // Where a board shows its moves; one that does not still counts them.
  void addMovesCounter(Vec2 position);
  // Counts the move that was just made, which wins if it solved the board.
  void finishMove();

  void onPlayTouchBegan(const Touch& touch) override;
  GameState onTimeUp() override { return isGameFinish() ? GameState::Won : GameState::Lost; }

  int movesNum = 0;

 private:
  void updateMovesLabel(int moves);

  Label* movesLabel = nullptr;
};

}  // namespace sprout
