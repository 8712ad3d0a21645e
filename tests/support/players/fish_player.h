// Plays eat and grow with one finger: towards the nearest food, and away from what could eat it.
#pragma once

#include "support/driver.h"

namespace sprout {

// Plays the level that is open until it is decided, or for so many seconds.
void playEatAndGrow(Driver& app, double mostSeconds);

}  // namespace sprout
