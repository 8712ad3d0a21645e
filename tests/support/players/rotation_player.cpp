/*
 * Solves by swapping blocks through the belt, a row that is all 0 in the picture. Each wrong cell
 * gets its block from the belt, after the belt has fetched one if need be. The board is read again
 * after turns, since they move the blocks.
 */
#include "support/players/rotation_player.h"

#include <algorithm>

namespace sprout {

void RotationSolver::solve(int untilRow) {
  const std::vector<std::string> wanted = target();
  belt_ = static_cast<int>(std::ranges::find(wanted, std::string(kSide, '0')) - wanted.begin());
  for (int row = 0; row < untilRow; ++row) {
    for (int column = 0; column < kSide && row != belt_; ++column) fill(row, column);
  }
}

void RotationSolver::fill(int row, int column) {
  const std::vector<std::string> wanted = target(), now = board();
  const char value = wanted[row][column];
  if (now[row][column] == value) return;
  // Unless the belt has such a block, it fetches one that is out of place.
  for (int cell = 0; cell < kSide * kSide && now[belt_].find(value) == std::string::npos; ++cell) {
    const int r = cell / kSide, c = cell % kSide;
    if (now[r][c] != value || wanted[r][c] == value) continue;
    // The next column is given because with its own the belt would not turn, and the block would
    // go straight back.
    exchange(r, c, (c + 1) % kSide);
    break;
  }
  // A block already in this column would leave the belt as the column turns, so it is first moved
  // one place on.
  if (board()[belt_][column] == value) turnRow(belt_, 1);
  const std::string belt = board()[belt_];
  const size_t beside = belt.find(value, column + 1);
  exchange(row, column, static_cast<int>(beside != std::string::npos ? beside : belt.find(value)));
}

// Puts a block of the belt, from another column, into a cell, whose own block stays on the belt.
void RotationSolver::exchange(int row, int column, int beltColumn) {
  // With the belt at row 8, cell (2, 3) and belt column 5, column 3 goes down 6, the belt left 2
  // and column 3 up 6. The rest of the column is back in place, so finished cells stay finished.
  turnColumn(column, belt_ - row);
  turnRow(belt_, column - beltColumn);
  turnColumn(column, row - belt_);
  afterExchange();
}

std::vector<std::string> RotationPlayer::read(float scale) const {
  constexpr std::string_view kPrefix = "game33_block_";
  std::vector<Sprite*> blocks = app_.spritesStartingWith(kPrefix);
  // The two boards share their pictures and differ in scale.
  std::erase_if(blocks, [&](Sprite* each) { return each->scale().x != scale; });
  std::ranges::sort(blocks, {},
                    [](Sprite* block) { return std::pair(-block->position().y, block->position().x); });
  std::vector<std::string> rows(kSide);
  for (size_t i = 0; i < blocks.size(); ++i) rows.at(i / kSide) += blocks[i]->image()[kPrefix.size()];
  return rows;
}

void RotationPlayer::turnRow(int row, int placesRight) {
  app_.tap(placeOf(row, 0));
  pressArrow("game33_direction_right.png", "game33_direction_left.png", placesRight);
}

void RotationPlayer::turnColumn(int column, int placesDown) {
  app_.tap(placeOf(0, column));
  pressArrow("game33_direction_down.png", "game33_direction_up.png", placesDown);
}

void RotationPlayer::pressArrow(const char* forwards, const char* backwards, int places) {
  for (int i = 0; i < std::abs(places); ++i) app_.tap(places > 0 ? forwards : backwards);
}

}  // namespace sprout
