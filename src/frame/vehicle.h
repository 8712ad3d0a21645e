// An actor seen from above that turns to face one of the eight headings. Its picture points up.
#pragma once

#include "frame/actor.h"

namespace sprout {

// In radians, counter-clockwise from up.
float angleOf(Heading heading);
// The heading that is nearest to the way from one point to another; up for the same point.
Heading headingTowards(b2Vec2 from, b2Vec2 to);
// Any of the eight.
Heading randomHeading();

class Vehicle : public Actor {
 public:
  using Actor::Actor;

  // Turns the body on the spot, and leaves its velocity alone. `None` changes nothing.
  void face(Heading heading);
  // Faces the heading and moves along it. `None` stops.
  void drive(Heading heading);
};

}  // namespace sprout
