// Plays the platformer from a script of touches. Times are in tenths of a second:
//
//   <6 >6   hold left or right      w6   wait       ^   tap jump       *   tap fire
//
// A hold or a wait without a time lasts until the jump is over.
#pragma once

#include <string_view>

#include "action/platformer/game1_actors.h"
#include "support/driver.h"

namespace sprout {

class Climber {
 public:
  static constexpr Vec2 kLeft = percent(14, 7), kRight = percent(37, 7);
  static constexpr Vec2 kJump = percent(63, 7), kFire = percent(86, 7);

  // The level must have just been opened.
  explicit Climber(Driver& app) : app_(app), hero_(*app.all<Game1Hero>().at(0)) {}

  // A script that wins the level.
  static std::string_view wayUp(int level);

  void play(std::string_view script);
  const Game1Hero& hero() const { return hero_; }

 private:
  void wait(int tenths);

  Driver& app_;
  const Game1Hero& hero_;
};

}  // namespace sprout
