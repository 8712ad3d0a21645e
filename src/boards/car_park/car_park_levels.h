// The forty-eight car parks.
//
// A car stands with its centre on one of 13 × 13 points, whose keys run from 1 at the top left, row by
// row. The points are half a parking space apart, and the exit is above the middle column.
#pragma once

#include <vector>

namespace sprout {

struct CarParkLevel {
  // Cars of one type: 2 to 5 are short and upright, 6 and 7 long and upright, 8 to 11 short and level,
  // 12 and 13 long and level.
  struct Cars {
    int carType;
    std::vector<int> keys;
  };

  int heroKey;
  std::vector<Cars> cars;
};

// Null for a number that is no level.
const CarParkLevel* carParkLevel(int id);

}  // namespace sprout
