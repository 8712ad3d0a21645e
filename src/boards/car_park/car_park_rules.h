// The rules of the car park, apart from its pictures and its physics: the spaces that the cars take up,
// and how far a car can slide along its lane.
//
// The physics lets a car stop anywhere, so a car park in play is not always on its spaces: this is the
// car park of the level table, and of the slides from space to space that clear the hero's way. The win
// is the hero's car meeting the exit in the physics, which a car left between two spaces cannot fool.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "boards/car_park/car_park_levels.h"
#include "boards/cell_grid.h"

namespace sprout::car_park {

// The points that the level table places the cars' centres on. A space spans two steps each way, so that
// a car's centre is a point whatever its length.
constexpr CellGrid kPoints{.rows = 13, .columns = 13};
constexpr int kSpaces = 7;  // along each side
constexpr CellGrid kLot{.rows = kSpaces, .columns = kSpaces};
constexpr int kExitColumn = 4;  // the spaces under the exit
constexpr int kHero = 0;        // of the cars
constexpr int kHeroType = 1;
constexpr int kNoCar = -1;

enum class Axis { Across = 0, Upright = 1 };

// How many spaces a car takes up each way.
struct Extent {
  int columns;
  int rows;
};

// Types 1 (the hero's) to 5 are short and upright, 6 and 7 long and upright, 8 to 11 short and across,
// 12 and 13 long and across.
Extent extentOf(int carType);

struct Car {
  int carType;
  Extent extent;  // the type's
  // Of the space at its top left, counted from 1 at the top left of the car park.
  int column;
  int row;

  Axis axis() const { return extent.rows > 1 ? Axis::Upright : Axis::Across; }
  int length() const { return std::max(extent.columns, extent.rows); }  // in spaces
  int key() const;                                                      // the point of its centre
};

class Park {
 public:
  Park();  // without cars
  // The hero's car first, then the others in the table's order.
  explicit Park(const CarParkLevel& level);

  const std::vector<Car>& cars() const { return cars_; }
  // The number of the car that stands on a space, or `kNoCar`.
  int carAt(int spaceColumn, int spaceRow) const {
    return occupancy.at(kLot.cellAt(spaceRow, spaceColumn) - 1);
  }
  // Slides a car along its lane by some spaces: down or to the right, or up or to the left for fewer than
  // none. False, and nothing moves, if another car or the park's end is in the way.
  bool slide(int car, int spaces);

 private:
  // Marks the car's spaces with a number: its own, or `kNoCar` as it leaves them.
  void mark(const Car& car, int number);

  std::vector<Car> cars_;
  std::array<int, kLot.size()> occupancy;
};

}  // namespace sprout::car_park
