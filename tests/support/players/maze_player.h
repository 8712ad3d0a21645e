// Plays both mazes with the arrow buttons. The creatures take no notice of the hero, so it first watches a
// level and works out a safe walk, then opens the level again and walks it.
#pragma once

#include "action/maze/maze_hero.h"
#include "support/driver.h"

namespace sprout {

class MazePlayer {
 public:
  // The game is 11 or 12. The level is left open at its start.
  MazePlayer(Driver& app, int game, int level);

  // How long the walk takes; 0 if it found none.
  double seconds() const { return route_.size() * framesPerStep_ * Driver::kFrame; }
  // Walks on to that share of the way, or until the attempt is decided.
  void walk(double share = 1);

 private:
  void head(const MazeHero& hero, Vec2 target);
  void hold(const std::string& arrow);

  Driver& app_;
  int game_;
  int framesPerStep_;
  std::vector<Vec2> route_;  // where to be after each step
  size_t stepsDone_ = 0;
  std::string held_;
};

// Where the "left", "right", "up" or "down" button of the open maze is.
Vec2 mazeArrow(const Driver& app, const std::string& way);

}  // namespace sprout
