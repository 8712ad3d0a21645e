/*
 * Ties a body to a finger with a Box2D mouse joint, which exists just as long as the drag: begin
 * creates it, follow moves its target and end destroys it.
 */
#include "frame/drag.h"

#include <cassert>
#include <utility>

namespace sprout {
namespace {

constexpr float kSpringHertz = 5;
constexpr float kSpringDamping = 0.7f;

}  // namespace

void Drag::begin(const Touch& touch, b2Body& body, float maxForce) {
  assert(!isActive());
  body.SetType(b2_dynamicBody);  // first: the spring is worked out from the body's mass
  b2MouseJointDef definition;
  definition.bodyA = &ground_;
  definition.bodyB = &body;
  definition.collideConnected = true;
  definition.target = physics_.toMetres(touch.location);
  definition.maxForce = maxForce;
  b2LinearStiffness(definition.stiffness, definition.damping, kSpringHertz, kSpringDamping, &ground_, &body);
  joint_ = static_cast<b2MouseJoint*>(physics_.world().CreateJoint(&definition));
  touch_ = touch.id;
  // A sleeping body would not be pulled until its target moved.
  body.SetAwake(true);
}

void Drag::follow(const Touch& touch) {
  if (belongsTo(touch)) joint_->SetTarget(physics_.toMetres(touch.location));
}

// The body is read from the joint, so it must be fetched before the joint goes. It stays dynamic
// afterwards.
b2Body& Drag::end() {
  assert(isActive());
  b2Body& held = *body();
  physics_.world().DestroyJoint(std::exchange(joint_, nullptr));
  return held;
}

}  // namespace sprout
