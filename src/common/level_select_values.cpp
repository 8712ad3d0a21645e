/*
 * Works out where the buttons and arrows of a level select stand, in canvas pixels. Slots are
 * listed in the order of the levels, and `stepArrows` relies on that order to point from each slot
 * to the next.
 */
#include "common/level_select_values.h"

#include <cmath>

namespace sprout {

using Values = LevelSelectValues;

Values::Slots Values::grid(std::initializer_list<double> columns, std::initializer_list<double> rows) {
  Slots slots;
  // Rows are the outer loop: columns {20, 50} and rows {80, 60} give (20, 80), (50, 80), (20, 60),
  // (50, 60).
  for (const double y : rows) {
    for (const double x : columns) slots.push_back(percent(x, y));
  }
  return slots;
}

Values Values::wideGridOfTwelve() {
  return {.slots = wideTwelve(),
          .iconScale = 0.8,
          .number = Number{32, kWhite, {-1, 1}},
          .dots = {percent(35, 15)}};
}

Values::Slots Values::path(Vec2 (*unit)(double, double), Slots places) {
  for (Vec2& place : places) place = unit(place.x, place.y);
  return places;
}

Values::Arrows Values::zigzagArrows(const std::string& game) {
  const std::string right = game + "_direction_right.png", left = game + "_direction_left.png";
  return {
      {right, percent(50, 69)}, {left, percent(50, 56)}, {right, percent(50, 44)}, {left, percent(50, 32)}};
}

Values::StepImages Values::directionImages(const std::string& game) {
  const std::string prefix = game + "_direction_";
  return {prefix + "right.png", prefix + "left.png", prefix + "up.png", prefix + "down.png"};
}

Values::Arrows Values::stepArrows(std::span<const Vec2> slots, const StepImages& images, float scale) {
  constexpr float kOnePercent = percent(0, 1).y;
  Arrows arrows;
  // Starts at the second slot, so fewer than two slots give no arrows.
  for (size_t i = 1; i < slots.size(); ++i) {
    const Vec2 step = slots[i] - slots[i - 1];
    const Vec2 middle = lerp(slots[i - 1], slots[i], 0.5);
    // A step equally long both ways counts as up or down.
    const bool isSideways = std::abs(step.x) > std::abs(step.y);
    const std::string& image =
        isSideways ? (step.x > 0 ? images.right : images.left) : (step.y > 0 ? images.up : images.down);
    // The height is rounded down to a whole percent, which is 8 pixels: a middle at 350 becomes
    // 344.
    arrows.push_back({image, {middle.x, std::floor(middle.y / kOnePercent) * kOnePercent}, scale});
  }
  return arrows;
}

}  // namespace sprout
