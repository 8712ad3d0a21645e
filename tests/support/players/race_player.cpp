/*
 * Drives in rounds of a tenth of a second. Each round looks up the coins left, takes a place on
 * the way to the nearest, and compares its direction with the car's angle to choose a steering
 * button and the gear. Steering, the stop button and the slider are separate touches, so one can
 * be held while another acts.
 */
#include "support/players/race_player.h"

#include <ranges>

namespace sprout {
namespace {

constexpr double kThinkingSeconds = 0.1;
constexpr float kCarRadius = 27;
// In radians off the target.
constexpr float kStraightEnough = 0.12f;
constexpr float kSharpTurn = 0.5f;

}  // namespace

// The race must be open already: car, buttons and floor plan are looked up once and kept.
RacePlayer::RacePlayer(Driver& app)
    : app_(app),
      scene_(app.screen<GameSence41>()),
      car_(*app.all<Game41Hero>().at(0)),
      left_(app.sprite("game41_game_btn_left.png")),
      right_(app.sprite("game41_game_btn_right.png")),
      stop_(app.sprite("game41_stop.png")),
      slider_(app.sprite("game41_dang_bg.png")),
      plan_(*app.all<TileMap>().at(0)) {}

void RacePlayer::play(double seconds) {
  for (; seconds > 0 && !scene_.isOver(); seconds -= kThinkingSeconds) {
    const Vec2 way = target() - car_.position();
    // The remainder takes the shorter way round: from an angle of 3 to one of -3 the difference is
    // -6, which becomes 0.28, a slight left.
    const float turn = std::remainder(std::atan2(way.y, way.x) - car_.body->GetAngle(), 2 * b2_pi);
    steer(std::abs(turn) < kStraightEnough ? nullptr : turn > 0 ? &left_ : &right_);
    if (std::abs(turn) > kSharpTurn) {
      if (car_.gear != Game41Hero::Gear::Stop && car_.velocity() != Vec2()) app_.press(stop_.position(), 1);
    } else if (car_.gear != Game41Hero::Gear::Forward) {
      app_.release(stop_.position(), 1);
      swipe(40);
    }
    app_.advance(kThinkingSeconds);
  }
  steer(nullptr);
}

void RacePlayer::swipe(float rise) {
  constexpr TouchId kThumb = 2;
  app_.press(slider_.position(), kThumb);
  app_.release(slider_.position() + Vec2(0, rise), kThumb);
}

// The farthest place on the way to a coin that it can drive straight at.
Vec2 RacePlayer::target() const {
  std::vector<Vec2> coins;
  for (const Game41Eat* item : app_.all<Game41Eat>()) {
    if (item->isCoin()) coins.push_back(item->position());
  }
  const std::vector<Vec2> way = plan_.wayToNearest(car_.position(), coins);
  // Searching from the far end cuts corners. If no place can be reached straight, the first one on
  // the way has to do.
  for (const Vec2 place : way | std::views::reverse) {
    if (plan_.isFreeBetween(car_.position(), place, kCarRadius)) return place;
  }
  return way.empty() ? car_.position() : way.front();
}

void RacePlayer::steer(const Sprite* button) {
  if (button == held_) return;
  if (held_) app_.release(held_->position());
  if (button) app_.press(button->position());
  held_ = button;
}

}  // namespace sprout
