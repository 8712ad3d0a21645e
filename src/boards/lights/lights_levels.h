// The sixty boards of the lights puzzle.
#pragma once

#include <vector>

#include "boards/cell_grid.h"

namespace sprout {

struct LightsLevel {
  CellGrid grid;
  std::vector<int> hiddenLights{};
  std::vector<int> onLights{};

  bool isHiddenLight(int cell) const;
  bool isOnLight(int cell) const;
};

// A board without cells for a number that is no level.
LightsLevel lightsLevel(int id);

}  // namespace sprout
