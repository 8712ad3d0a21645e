/*
 * Replays a stored script of touches word by word against the running game. Words run strictly one
 * after another, and each wait or hold moves the game's time on before the next word is read.
 * Nothing steers by where the hero is; the hero and the game's state are only looked at to end a
 * wait that has no time of its own.
 */
#include "support/players/climber.h"

#include <array>
#include <sstream>

#include "engine/strings.h"
#include "frame/game_scene.h"

namespace sprout {
namespace {

// Found by trial, so they wander and miss jumps. A level that is changed needs a new one.
constexpr std::array<std::string_view, 10> kWaysUp = {
    // 1
    "w5 >10 >8 ^ w ^ w10 < ^ w4 > w5 ^ w10 < <10 ^ > ^ < ^ > >14",
    // 2
    "w5 ^ > ^ w w5 ^ w >12 ^ < ^ w w5 ^ < w6 ^ w2 > ^ > ^ w2 < >4 ^ > ^ w10 < ^ < <36 ^ > w15 ^ w10 > ^ > "
    "^ w <12 ^ w30 ^ < w8 ^ w ^ w10 > ^ < <4 >16 ^ > ^ w ^ w6 < <10 ^ < ^ > ^ >12 <10 ^ < ^ w",
    // 3
    "w5 ^ < ^ > ^ w16 >16 w5 ^ w2 < ^ < w5 ^ w ^ > ^ < w5 ^ w8 < ^ w6 > ^ < w8 ^ w6 < >2 w8 ^ w2 > ^ > ^ "
    "w5 >12 <8 ^ < ^ w2 > ^ < w10 ^ > ^ > >4 ^ w <6 ^ > ^ w8 < ^ w10 < w15 ^ w8 < ^ < ^ > w30 >8 <4 ^ < ^ "
    "< ^ w4 > w8 ^ w10 > ^ >30",
    // 4
    "w5 ^ >8 w ^ w4 < ^ w2 > ^ w6 < ^ >10 w ^ <10 w ^ >10 w ^ w4 < ^ w4 < ^ >10 w ^ w10 > ^ w4 < ^ w6 > "
    "^ w2 < >2 ^ w ^ w2 < <2 ^ w <1 ^ w",
    // 5
    "w5 ^ > ^ < <18 ^ < >10 ^ w10 < ^ < <6 ^ w8 > >20 <8 w8 ^ w10 < ^ w <6 ^ > ^ > ^ > w10 ^ w6 < ^ w ^ < "
    "^ > ^ < ^ < ^ w w8 <4 ^ < ^ < ^ < ^ > ^ w ^ < ^ < ^ < w13 <36 ^ < ^ w6 > w5 ^ > >6 w5 ^ > >34 ^ > <2 "
    "^ < >8 ^ <",
    // 6
    "w5 >34 >4 ^ w4 < ^ < w18 >6 <4 ^ < ^ < ^ < >10 >4 <2 <36 ^ > >30 ^ > ^ < <2 ^ w10 > w8 <20 ^ w ^ > "
    ">2 ^ w >2 w8 ^ w2 < ^ w w8 ^ w6 > ^ > ^ w <4 ^ w10 > ^ > ^ w2 < ^ < <6 ^ w25 ^ > >36 ^ < <12 ^ < ^ "
    "w10 > ^ w ^ > >8",
    // 7
    "w5 ^ > ^ < ^ > ^ < ^ > ^ > >6 ^ w10 < w8 ^ w ^ w10 >12 >6 >6 ^ w10 < ^ w * w16 ^ < ^ w w10 <10 >12 ^ "
    "w6 < w8 ^ >4 w35 ^ > ^ < ^ w >8 w5 ^ w10 < ^ w >2 w8 ^ < >30 w5 ^ > ^ < ^ < ^ < ^ > ^ > ^ < ^ < ^ < "
    "^ > ^ > w8 >4 ^ w20 ^ < ^ >12 <6 ^ w ^ <",
    // 8
    "w5 <10 ^ w6 > >2 ^ w w5 ^ w w8 ^ > ^ w <8 ^ w ^ < >10 w5 >10 ^ w w8 >24 <4 ^ w ^ > <24 w8 <16 ^ < "
    "w55 >6 ^ w4 < w8 ^ w ^ w6 < <6 ^ w6 < ^ < ^ w8 > >28 ^ < <4 ^ > >2 ^ < ^ > ^ > ^ < ^ w8 > <2 w8 >6 "
    "w10 ^ w6 > ^ > ^ < ^ w8 > w5 ^ w10 < w30 ^ < >12 w5 ^ w4 < ^ w8 > ^ <",
    // 9
    "w5 ^ < ^ < >12 w10 <20 ^ < w8 >8 >2 w40 <32 <24 >10 w8 ^ > <12 w10 ^ > ^ < ^ > ^ > >10 ^ <18 <8 ^ w "
    "^ > ^ > <4 ^ < ^ > ^ > ^ w8 < ^ < ^ > >12 ^ < ^ w <8 ^ > ^ > >2 <10 ^ < <10 <12",
    // 10
    "w5 >4 ^ w >3 ^ w <2 ^ w >4 ^ w6 < ^ w4 > ^ >2 w ^ <4 w <2 ^ w <3 ^ w >1 ^ w ^ <10 w >6 ^ w >16 ^ w4 "
    "< ^ >10 w ^ < ^ >8 w ^ w8 < <2 ^ w >1 ^ w ^ <2 w <6 ^ w ^ w6 < >2 ^ w ^ w8 > ^ w2 < <3 ^ w",
};

}  // namespace

// Levels count from 1, and a level without a script makes at() throw.
std::string_view Climber::wayUp(int level) {
  return kWaysUp.at(level - 1);
}

void Climber::play(std::string_view script) {
  std::istringstream words{std::string(script)};
  for (std::string word; words >> word;) {
    // A word without digits gives 0, which wait() takes as lasting until the hero can jump.
    const int tenths = parseInt(word.substr(1)).value_or(0);
    if (word == "^" || word == "*") {
      app_.tap(word == "^" ? kJump : kFire);
    } else if (word[0] == 'w') {
      wait(tenths);
    } else {
      // Every word that is not a tap or a wait ends up here, and all but those with < hold right.
      // The button is released before the next word, so in "^ >12" the jump is tapped first and
      // right is then held for 1.2 seconds.
      const Vec2 button = word[0] == '<' ? kLeft : kRight;
      app_.press(button);
      wait(tenths);
      app_.release(button);
    }
  }
}

void Climber::wait(int tenths) {
  constexpr double kLongestFall = 6;
  if (tenths > 0) return app_.advance(tenths / 10.0);
  // Also ends when the level is no longer being played, as the hero may then never be able to jump
  // again, and after 6 seconds in any case.
  app_.advanceUntil(
      [this] { return hero_.canJump || app_.screen<GameScene>().state() != GameState::Playing; },
      kLongestFall);
}

}  // namespace sprout
