// Plays ball sorting with one finger: it sees where each ball will next meet a bar, and brings the gap there
// if the other side is nearer to the ball's home, or else keeps the gap away.
#pragma once

#include "puzzles/ball_sorting/game_sence35.h"
#include "support/driver.h"

namespace sprout {

// The colour that a ball's or an area's picture shows.
int colourOf(const Sprite& ballOrArea);

class BallSorter {
 public:
  explicit BallSorter(Driver& app);

  // Until the level is decided or the time is up.
  GameState play(double mostSeconds);

 private:
  // The bars that slide along one axis. Their gaps always line up.
  struct Slider {
    float Vec2::*along;
    float Vec2::*across;
    float lowestGap, highestGap;
    std::vector<const Actor*> bars{};

    float gap() const { return (bars[0]->position().*along + bars[1]->position().*along) / 2; }
  };
  struct Arrival {
    float seconds;
    float place;
    bool isWelcome;
  };

  size_t roomAt(Vec2 point) const;
  void findWaysHome();
  std::optional<Arrival> arrival(const Actor& ball, const Slider& slider, float line) const;
  float bestStep(const Slider& slider) const;

  Driver& app_;
  const GameSence35& scene_;
  std::vector<Slider> sliders_;
  std::map<int, std::vector<int>> doorsFromHome_;  // by colour, then by room
};

}  // namespace sprout
