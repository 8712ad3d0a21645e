// The tank's joystick: three by three cells cut from one picture, eight of them for a heading each.
#pragma once

#include <vector>

#include "frame/actor.h"

namespace sprout {

class Game3Joystick : public Node {
 public:
  struct Cell {
    Heading heading;
    Sprite* sprite;
  };

  Game3Joystick();

  // Null in the middle and outside.
  const Cell* cellAt(Vec2 point) const;

  const std::vector<Cell>& cells() const { return cells_; }

 private:
  std::vector<Cell> cells_;
};

}  // namespace sprout
