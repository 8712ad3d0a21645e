// The rules of the lights, apart from their pictures: which light is on, off or left out, what a tap
// switches, and when the board is solved.
#pragma once

#include <vector>

#include "boards/lights/lights_levels.h"

namespace sprout::lights {

enum class Light { Hidden = 0, On = 1, Off = 2 };

class Board {
 public:
  Board() = default;  // without cells, as a number that is no level gives
  explicit Board(const LightsLevel& level);

  const CellGrid& grid() const { return grid_; }
  Light at(int cell) const { return lights.at(cell - 1); }

  // A tap on a light switches it and its neighbours above, below, left and right; left-out places stay
  // as they are. Gives the lights that it switched, the tapped one first: none for a left-out place.
  std::vector<int> switchAround(int cell);
  // No light is off.
  bool isSolved() const;

 private:
  // False for a left-out place, which never changes.
  bool changeLight(int cell);

  int getUpLightPosition(int cell) const { return grid_.above(cell); }
  int getDownLightPosition(int cell) const { return grid_.below(cell); }
  int getLeftLightPosition(int cell) const { return grid_.leftOf(cell); }
  int getRightLightPosition(int cell) const { return grid_.rightOf(cell); }

  CellGrid grid_;
  std::vector<Light> lights;
};

}  // namespace sprout::lights
