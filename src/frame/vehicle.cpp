/*
 * Converts between the eight headings and Box2D angles, and turns a vehicle by setting its body's
 * angle, which the next physics step carries over to the picture.
 */
#include "frame/vehicle.h"

#include "common/game_util.h"

namespace sprout {
namespace {

// In radians, counter-clockwise from up.
float bearingOf(Vec2 way) {
  return std::atan2(-way.x, way.y);
}

}  // namespace

float angleOf(Heading heading) {
  return bearingOf(velocityOf(heading));
}

Heading headingTowards(b2Vec2 from, b2Vec2 to) {
  using enum Heading;
  // Each heading owns a quarter of a half turn, 45 degrees, centred on itself. A way of (1, 1)
  // gives -0.25: negative is right, and 0.25 falls in `UpRight`.
  const float halfTurns = bearingOf({to.x - from.x, to.y - from.y}) / b2_pi;
  const bool isLeft = halfTurns > 0;
  const float fromUp = std::abs(halfTurns);
  if (fromUp <= 0.125f) return Up;
  if (fromUp <= 0.375f) return isLeft ? UpLeft : UpRight;
  if (fromUp <= 0.625f) return isLeft ? Left : Right;
  if (fromUp <= 0.875f) return isLeft ? DownLeft : DownRight;
  return Down;
}

Heading randomHeading() {
  constexpr int kHeadings = 8;
  return static_cast<Heading>(range_random(1, kHeadings));
}

void Vehicle::face(Heading heading) {
  if (body && heading != Heading::None) body->SetTransform(body->GetPosition(), angleOf(heading));
}

void Vehicle::drive(Heading heading) {
  face(heading);
  move(heading);
}

}  // namespace sprout
