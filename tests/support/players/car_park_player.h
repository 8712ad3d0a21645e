// Solves a car park from where its cars stand, and drives them with a finger.
#pragma once

#include "support/driver.h"

namespace sprout {

struct CarSlide {
  const Sprite* car;
  Vec2 to;
};

// A car as a plan sees it. Rows and columns of spaces count from 0 at the top left.
struct ParkedCar {
  bool isUpright;
  int length;    // in spaces
  int line = 0;  // the column of an upright car's lane, or the row of a lane across
  int stop = 0;  // how far along its lane it stands
};
struct PlannedSlide {
  int car;
  int stop;
};

// The slides after which nothing stands between the first car, the hero's, and the exit. None if there is
// no way out.
std::optional<std::vector<PlannedSlide>> planSlides(const std::vector<ParkedCar>& cars);
// The slides from space to space, the last of which takes the hero out. Empty if there is no way out.
std::vector<CarSlide> planCarPark(const Driver& app);
void driveCar(Driver& app, const CarSlide& slide);

}  // namespace sprout
