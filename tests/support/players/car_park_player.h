// Solves a car park from where its cars stand, and drives them with a finger.
#pragma once

#include "support/driver.h"

namespace sprout {

struct CarSlide {
  const Sprite* car;
  Vec2 to;
};

// The slides from space to space, the last of which takes the hero out. Empty if there is no way out.
std::vector<CarSlide> planCarPark(const Driver& app);
void driveCar(Driver& app, const CarSlide& slide);

}  // namespace sprout
