// The rules of the colour rows, apart from their pictures: the colour of each fire button, the rows with
// their colours, gaps and heights, what a shot does, when the next row comes and when one has reached the
// bottom. Heights are in design pixels.
#pragma once

#include <array>
#include <deque>
#include <optional>

#include "common/canvas.h"
#include "engine/time.h"

namespace sprout::colour_rows {

constexpr int kColumns = 4;
constexpr int kColours = 4;  // counted from 1
constexpr float kSpawnY = percent(0, 85).y;
constexpr float kSpawnThresholdY = percent(0, 81).y;  // the next row comes when the newest is here
constexpr float kBottomY = percent(0, 19).y;
constexpr float kBottomReach = 1;  // a row this near the bottom has reached it

struct Row {
  int colour;
  int gap;  // the column of its missing block, from 0
  Duration fallen{};
  // A row that comes during a frame stands where it came until the next frame, as a move begun in a
  // frame does.
  bool hasStarted = false;
};

enum class Aim { Block, Gap };

struct Shot {
  Aim aim;
  bool hit;      // the gap, with the row's colour
  float height;  // of the row it flew at
};

class Rows {
 public:
  // Lower levels are slower.
  explicit Rows(int level);

  float speed() const { return speed_; }  // design pixels a second
  int fireColour(int column) const { return fireColours.at(column); }
  // The next colour, and after the last the first again.
  void changeColour(int column);

  // The lowest first.
  const std::deque<Row>& rows() const { return rows_; }
  float heightOf(const Row& row) const;
  // There is none, or the newest has come down far enough.
  bool isRowDue() const;
  void add(int colour, int gap);
  bool hasReachedBottom() const;

  // Every row comes down at the same speed, until it reaches the bottom or the rows stop.
  void fall(Duration time);
  void stop() { isStopped = true; }

  // A shot of the button's colour at its column of the lowest row, if there is one. A hit clears that row.
  std::optional<Shot> shoot(int column);

 private:
  std::array<int, kColumns> fireColours = {1, 2, 3, 4};
  std::deque<Row> rows_;
  float speed_;
  Duration fallTime;  // from where rows come to the bottom
  bool isStopped = false;
};

}  // namespace sprout::colour_rows
