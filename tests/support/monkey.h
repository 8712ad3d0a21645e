// A player that does anything at all, at any moment, and the same again for the same seed.
#pragma once

#include <array>
#include <random>

#include "support/driver.h"

namespace sprout {

class Monkey {
 public:
  Monkey(Driver& app, unsigned seed) : app_(app), random_(seed) {}

  // One touch event, key, spell in the background or pause.
  void act();
  // A touch event only.
  void touch();
  // From 0 to below `bound`.
  int below(size_t bound) { return static_cast<int>(random_() % bound); }

 private:
  Vec2 somewhere();

  Driver& app_;
  std::mt19937 random_;
  std::array<std::optional<Vec2>, 3> fingers_;
};

}  // namespace sprout
