/*
 * Cuts the joystick's picture into nine sprites and finds the one under a touch, with the table of
 * slots fixing both the layout and the order of the search.
 */
#include "action/toy_tanks/joystick.h"

#include <algorithm>

#include "common/placing.h"

namespace sprout {
namespace {

constexpr float kCell = 70;
constexpr Vec2 kTopLeftCell = percent(12, 22);

struct Slot {
  Heading heading;
  int column;
  int row;  // from the top
};

// Where two cells meet, the earlier has the touch.
constexpr Slot kSlots[] = {
    {Heading::Left, 0, 1},    {Heading::Right, 2, 1},     {Heading::Up, 1, 0},
    {Heading::Down, 1, 2},    {Heading::UpLeft, 0, 0},    {Heading::DownLeft, 0, 2},
    {Heading::UpRight, 2, 0}, {Heading::DownRight, 2, 2}, {Heading::None, 1, 1},
};

}  // namespace

Game3Joystick::Game3Joystick() {
  for (const auto& [heading, column, row] : kSlots) {
    // The picture's rows run down but the screen's heights run up, hence the minus: the cell at
    // column 2, row 2 is cut at (140, 140) and placed 140 right and 140 below.
    const Rect part(column * kCell, row * kCell, kCell, kCell);
    Sprite& sprite = place(*this, std::make_unique<Sprite>("game3_rocker.png", part),
                           kTopLeftCell + Vec2(part.x, -part.y));
    // The middle is drawn but not kept, so a touch there finds no cell.
    if (heading != Heading::None) cells_.push_back({heading, &sprite});
  }
}

const Game3Joystick::Cell* Game3Joystick::cellAt(Vec2 point) const {
  const auto found =
      std::ranges::find_if(cells_, [&](const Cell& cell) { return isHit(cell.sprite, point); });
  return found == cells_.end() ? nullptr : &*found;
}

}  // namespace sprout
