// The rules of the rotation picture, apart from its pictures: the board, the picture that it should
// become, the chosen row and column, the four turns, and when the two agree.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "boards/rotation_picture/rotation_levels.h"

namespace sprout::rotation_picture {

// Two cells whose blocks change places.
using Change = std::pair<int, int>;

// The four arrows: up and down turn the chosen column, left and right the chosen row.
enum class Arrow { Up = 1, Down, Left, Right };

class Board {
 public:
  Board() = default;  // without cells
  explicit Board(RotationLevel level);

  // Cell to block value, as in a level.
  const std::map<int, int>& target() const { return targetValueMap; }
  const std::map<int, int>& current() const { return currentValueMap; }

  // A tap on a block chooses its row and its column by number: they stay chosen when the block moves on.
  void choose(int cell) { chosenCell = cell; }
  // None until a block is first tapped.
  std::optional<int> chosen() const { return chosenCell; }
  // Turns the chosen line one way, as `oneColUp` and its siblings do; nothing before a block is chosen.
  std::vector<Change> turn(Arrow arrow);

  // Each turns a line of the board round by one place, as the changes that it gives, in order.
  std::vector<Change> oneColUp(int col);
  std::vector<Change> oneColDown(int col);
  std::vector<Change> oneRowLeft(int row);
  std::vector<Change> oneRowRight(int row);
  // Values are compared, so that two blocks of one value can stand for each other.
  bool isGameWin() const { return currentValueMap == targetValueMap; }

 private:
  // Moves the blocks of a line one place towards its first cell, whose block goes round to the last.
  std::vector<Change> rotateLine(int first, int step);

  std::map<int, int> targetValueMap;
  std::map<int, int> currentValueMap;
  std::optional<int> chosenCell;
};

}  // namespace sprout::rotation_picture
