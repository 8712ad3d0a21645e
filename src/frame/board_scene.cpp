/*
 * Counts moves and shows the count if there is a label; each finished move is counted before the
 * board is asked whether it is solved.
 */
#include "frame/board_scene.h"

namespace sprout {

void BoardScene::addMovesCounter(Vec2 position) {
  movesLabel = &addCounter("game_bushu.png", position, movesNum);
}

void BoardScene::onPlayTouchBegan(const Touch& touch) {
  onBoardTouch(touch.location);
}

void BoardScene::finishMove() {
  updateMovesLabel(++movesNum);
  if (isGameFinish()) decide(GameState::Won);
}

void BoardScene::updateMovesLabel(int moves) {
  if (movesLabel) movesLabel->setText(std::to_string(moves));
}

}  // namespace sprout
