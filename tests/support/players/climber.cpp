#include "support/players/climber.h"

#include <array>
#include <sstream>

#include "engine/strings.h"

namespace sprout {
namespace {

constexpr std::array<std::string_view, 10> kWaysUp = {
};

}  // namespace

std::string_view Climber::wayUp(int level) {
  return kWaysUp.at(level - 1);
}

void Climber::play(std::string_view script) {
  std::istringstream words{std::string(script)};
  for (std::string word; words >> word;) {
    const int tenths = parseInt(word.substr(1)).value_or(0);
    if (word == "^" || word == "*") {
      app_.tap(word == "^" ? kJump : kFire);
    } else if (word[0] == 'w') {
      wait(tenths);
    } else {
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
  app_.advanceUntil([this] { return hero_.canJump || hero_.gameState != GameState::Playing; }, kLongestFall);
}

}  // namespace sprout
