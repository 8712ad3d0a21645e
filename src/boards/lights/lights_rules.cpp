/*
 * Turns a parsed level into one state per cell and applies taps to it. switchAround collects the
 * cells that really changed, so that the caller can redraw just those. Left-out places are skipped
 * there and do not stand in the way of a win.
 */
#include "boards/lights/lights_rules.h"

#include <algorithm>

namespace sprout::lights {

Board::Board(const LightsLevel& level) : grid_(level.grid) {
  for (int cell = 1; cell <= grid_.size(); ++cell) {
    lights.push_back(level.isHiddenLight(cell) ? Light::Hidden
                     : level.isOnLight(cell)   ? Light::On
                                               : Light::Off);
  }
}

std::vector<int> Board::switchAround(int cell) {
  std::vector<int> switched;
  if (at(cell) == Light::Hidden) return switched;
  // In a grid of 3 by 3, a tap on cell 1 finds no cell above or to the left and gives 1, 4, 2 if
  // none of them is left out.
  for (const int reached : {cell, getUpLightPosition(cell), getDownLightPosition(cell),
                            getLeftLightPosition(cell), getRightLightPosition(cell)}) {
    if (reached != CellGrid::kNoCell && changeLight(reached)) switched.push_back(reached);
  }
  return switched;
}

bool Board::changeLight(int cell) {
  Light& light = lights.at(cell - 1);
  if (light == Light::Hidden) return false;
  light = light == Light::On ? Light::Off : Light::On;
  return true;
}

bool Board::isSolved() const {
  // Looks for lights that are off, not for lit ones, so left-out places count as done.
  return std::ranges::none_of(lights, [](Light light) { return light == Light::Off; });
}

}  // namespace sprout::lights
