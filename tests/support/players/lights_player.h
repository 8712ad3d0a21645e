// Solves the lights puzzle from what the screen shows.
#pragma once

#include "support/driver.h"

namespace sprout {

// The visible lights, row by row from the top left.
std::vector<Sprite*> shownLights(const Driver& app);
// The shortest list of places to tap that turns every light on; empty if there is none.
std::vector<Vec2> fewestLightTaps(const Driver& app);

}  // namespace sprout
