/*
 * Turns the wall layer into a grid of open and closed cells, and answers from it whether a place
 * is free and which way leads to a goal. Points are in the map's own coordinates, with cell 0 at
 * the bottom left.
 */
#include "support/players/floor_plan.h"

#include <algorithm>

namespace sprout {

FloorPlan::FloorPlan(TileMap& map)
    : columns_(map.columns()), side_(map.tileSize().width), size_(map.contentSize()) {
  const TileLayer& walls = *map.layer("roads");
  // The layer's rows count from the top, so the last is read first to match y running up.
  for (int row = map.rows() - 1; row >= 0; --row) {
    for (int column = 0; column < columns_; ++column) walls_.push_back(walls.gid(column, row) != 0);
  }
}

int FloorPlan::cellAt(Vec2 point) const {
  // Tested before the casts, which round towards zero and would put x = -0.5 into column 0.
  if (point.x < 0 || point.y < 0 || point.x >= size_.width || point.y >= size_.height) return kOutside;
  return static_cast<int>(point.y / side_) * columns_ + static_cast<int>(point.x / side_);
}

Vec2 FloorPlan::centreOf(int cell) const {
  return Vec2(cell % columns_ + 0.5, cell / columns_ + 0.5) * side_;
}

bool FloorPlan::isFree(Vec2 point, float margin) const {
  const Vec2 corners[] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
  // Looks at the four corners only, which suffices while margin is at most half a tile.
  return std::ranges::all_of(corners, [&](Vec2 corner) { return isOpen(cellAt(point + corner * margin)); });
}

bool FloorPlan::isFreeBetween(Vec2 from, Vec2 to, float margin) const {
  constexpr float kStride = 10;
  // A distance of 25 is tested in 3 strides; the end is tested, the starting point is not.
  const int strides = static_cast<int>(distance(from, to) / kStride) + 1;
  for (int i = 1; i <= strides; ++i) {
    if (!isFree(lerp(from, to, static_cast<float>(i) / strides), margin)) return false;
  }
  return true;
}

// Spreads out from the goals until it meets the start.
std::vector<Vec2> FloorPlan::wayToNearest(Vec2 from, const std::vector<Vec2>& goals) const {
  const int start = cellAt(from);
  std::vector<int> next(walls_.size(), kOutside);
  std::vector<int> reached;
  const auto reach = [&](int cell, int towardsGoal) {
    if (!isOpen(cell) || next[cell] != kOutside) return;
    next[cell] = towardsGoal;
    reached.push_back(cell);
  };
  // A goal points to itself, which marks the end of the way when it is followed back.
  for (const Vec2 goal : goals) reach(cellAt(goal), cellAt(goal));
  for (size_t i = 0; i < reached.size() && next.at(start) == kOutside; ++i) {
    const int cell = reached[i];
    // Straight steps only, so a way never cuts across the corner of a wall.
    for (const Vec2 step : {Vec2(0, -1), Vec2(-1, 0), Vec2(1, 0), Vec2(0, 1)}) {
      reach(cellAt(centreOf(cell) + step * side_), cell);
    }
  }
  if (next.at(start) == kOutside) return {};

  std::vector<Vec2> way = {centreOf(start)};
  for (int cell = start; next[cell] != cell; cell = next[cell]) way.push_back(centreOf(next[cell]));
  return way;
}

}  // namespace sprout
