// The rules of ball sorting, apart from its pictures and its physics: the coloured areas, which ball lies
// in an area of its own colour, and when all of them do. The physics rolls the balls about; the scene
// tells the rules where each has got to.
#pragma once

#include <vector>

#include "puzzles/ball_sorting/ball_sorting_levels.h"

namespace sprout::ball_sorting {

class Sorting {
 public:
  Sorting() = default;  // without areas or balls
  // Balls where they start, in canvas points.
  Sorting(const std::vector<Area>& areas, const std::vector<Ball>& balls);
  // The areas of the level's layout, and its balls.
  explicit Sorting(const Level& level);

  // The balls count from 0, in the order in which they were given.
  void moveBall(int ball, Vec2 position);
  // Whether the ball lies in an area of its own colour, edges included.
  bool isHome(int ball) const;
  // Every ball is home. It is the balls that count: one on the edge between two areas of its colour
  // counts once.
  bool isSorted() const;

 private:
  struct Placed {
    Colour colour;
    Rect bounds;
  };

  std::vector<Placed> areas;
  std::vector<std::pair<Colour, Vec2>> balls;
};

}  // namespace sprout::ball_sorting
