// The shapes of shape drop.
#pragma once

#include "frame/physics.h"

namespace sprout {

class Game24Hero : public Actor {
 public:
  enum class Direction { Up = 1, Right, Down, Left };

  static constexpr float kScale = 0.8f;

  static std::unique_ptr<Game24Hero> createtHero(int gid) { return std::make_unique<Game24Hero>(gid); }
  explicit Game24Hero(int gid);

  // On the screen, before any turn.
  Size size() const;
  // A little smaller than the picture, so that shapes fit between the tiles.
  Size bodySize() const;
  Shape outline() const;

  // A quarter turn clockwise.
  void turn();

  const int gid;

 private:
  Direction direction = Direction::Up;
};

}  // namespace sprout
