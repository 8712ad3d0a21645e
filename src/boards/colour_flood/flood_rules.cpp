/*
 * Keeps the colours of a board and the set of cells the player owns, in two vectors indexed by
 * cell number minus one. A press recolours the owned cells and spreads from them by a recursive
 * fill. Ownership is not taken back, so the set grows until isSolved finds it complete.
 */
#include "boards/colour_flood/flood_rules.h"

#include <algorithm>

#include "common/game_util.h"

namespace sprout::colour_flood {
namespace {

int randomColour() {
  return range_random(1, kColours);
}

}  // namespace

Board::Board(const CellGrid& grid, std::vector<int> colours)
    : grid_(grid), colours(std::move(colours)), userBlockMap(grid.size()) {
  userBlockMap.at(kFirstCell - 1) = true;
}

Board Board::random() {
  std::vector<int> colours;
  for (int cell = kFirstCell; cell <= kGrid.size(); ++cell) {
    const bool touchesFirst = kGrid.leftOf(cell) == kFirstCell || kGrid.above(cell) == kFirstCell;
    // Cell 1 is pushed first, so front() is set by the time cells 2 and 16, its right and lower
    // neighbours, are drawn.
    colours.push_back(touchesFirst ? getNoRepeatColorNo(colours.front()) : randomColour());
  }
  return Board(kGrid, std::move(colours));
}

std::vector<int> Board::userClick(int colorNo) {
  std::vector<int> painted;
  for (int cell = kFirstCell; cell <= grid_.size(); ++cell) {
    if (!isOwned(cell)) continue;
    // A cell taken in earlier in this press already has the colour, so it is not reported as
    // painted.
    if (colourOf(cell) != colorNo) painted.push_back(cell);
    colours.at(cell - 1) = colorNo;
    occurRoundSameColorSprite(cell, colorNo);
  }
  return painted;
}

void Board::occurRoundSameColorSprite(int position, int colorNo) {
  for (const int next : {getUpBlockPosition(position), getDownBlockPosition(position),
                         getLeftBlockPosition(position), getRightBlockPosition(position)}) {
    if (next == CellGrid::kNoCell || isOwned(next) || colourOf(next) != colorNo) continue;
    // Marked before the recursion, or two neighbours would call each other without end.
    userBlockMap.at(next - 1) = true;
    occurRoundSameColorSprite(next, colorNo);
  }
}

bool Board::isSolved() const {
  return std::ranges::all_of(userBlockMap, std::identity());
}

int getNoRepeatColorNo(int colorNo) {
  int drawn = randomColour();
  while (drawn == colorNo) drawn = randomColour();
  return drawn;
}

}  // namespace sprout::colour_flood
