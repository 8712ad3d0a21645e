// Plays the toy tank game by touches: it drives towards the nearest enemy, swerves round what would hit it,
// and fires when a shot would land.
#pragma once

#include "action/toy_tanks/game_sence3.h"
#include "support/driver.h"
#include "support/players/floor_plan.h"

namespace sprout {

class TankPlayer {
 public:
  explicit TankPlayer(Driver& app);

  // Until the result shows or the time is up.
  void play(double seconds);

 private:
  // Something that moves in a straight line, in pixels and seconds.
  struct Threat {
    Vec2 position;
    Vec2 velocity;
    float radius;

    Vec2 after(float seconds) const { return position + velocity * seconds; }
  };

  void look();
  Heading aim() const;
  bool wouldHit(Heading heading, const Threat& threat) const;
  Vec2 nextStop() const;
  Heading chooseMove() const;
  float dangerOf(Heading heading) const;
  Vec2 cellFor(Heading heading) const;
  void hold(Heading heading);

  Driver& app_;
  const GameSence3& scene_;
  const Game3Hero& hero_;
  const Game3Joystick& joystick_;
  const Vec2 fireButton_;
  const FloorPlan plan_;
  std::vector<Vec2> enemies_;
  std::vector<Threat> threats_;  // those that are near
  Heading held_ = Heading::None;
};

}  // namespace sprout
