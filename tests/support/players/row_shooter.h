// Plays colour rows: finds the gap in the lowest row, picks its colour and shoots.
#pragma once

#include <algorithm>

#include "support/driver.h"

namespace sprout {

// The hidden block of the lowest row that has one, or null. Its tag is its colour.
inline const Node* lowestGap(Driver& app) {
  const Node* lowest = nullptr;
  app.screen().forEachNode([&](Node& node) {
    if (!node.isVisible() && (!lowest || node.position().y < lowest->position().y)) lowest = &node;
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
  const Node* gap = lowestGap(app);
  if (!gap) return;
  const bool isLoaded =
      std::ranges::any_of(app.sprites(numbered("game22_block", gap->tag())), [&](const Sprite* sprite) {
        return sprite->position() == fireButtonUnder(*gap) && !sprite->hasActions();
      });
  app.tap(isLoaded ? fireButtonUnder(*gap) : colourBallUnder(*gap));
}

}  // namespace sprout
