/*
 * Gives a shape its picture, size and physics outline, all looked up by GID in one table. The
 * sizes there are of the unscaled pictures; `size` scales them for the screen, and `bodySize`
 * shrinks that a little more for the outline.
 */
#include "puzzles/shape_drop/game24_hero.h"

#include <map>

#include "common/canvas.h"
#include "common/game_util.h"

namespace sprout {
namespace {

enum class Outline { Box = 1, Circle, Triangle, Step };

struct Form {
  Outline outline;
  Size picture;
};

// By GID.
const std::map<int, Form> kForms = {
    {2, {Outline::Box, {50, 100}}},       {3, {Outline::Box, {50, 150}}},
    {4, {Outline::Box, {100, 100}}},      {5, {Outline::Box, {50, 50}}},
    {6, {Outline::Step, {200, 100}}},     {7, {Outline::Step, {100, 50}}},
    {8, {Outline::Triangle, {100, 100}}}, {9, {Outline::Triangle, {50, 50}}},
    {10, {Outline::Circle, {50, 50}}},
};
constexpr Form kAnyOtherForm{Outline::Box, {100, 200}};

constexpr float kBodyShare = 0.98f;

// In the order of `Direction`.
constexpr float kAngles[] = {0, -b2_pi / 2, b2_pi, b2_pi / 2};

const Form& formOf(int gid) {
  const auto found = kForms.find(gid);
  return found == kForms.end() ? kAnyOtherForm : found->second;
}

Size scaled(Size size, float factor) {
  return {size.width * factor, size.height * factor};
}

}  // namespace

Game24Hero::Game24Hero(int gid) : Actor(numbered("game24_shape_", gid)), gid(gid) {
  // The body of a circle has a single radius, so its picture is scaled uniformly.
  setScale(formOf(gid).outline == Outline::Circle ? uniform(kScale) : kScale);
}

Size Game24Hero::size() const {
  return scaled(formOf(gid).picture, kScale);
}

Size Game24Hero::bodySize() const {
  return scaled(size(), kBodyShare);
}

Shape Game24Hero::outline() const {
  // Half the body's width and height, as the outline is centred on the body. A circle 50 wide gets
  // 50 * 0.8 * 0.98 / 2 = 19.6.
  const auto [x, y] = bodySize().centre();
  switch (formOf(gid).outline) {
    case Outline::Circle: return Circle{x};
    case Outline::Triangle: return Polygon{{{-x, -y}, {-x, y}, {x, -y}}};
    // Bodies are convex, so the step is filled in to a slope.
    case Outline::Step: return Polygon{{{-x, -y}, {-x, 0}, {x / 2, y}, {x, y}, {x, -y}}};
    case Outline::Box: break;
  }
  return Box{bodySize()};
}

void Game24Hero::turn() {
  // Directions count from 1 and angles from 0, so the present direction is already the index of
  // the next angle; `Left`, 4, wraps to 0, which is `Up`.
  const size_t next = static_cast<size_t>(direction) % std::size(kAngles);
  direction = static_cast<Direction>(next + 1);
  body->SetTransform(body->GetPosition(), kAngles[next]);
}

}  // namespace sprout
