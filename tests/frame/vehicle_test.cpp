/*
 * Checks that headingTowards() picks the nearest of eight headings, up to half a degree from a
 * boundary, and gives Up when both points coincide.
 */
#include "frame/vehicle.h"

#include "support/app_test.h"

namespace sprout {
namespace {

TEST(VehicleHeadings, EachHasAnEighthOfTheCircle) {
  using enum Heading;
  const Heading counterClockwise[] = {Up, UpLeft, Left, DownLeft, Down, DownRight, Right, UpRight};
  const b2Vec2 from(3, 4);
  for (int eighth = 0; eighth < 8; ++eighth) {
    // Neighbouring eighths meet 22.5 degrees off centre, so 22 stays just inside.
    for (const float off : {-22.0f, 0.0f, 22.0f}) {
      const float angle = (45 * eighth + off) / kDegreesPerRadian;
      EXPECT_EQ(headingTowards(from, from + b2Vec2(-std::sin(angle), std::cos(angle))),
                counterClockwise[eighth])
          << 45 * eighth + off;
    }
  }
  EXPECT_EQ(headingTowards(from, from), Up);
}

}  // namespace
}  // namespace sprout
