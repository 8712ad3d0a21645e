// The wall layouts and the levels of ball sorting. Places are centres, in percent of the window.
#pragma once

#include <vector>

#include "common/canvas.h"
#include "engine/geometry.h"

namespace sprout::ball_sorting {

// The numbers of these three name the pictures.
enum class Colour { Red = 1, Blue, Yellow, Green };
enum class WallType { Lid = 1, Side, HalfUpright, HalfShelf, EndUpright, MiddleUpright };
enum class BarType { Horizontal = 1, Vertical };

struct Area {
  Colour colour;
  Vec2 percent;
  Scale share;  // of the window's width and height
};

struct Wall {
  WallType type;
  Vec2 percent;
};

// Bars slide along their length. They come in pairs, with a gap between the two.
struct Bar {
  BarType type;
  Vec2 percent;
};

struct Layout {
  std::vector<Area> areas;
  std::vector<Wall> walls;
  std::vector<Bar> bars;
};

struct Ball {
  Colour colour;
  Vec2 percent;
};

struct Level {
  int layout;
  std::vector<Ball> balls;
};

// Where a piece's centre is, in canvas points.
constexpr Vec2 placeOf(const auto& piece) {
  return percent(piece.percent.x, piece.percent.y);
}

// In design pixels.
Size sizeOf(WallType type);
Size sizeOf(BarType type);

// Both count from 1.
const Layout& layout(int number);
const Level& level(int number);

}  // namespace sprout::ball_sorting
