// Plays colour rows: finds the gap in the lowest row, picks its colour and shoots.
#pragma once

#include <algorithm>

#include "support/driver.h"

namespace sprout {

// The gap of the lowest row that has one, or null: a hidden block, of the colour of its row.
inline const Sprite* lowestGap(Driver& app) {
  const Sprite* lowest = nullptr;
  app.screen().forEachNode([&](Node& node) {
    const auto* block = dynamic_cast<const Sprite*>(&node);
    if (!block || block->isVisible()) return;
    if (!lowest || block->position().y < lowest->position().y) lowest = block;
  });
  return lowest;
}

inline Vec2 fireButtonUnder(const Node& block) {
  return {block.position().x, percent(0, 13).y};
}
inline Vec2 colourBallUnder(const Node& block) {
  return {block.position().x, percent(0, 5).y};
}

// One tap: on the ball while the colour is wrong, then on the fire button.
inline void tapTowardsTheGap(Driver& app) {
  const Sprite* gap = lowestGap(app);
  if (!gap) return;
  const bool isLoaded = std::ranges::any_of(app.sprites(gap->image()), [&](const Sprite* sprite) {
    return sprite->position() == fireButtonUnder(*gap) && !sprite->hasActions();
  });
  app.tap(isLoaded ? fireButtonUnder(*gap) : colourBallUnder(*gap));
}

}  // namespace sprout
