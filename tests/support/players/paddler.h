// Plays ball and bricks: keeps the paddle under the lowest ball and aims at a block.
#pragma once

#include "support/driver.h"

namespace sprout {

class Paddler {
 public:
  explicit Paddler(Driver& app) : app_(app) {}

  // Those whose picture's name starts so: "game21_ball", "game21_block", "game21_hero", "game21_dj".
  std::vector<Sprite*> pieces(const std::string& prefix) const;
  Sprite& paddle() const { return *pieces("game21_hero").at(0); }

  // Drags the paddle there and lets go, which also launches a waiting ball.
  void movePaddleTo(float x);
  // One frame of play. Harmful items are dodged while no ball is near.
  void step();
  void play();

 private:
  float aimedPlace(Vec2 ball) const;

  Driver& app_;
  int frames_ = 0;
};

}  // namespace sprout
