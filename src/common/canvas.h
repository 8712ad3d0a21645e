// Screens are laid out in design pixels on a 480 × 800 canvas, with y upwards. `Screen` stretches the
// canvas over the window, so nothing else needs to know the window's size.
#pragma once

#include "engine/geometry.h"

namespace sprout {

constexpr Size kCanvas{480, 800};

constexpr Vec2 percent(double x, double y) {
  return {x * kCanvas.width / 100, y * kCanvas.height / 100};
}

constexpr Vec2 perMille(double x, double y) {
  return {x * kCanvas.width / 1000, y * kCanvas.height / 1000};
}

// A scale that follows the window's width on both axes: a circle stays round in any window.
Scale uniform(double factor);

}  // namespace sprout
