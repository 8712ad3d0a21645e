// The walker of both mazes: it goes the way of the arrow that is held.
#pragma once

#include "frame/actor.h"

namespace sprout {

class MazeHero : public Actor {
 public:
  // Loops the walk of one of the four straight directions.
  void runAnim(Heading heading);
  // Renews the velocity of `moveDir`; for each physics tick.
  virtual void walk() { move(moveDir); }
  void win();
  void die();

  Heading moveDir = Heading::None;

 protected:
  MazeHero(const Frame& picture, float walkingSpeed);

 private:
  virtual std::vector<Frame> walkFrames(Heading heading) const = 0;
};

// "left", "right", "up" or "down", as the names of pictures have it.
std::string mazeWayName(Heading heading);

}  // namespace sprout
