// Plays stacking and shape drop with one finger: carries each shape over its place and sets it down gently.
#pragma once

#include <optional>
#include <span>

#include "puzzles/shape_placing/shape_placing_scene.h"
#include "support/driver.h"

namespace sprout {

struct ShapeMove {
  ShapeMove(int x, int turns = 0, std::optional<Vec2> via = {}) : x(x), turns(turns), via(via) {}

  int x;  // of the shape's centre
  int turns;
  std::optional<Vec2> via;  // where it is lowered to first, to go in sideways under something
};
using ShapePlan = std::vector<ShapeMove>;

const ShapePlan& stackingPlan(int level);
const ShapePlan& shapeDropPlan(int level);

class ShapePlayer {
 public:
  explicit ShapePlayer(Driver& app) : app_(app), scene_(app.screen<ShapePlacingScene>()) {}

  // Stops early if the level is decided.
  void place(std::span<const ShapeMove> moves);
  void place(const ShapeMove& move);
  // Waits out the countdown, until the result panel shows.
  GameState awaitResult();
  GameState play(const ShapePlan& plan);

  // Waits until the shape in play has stopped blinking, and holds it where it is.
  void grab();
  void carryTo(Vec2 centre);
  void letGo() { app_.release(finger_); }

 private:
  void lower();

  Driver& app_;
  const ShapePlacingScene& scene_;
  Vec2 finger_;
  Vec2 centre_;  // where the finger holds the shape's centre
};

}  // namespace sprout
