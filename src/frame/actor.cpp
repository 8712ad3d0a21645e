/*
 * Turns headings into velocities through one table and passes them to an actor's Box2D body. An
 * actor without a body ignores a new velocity and reports zero.
 */
#include "frame/actor.h"

#include <algorithm>
#include <array>

namespace sprout {
namespace {

// A diagonal is about 1.06 long, so it is slightly faster than a straight heading.
constexpr float kDiagonal = 0.75f;

// In the order of `Heading`.
constexpr std::array<Vec2, 9> kVelocities = {{{0, 0},
                                              {-1, 0},
                                              {1, 0},
                                              {0, 1},
                                              {0, -1},
                                              {-kDiagonal, kDiagonal},
                                              {kDiagonal, kDiagonal},
                                              {-kDiagonal, -kDiagonal},
                                              {kDiagonal, -kDiagonal}}};

}  // namespace

Vec2 velocityOf(Heading heading) {
  return kVelocities.at(static_cast<size_t>(heading));
}

// Looks up the negated velocity, so the table must hold the exact negative of each entry. UpLeft,
// {-0.75, 0.75}, finds {0.75, -0.75}, which is DownRight; None finds itself.
Heading opposite(Heading heading) {
  return static_cast<Heading>(std::ranges::find(kVelocities, -velocityOf(heading)) - kVelocities.begin());
}

void Actor::setVelocity(Vec2 velocity) {
  if (body) body->SetLinearVelocity({velocity.x, velocity.y});
}

Vec2 Actor::velocity() const {
  return body ? Vec2(body->GetLinearVelocity().x, body->GetLinearVelocity().y) : Vec2();
}

void Actor::loopFrames(const std::vector<Frame>& frames, double secondsPerFrame) {
  stopAllActions();
  runAction(repeatForever(animate(frames, secondsPerFrame, true)));
}

}  // namespace sprout
