/*
 * Turns the areas into rectangles in canvas points, so that a ball is home when its centre lies in
 * a rectangle of its colour. The scene reports the places through `moveBall`, and `isSorted` asks
 * `isHome` of one ball after another until one fails.
 */
#include "puzzles/ball_sorting/sorting_rules.h"

#include <algorithm>

namespace sprout::ball_sorting {

Sorting::Sorting(const std::vector<Area>& areas, const std::vector<Ball>& balls) {
  // The pictures of the areas fill the canvas at a share of 1.
  for (const Area& area : areas) {
    const Size size(kCanvas.width * area.share.x, kCanvas.height * area.share.y);
    // The table gives centres, so half the size comes off: an area with a share of 0.5 starts a
    // quarter of the canvas left of its centre.
    this->areas.push_back({area.colour, Rect(placeOf(area) - size.centre(), size)});
  }
  for (const Ball& ball : balls) this->balls.emplace_back(ball.colour, placeOf(ball));
}

Sorting::Sorting(const Level& level) : Sorting(layout(level.layout).areas, level.balls) {}

void Sorting::moveBall(int ball, Vec2 position) {
  balls.at(ball).second = position;
}

bool Sorting::isHome(int ball) const {
  const auto& [colour, position] = balls.at(ball);
  return std::ranges::any_of(
      areas, [&](const Placed& area) { return area.colour == colour && area.bounds.contains(position); });
}

// Without balls this is true.
bool Sorting::isSorted() const {
  for (int ball = 0; ball < std::ssize(balls); ++ball) {
    if (!isHome(ball)) return false;
  }
  return true;
}

}  // namespace sprout::ball_sorting
