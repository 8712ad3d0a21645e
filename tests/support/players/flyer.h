// Plays the floating hero by what the screen shows: it flies the roomiest way to a place, at an easy pace
// and with five taps a second at most.
#pragma once

#include <array>

#include "action/floating_hero/game2_actors.h"
#include "support/driver.h"

namespace sprout {

class Flyer {
 public:
  static constexpr Vec2 kLeft = percent(13, 4), kRight = percent(38, 4);
  static constexpr Vec2 kUp = percent(62, 4), kDown = percent(87, 4);

  // Looks at the level that is open.
  explicit Flyer(Driver& app);

  // Each is false if there is no way, or if the hero is lost on it.
  bool takeNearestStar();
  bool flyHome();
  // Whether road tiles shut the hero in on all sides.
  bool isShutIn() const;

  std::vector<Sprite*> stars() const;
  const Game2Hero& hero() const { return hero_; }

 private:
  static constexpr int kSide = 80;  // tiles
  static constexpr int kNoWay = 1'000'000;

  struct Tile {
    int column, row;
    auto operator<=>(const Tile&) const = default;
  };
  struct Grid {
    explicit Grid(int value) { cells.fill(value); }
    int& operator[](Tile tile) { return cells.at(tile.row * kSide + tile.column); }
    int operator[](Tile tile) const { return cells.at(tile.row * kSide + tile.column); }
    std::array<int, kSide * kSide> cells;
  };

  static Tile tileAt(Vec2 point);
  static std::vector<Tile> around(Tile centre, int reach);
  void keepAwayFrom(Tile obstacle, bool isDeadly);
  Grid distancesTo(Vec2 goal) const;
  bool flyTo(Vec2 goal, const std::function<bool()>& hasArrived);
  void steer(Vec2 aim);

  Driver& app_;
  const Game2Hero& hero_;
  Grid roads_{0};
  Grid toll_{1};  // for passing through a tile
};

}  // namespace sprout
