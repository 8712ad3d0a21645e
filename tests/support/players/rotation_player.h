// Solves the rotation picture by touches, reading the two boards from the screen.
#pragma once

#include "support/driver.h"

namespace sprout {

class RotationPlayer {
 public:
  explicit RotationPlayer(Driver& app) : app_(app) {}

  // Rows and columns count from 0.
  static Vec2 placeOf(int row, int column) { return perMille(168 + 83 * column, 505 - 51 * row); }
  // The blocks' values as digits, a string for each row from the top.
  std::vector<std::string> board() const { return read(0.3f); }
  std::vector<std::string> target() const { return read(0.15f); }

  // Completes the picture down to, but without, a row.
  void solve(int untilRow = kSide);

 private:
  static constexpr int kSide = 9;

  std::vector<std::string> read(float scale) const;
  void fill(int row, int column);
  void turnRow(int row, int placesRight);
  void turnColumn(int column, int placesDown);
  void pressArrow(const char* forwards, const char* backwards, int places);
  void exchange(int row, int column, int beltColumn);

  Driver& app_;
  int belt_ = 0;  // a row that is empty in the picture: it carries blocks from place to place
};

}  // namespace sprout
