// The fixture of every test that runs the app. A problem that the engine reports, such as a missing
// picture, sound or text, fails the test unless the test takes it with `app.takeProblems()`.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/driver.h"

namespace sprout {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class AppTest : public testing::Test {
 protected:
  void TearDown() override {
    app.quit();
    EXPECT_THAT(app.takeProblems(), IsEmpty());
  }

  Driver app;
};

inline void PrintTo(Vec2 point, std::ostream* out) {
  *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(Color color, std::ostream* out) {
  *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

MATCHER_P2(IsWithin, tolerance, point, "") {
  return distance(arg, point) <= tolerance;
}

inline auto IsAt(Vec2 point) {
  return IsWithin(0.01f, point);
}

}  // namespace sprout
