// The walls of the map on screen, as a player seen from above needs them: what is free, and the way there.
#pragma once

#include <vector>

#include "engine/tile_map.h"

namespace sprout {

class FloorPlan {
 public:
  explicit FloorPlan(TileMap& map);

  // Whether a square that reaches `margin` around the point touches no wall.
  bool isFree(Vec2 point, float margin = 0) const;
  bool isFreeBetween(Vec2 from, Vec2 to, float margin) const;
  // The centres of the cells on a shortest way to the nearest goal, both ends included; empty if none.
  std::vector<Vec2> wayToNearest(Vec2 from, const std::vector<Vec2>& goals) const;

 private:
  static constexpr int kOutside = -1;

  int cellAt(Vec2 point) const;
  Vec2 centreOf(int cell) const;
  bool isOpen(int cell) const { return cell != kOutside && !walls_[cell]; }

  int columns_;
  float side_;
  Size size_;
  std::vector<bool> walls_;  // row by row, from the bottom
};

}  // namespace sprout
