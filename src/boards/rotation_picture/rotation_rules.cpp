#include "boards/rotation_picture/rotation_rules.h"

namespace sprout::rotation_picture {
namespace {

constexpr int kSide = kRotationGrid.columns;

}  // namespace

Board::Board(RotationLevel level)
    : targetValueMap(std::move(level.target)), currentValueMap(std::move(level.start)) {}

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

std::vector<Change> Board::rotateLine(int first, int step) {
  std::vector<Change> changes;
  for (int i = 1; i < kSide; ++i) {
    const Change& change = changes.emplace_back(first + (i - 1) * step, first + i * step);
    std::swap(currentValueMap.at(change.first), currentValueMap.at(change.second));
  }
  return changes;
}

}  // namespace sprout::rotation_picture
