// A child who puts the tablet down at the start of a level, or only watches, must not lose it.
#pragma once

#include <gtest/gtest.h>

#include "frame/game_scene.h"
#include "support/driver.h"

namespace sprout {

inline constexpr double kLeftAloneSeconds = 15;

// Called as a level opens: touches nothing for that long and tells whether the level is still being played.
inline testing::AssertionResult isStillPlayedWhenLeftAlone(Driver& app, double seconds = kLeftAloneSeconds) {
  app.advance(seconds);
  const GameScene& scene = app.screen<GameScene>();
  if (scene.state() == GameState::Playing && !scene.isOver()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "left alone for " << seconds << " s, the level "
                                     << (scene.state() == GameState::Won ? "was won" : "was lost");
}

}  // namespace sprout
