// The eighteen rotation pictures, each with the board that it starts from.
#pragma once

#include <map>

#include "boards/cell_grid.h"

namespace sprout {

constexpr CellGrid kRotationGrid{.rows = 9, .columns = 9};

// Cell to block value: 0 is the empty block, and 1 to 8 are the colours.
struct RotationLevel {
  std::map<int, int> target;
  std::map<int, int> start;
};

// Two empty boards for a number that is no level.
RotationLevel rotationLevel(int id);

}  // namespace sprout
