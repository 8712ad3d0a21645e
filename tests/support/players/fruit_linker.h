// Plays the fruit link: looks at the board and draws the best chain that a short search finds.
#pragma once

#include "puzzles/fruit_link/fruit_rules.h"
#include "support/driver.h"

namespace sprout {

class FruitLinker {
 public:
  explicit FruitLinker(Driver& app) : app_(app) {}

  // Waits for the intro, and taps the tip away if there is one.
  void start();
  fruit_link::Board board() const;
  std::vector<int> bestChain() const;
  // Leaves the finger down on the last fruit.
  void trace(const std::vector<int>& chain);
  void link(const std::vector<int>& chain);
  // At a person's pace, until the result shows.
  void play();

 private:
  Driver& app_;
};

}  // namespace sprout
