// Plays the tile swap by touches, knowing each piece by the part of the picture that it shows.
#pragma once

#include "support/driver.h"

namespace sprout {

class TileSwapPlayer {
 public:
  explicit TileSwapPlayer(Driver& app) : app_(app) {}

  void start() { app_.tap("game14_game_start.png"); }
  // In the picture's order, row by row from the top left.
  std::vector<Sprite*> pieces() const;
  static Vec2 homeOf(const Sprite& piece);
  // Swaps the first piece that is out of place to its home, and waits for it. False if there is none.
  bool placeOne();
  void solve();

 private:
  Driver& app_;
};

}  // namespace sprout
