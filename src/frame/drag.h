// Holds a body on a finger. There is one drag at a time, and it belongs to the touch that began it.
#pragma once

#include "engine/input.h"
#include "frame/physics.h"

namespace sprout {

class Drag {
 public:
  explicit Drag(Physics& physics) : physics_(physics), ground_(physics.addBody({0, 0})) {}

  bool isActive() const { return joint_ != nullptr; }
  bool belongsTo(const Touch& touch) const { return isActive() && touch.id == touch_; }
  // Null unless a drag is active.
  b2Body* body() const { return isActive() ? joint_->GetBodyB() : nullptr; }

  // Makes the body dynamic and holds it at the touch. `maxForce` is in newtons.
  void begin(const Touch& touch, b2Body& body, float maxForce = kUnlimitedForce);
  // Does nothing for any other touch.
  void follow(const Touch& touch);
  // Lets the body go and returns it.
  b2Body& end();

 private:
  static constexpr float kUnlimitedForce = 0x1p64f;

  Physics& physics_;
  b2Body& ground_;
  b2MouseJoint* joint_ = nullptr;
  TouchId touch_ = 0;
};

}  // namespace sprout
