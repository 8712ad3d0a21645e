/*
 * Turns one seeded stream of numbers into calls on the Driver. Each finger's last point is
 * remembered, and an empty one means that the finger is up, so moves and releases follow a press.
 */
#include "support/monkey.h"

namespace sprout {

void Monkey::act() {
  // Out of 1000: 700 touches, 260 pauses of 1 to 8 frames, 25 of a second, and 15 rarer events.
  const int dice = below(1000);
  if (dice < 700) return touch();
  if (dice < 960) return app_.advance(Driver::kFrame * (1 + below(8)));
  if (dice < 985) return app_.advance(1);
  if (dice < 990) return app_.type("芽a\n");
  if (dice < 993) return app_.back();
  if (dice < 996) return static_cast<void>(app_.screenshot());
  app_.goToBackground();
  touch();
  app_.advance();
  app_.comeBack();
}

void Monkey::touch() {
  const int finger = below(4) == 0 ? below(fingers_.size()) : 0;
  std::optional<Vec2>& point = fingers_[finger];
  if (!point) {
    point = somewhere();
    return app_.press(*point, finger);
  }
  const int dice = below(20);
  if (dice < 11) {
    point = dice < 3 ? somewhere() : *point + Vec2(below(81) - 40, below(81) - 40);
    return app_.moveTo(*point, finger);
  }
  dice == 11 ? app_.cancel(finger) : app_.release(*point, finger);
  point.reset();
}

// Mostly on a picture, since that is where things happen.
Vec2 Monkey::somewhere() {
  const std::vector<Sprite*> sprites = app_.all<Sprite>();
  if (!sprites.empty() && below(4) > 0) {
    const Vec2 centre = app_.centreOf(*sprites[below(sprites.size())]);
    // A picture may lie partly outside the canvas; then a random point serves instead.
    if (Rect({}, kCanvas).contains(centre)) return centre;
  }
  const int x = below(kCanvas.width);
  return {x, below(kCanvas.height)};
}

}  // namespace sprout
