// Plays the coin race by touches: it steers for the nearest coin, and brakes for sharp turns.
#pragma once

#include "action/coin_race/game_sence41.h"
#include "support/driver.h"
#include "support/players/floor_plan.h"

namespace sprout {

class RacePlayer {
 public:
  explicit RacePlayer(Driver& app);

  // Until the result shows or the time is up.
  void play(double seconds);
  // On the gear slider, from its middle.
  void swipe(float rise);

 private:
  Vec2 target() const;
  void steer(const Sprite* button);

  Driver& app_;
  const GameSence41& scene_;
  const Game41Hero& car_;
  const Sprite& left_;
  const Sprite& right_;
  const Sprite& stop_;
  const Sprite& slider_;
  const FloorPlan plan_;
  const Sprite* held_ = nullptr;
};

}  // namespace sprout
