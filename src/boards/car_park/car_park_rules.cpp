/*
 * Turns the level table's centre points into spaces and slides cars over them. `occupancy` holds a
 * car's number for each space and has to agree with `cars_`, so `slide` checks the way first and
 * then changes both together.
 */
#include "boards/car_park/car_park_rules.h"

#include <algorithm>

namespace sprout::car_park {
namespace {

struct Shape {
  int lastType;
  Extent extent;
};
// Sorted by last type for the binary search: type 6 finds the entry ending at 7, which is 1 by 3.
// A type above 13 has no entry.
constexpr Shape kShapes[] = {{5, {1, 2}}, {7, {1, 3}}, {11, {2, 1}}, {13, {3, 1}}};

// Along one side: the first space of a car of that extent whose centre is on the point.
int firstSpaceOf(int point, int extent) {
  // A car 2 long centred on point 6 starts at space 3 and covers 3 and 4; `pointOf` turns 3 back
  // into 6.
  return (point - extent) / 2 + 1;
}

int pointOf(int firstSpace, int extent) {
  return 2 * (firstSpace - 1) + extent;
}

Car carOf(int carType, int key) {
  const Extent extent = extentOf(carType);
  return {carType, extent, firstSpaceOf(kPoints.columnOf(key), extent.columns),
          firstSpaceOf(kPoints.rowOf(key), extent.rows)};
}

}  // namespace

Extent extentOf(int carType) {
  return std::ranges::lower_bound(kShapes, carType, {}, &Shape::lastType)->extent;
}

int Car::key() const {
  const auto [columns, rows] = extent;
  return kPoints.cellAt(pointOf(row, rows), pointOf(column, columns));
}

Park::Park() {
  occupancy.fill(kNoCar);
}

Park::Park(const CarParkLevel& level) : Park() {
  cars_.push_back(carOf(kHeroType, level.heroKey));
  for (const auto& [carType, keys] : level.cars) {
    for (const int key : keys) cars_.push_back(carOf(carType, key));
  }
  for (int car = 0; car < std::ssize(cars_); ++car) mark(cars_[car], car);
}

bool Park::slide(int car, int spaces) {
  // The steps move a copy, so a blocked slide leaves the park as it was. Only the space entered by
  // the leading end needs a check at each step.
  Car moved = cars_.at(car);
  int& along = moved.axis() == Axis::Upright ? moved.row : moved.column;
  const int step = spaces > 0 ? 1 : -1;
  for (int i = 0; i != spaces; i += step) {
    along += step;
    if (along < 1 || along + moved.length() - 1 > kSpaces) return false;
    const int front = step > 0 ? along + moved.length() - 1 : along;
    const int ahead = moved.axis() == Axis::Upright ? carAt(moved.column, front) : carAt(front, moved.row);
    if (ahead != kNoCar) return false;
  }
  // The old spaces are cleared first, because a short slide overlaps them and clearing later would
  // erase new marks.
  mark(cars_.at(car), kNoCar);
  mark(cars_.at(car) = moved, car);
  return true;
}

void Park::mark(const Car& car, int number) {
  const auto [columns, rows] = car.extent;
  for (int column = car.column; column < car.column + columns; ++column) {
    for (int row = car.row; row < car.row + rows; ++row) occupancy.at(kLot.cellAt(row, column) - 1) = number;
  }
}

}  // namespace sprout::car_park
