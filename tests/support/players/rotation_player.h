// Solves the rotation picture by turning rows and columns, with touches or otherwise.
#pragma once

#include "support/driver.h"

namespace sprout {

// Completes the picture cell by cell. A row that is empty in the picture serves as a belt, which carries
// blocks from place to place.
class RotationSolver {
 public:
  virtual ~RotationSolver() = default;

  // The blocks' values as digits, a string for each row from the top.
  virtual std::vector<std::string> board() const = 0;
  virtual std::vector<std::string> target() const = 0;

  // Completes the picture down to, but without, a row.
  void solve(int untilRow = kSide);

 protected:
  static constexpr int kSide = 9;

  // Rows and columns count from 0.
  virtual void turnRow(int row, int placesRight) = 0;
  virtual void turnColumn(int column, int placesDown) = 0;
  // After each block that the belt has brought.
  virtual void afterExchange() {}

 private:
  void fill(int row, int column);
  void exchange(int row, int column, int beltColumn);

  int belt_ = 0;
};

// Reads the two boards from the screen and turns with the arrows.
class RotationPlayer : public RotationSolver {
 public:
  explicit RotationPlayer(Driver& app) : app_(app) {}

  static Vec2 placeOf(int row, int column) { return perMille(168 + 83 * column, 505 - 51 * row); }
  std::vector<std::string> board() const override { return read(0.3f); }
  std::vector<std::string> target() const override { return read(0.15f); }

 private:
  std::vector<std::string> read(float scale) const;
  void turnRow(int row, int placesRight) override;
  void turnColumn(int column, int placesDown) override;
  void afterExchange() override { app_.advance(0.5); }
  void pressArrow(const char* forwards, const char* backwards, int places);

  Driver& app_;
};

}  // namespace sprout
