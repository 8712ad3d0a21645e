/*
 * Evens out the window's stretch, so that a scaled node keeps its shape.
 */
#include "common/canvas.h"

#include "engine/engine.h"

namespace sprout {

Scale uniform(double factor) {
  const Size window = director().windowSize();
  // In a 480 × 1600 window a factor of 1 gives {1, 0.5}, which undoes the doubled height.
  return {factor, factor * (window.width / kCanvas.width) / (window.height / kCanvas.height)};
}

}  // namespace sprout
