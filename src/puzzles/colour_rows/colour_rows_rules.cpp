/*
 * Derives the height of a row from the time it has fallen. Rows join at the back and leave at the
 * front, and as they share one speed the front one is the lowest: shots and the test for the
 * bottom look there, the test for a new row at the back.
 */
#include "puzzles/colour_rows/colour_rows_rules.h"

namespace sprout::colour_rows {

// Level 1 falls at 10 pixels a second, level 9 at 34. `fallTime` needs `speed_`, which is
// therefore declared before it.
Rows::Rows(int level)
    : speed_(static_cast<float>(10 + 3 * (level - 1))),
      fallTime(fromSeconds((kSpawnY - kBottomY) / speed_)) {}

void Rows::changeColour(int column) {
  int& colour = fireColours.at(column);
  // Colours run from 1 to 4: 3 becomes 4, and 4 becomes 4 % 4 + 1 = 1.
  colour = colour % kColours + 1;
}

// In the steps of the engine's moves, so that the rows keep time with everything else that moves.
float Rows::heightOf(const Row& row) const {
  const float share =
      row.fallen >= fallTime ? 1 : static_cast<float>(toSeconds(row.fallen) / toSeconds(fallTime));
  return kSpawnY * (1 - share) + kBottomY * share;
}

bool Rows::isRowDue() const {
  return rows_.empty() || heightOf(rows_.back()) <= kSpawnThresholdY;
}

void Rows::add(int colour, int gap) {
  rows_.push_back({colour, gap});
}

bool Rows::hasReachedBottom() const {
  return !rows_.empty() && heightOf(rows_.front()) <= kBottomY + kBottomReach;
}

void Rows::fall(Duration time) {
  if (isStopped) return;
  for (Row& row : rows_) {
    if (row.hasStarted) row.fallen += time;
    row.hasStarted = true;
  }
}

std::optional<Shot> Rows::shoot(int column) {
  if (rows_.empty()) return std::nullopt;
  const Row& lowest = rows_.front();
  const Aim aim = lowest.gap == column ? Aim::Gap : Aim::Block;
  const Shot shot{aim, aim == Aim::Gap && lowest.colour == fireColour(column), heightOf(lowest)};
  // The row goes last, since `lowest` refers to it.
  if (shot.hit) rows_.pop_front();
  return shot;
}

}  // namespace sprout::colour_rows
