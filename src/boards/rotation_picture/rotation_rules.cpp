/*
 * Turns one row or column of the board by swapping neighbouring cells. A turn starts from the
 * chosen cell, takes its row or column, and hands that line's end cell and a signed step to one
 * shared loop, which changes the board and returns its swaps in order.
 */
#include "boards/rotation_picture/rotation_rules.h"

namespace sprout::rotation_picture {
namespace {

constexpr int kSide = kRotationGrid.columns;

}  // namespace

Board::Board(RotationLevel level)
    : targetValueMap(std::move(level.target)), currentValueMap(std::move(level.start)) {}

std::vector<Change> Board::turn(Arrow arrow) {
  if (!chosenCell) return {};
  const int row = kRotationGrid.rowOf(*chosenCell), col = kRotationGrid.columnOf(*chosenCell);
  switch (arrow) {
    case Arrow::Up: return oneColUp(col);
    case Arrow::Down: return oneColDown(col);
    case Arrow::Left: return oneRowLeft(row);
    case Arrow::Right: return oneRowRight(row);
  }
  return {};
}

std::vector<Change> Board::oneColUp(int col) {
  return rotateLine(kRotationGrid.cellAt(1, col), kSide);
}

std::vector<Change> Board::oneColDown(int col) {
  return rotateLine(kRotationGrid.cellAt(kSide, col), -kSide);
}

std::vector<Change> Board::oneRowLeft(int row) {
  return rotateLine(kRotationGrid.cellAt(row, 1), 1);
}

std::vector<Change> Board::oneRowRight(int row) {
  return rotateLine(kRotationGrid.cellAt(row, kSide), -1);
}

// The first block is carried along by the swaps: values a, b, c become b, a, c and then b, c, a.
// Nine cells take eight swaps, so their order matters to whoever replays them.
std::vector<Change> Board::rotateLine(int first, int step) {
  std::vector<Change> changes;
  for (int i = 1; i < kSide; ++i) {
    const Change& change = changes.emplace_back(first + (i - 1) * step, first + i * step);
    std::swap(currentValueMap.at(change.first), currentValueMap.at(change.second));
  }
  return changes;
}

}  // namespace sprout::rotation_picture
