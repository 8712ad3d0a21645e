// A sprite that stands for a physics body.
#pragma once

#include <box2d/box2d.h>

#include "engine/sprite.h"

namespace sprout {

enum class Heading { None, Left, Right, Up, Down, UpLeft, UpRight, DownLeft, DownRight };

// The velocity for a speed of 1. A diagonal takes 0.75 on each axis.
Vec2 velocityOf(Heading heading);
Heading opposite(Heading heading);

class Actor : public Sprite {
 public:
  using Sprite::Sprite;

  // Velocities are in metres a second. They change nothing on a static or a destroyed body.
  void move(Heading heading) { setVelocity(velocityOf(heading) * speed); }
  void stopMove() { setVelocity({0, 0}); }
  void setVelocity(Vec2 velocity);
  Vec2 velocity() const;

  // Stops the actor's actions and loops the frames.
  void loopFrames(const std::vector<Frame>& frames, double secondsPerFrame);

  b2Body* body = nullptr;  // null once it is destroyed
  float speed = 0;
  bool removed = false;  // asks the physics tick to destroy the actor after the step
};

}  // namespace sprout
