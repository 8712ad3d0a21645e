/*
 * Steers all the bars with one held finger, whose x moves the horizontal bars and whose y the
 * vertical ones. The constructor works out once how many doors each room is from each colour's
 * home. Every frame, `play` asks bestStep for each slider, which predicts the arrivals of the
 * balls at its bars and scores possible places for the gap. The scene is held by reference, so the
 * player must not be used after that screen has gone.
 */
#include "support/players/ball_sorter.h"

#include <algorithm>

namespace sprout {
namespace {

constexpr float kPtm = 30;
constexpr Rect kBox{0, 0, 480, 648};
constexpr float kTouching = 25;    // from a ball's centre to the middle of a wall that it touches
constexpr float kFingerStep = 24;  // pixels a frame
constexpr float kClearlyIn = 14;   // from the middle of the gap
constexpr float kClearlyOut = 72;
constexpr float kLookAhead = 1.5f;  // seconds
constexpr Vec2 kFingerStart = percent(50, 50);

// Where something ends up that bounces between two walls.
float bounced(float unhindered, float low, float high) {
  // Folds the straight path back between the walls: between 0 and 100, both 130 and 70 give 70,
  // and -30 gives 30.
  return low + std::abs(std::remainder(unhindered - low, 2 * (high - low)));
}

}  // namespace

int colourOf(const Sprite& ballOrArea) {
  const std::string& image = ballOrArea.image();
  return image.at(image.rfind('_') + 1) - '0';
}

BallSorter::BallSorter(Driver& app)
    : app_(app),
      scene_(app.screen<GameSence35>()),
      sliders_{{&Vec2::x, &Vec2::y, 48, 432}, {&Vec2::y, &Vec2::x, 48, 592}} {
  for (const auto& [actor, type] : scene_.bars()) {
    sliders_[type == ball_sorting::BarType::Horizontal ? 0 : 1].bars.push_back(actor);
  }
  // `gap` reads the first two bars, so a slider without bars must not stay.
  std::erase_if(sliders_, [](const Slider& slider) { return slider.bars.empty(); });
  findWaysHome();
}

size_t BallSorter::roomAt(Vec2 point) const {
  const auto gapTo = [&](const Sprite* area) {
    const Rect box = area->boundingBox();
    return distance(point, {std::clamp(point.x, box.x, box.maxX()), std::clamp(point.y, box.y, box.maxY())});
  };
  // The distance is 0 inside an area, and a point within a wall gets the nearest room.
  return std::ranges::min_element(scene_.areas(), {}, gapTo) - scene_.areas().begin();
}

void BallSorter::findWaysHome() {
  std::vector<std::pair<size_t, size_t>> doors;
  for (const Slider& slider : sliders_) {
    for (const Actor* bar : slider.bars) {
      // Samples the bar's line every 72 pixels and pairs the rooms on both sides. A sample with
      // the same room on both sides changes nothing later.
      for (float place = slider.lowestGap; place < slider.highestGap; place += kClearlyOut) {
        Vec2 point = bar->position(), step;
        point.*slider.along = place;
        step.*slider.across = kTouching;
        doors.emplace_back(roomAt(point - step), roomAt(point + step));
      }
    }
  }
  const int rooms = scene_.areas().size();
  for (const Actor* ball : scene_.balls()) {
    std::vector<int> steps;
    // The number of rooms stands for unreachable, since no shortest way passes that many doors.
    // Repeating the rounds as often spreads the counts from home through every chain of rooms.
    for (const Sprite* area : scene_.areas()) steps.push_back(colourOf(*area) == colourOf(*ball) ? 0 : rooms);
    for (int round = 0; round < rooms; ++round) {
      for (const auto& [a, b] : doors) {
        steps[a] = std::min(steps[a], steps[b] + 1);
        steps[b] = std::min(steps[b], steps[a] + 1);
      }
    }
    doorsFromHome_[colourOf(*ball)] = steps;
  }
}

std::optional<BallSorter::Arrival> BallSorter::arrival(const Actor& ball, const Slider& slider,
                                                       float line) const {
  const auto along = slider.along, across = slider.across;
  const Vec2 at = ball.position(), velocity = ball.velocity() * kPtm;
  const float heading = std::copysign(1.0f, velocity.*across);
  const float ahead = (line - at.*across) * heading;
  const float seconds = std::max(0.0f, ahead - kTouching) / std::abs(velocity.*across);
  // The negated comparison also rejects a ball that does not move across the line, where the
  // division gives infinity or NaN. At 150 pixels a second and 100 away, a ball touches after (100
  // - 25) / 150 = 0.5 seconds.
  if (ahead < -kTouching || !(seconds < kLookAhead)) return std::nullopt;
  if (ahead < 0) return Arrival{0, at.*along, true};  // let it finish going through

  const Rect room = scene_.areas()[roomAt(at)]->boundingBox();
  const Vec2 low(room.x, room.y), high(room.maxX(), std::min(room.maxY(), kBox.maxY()));
  Vec2 beyond;
  beyond.*along =
      bounced(at.*along + velocity.*along * seconds, low.*along + kTouching, high.*along - kTouching);
  beyond.*across = line + heading * kTouching;
  // The line has to be the side of this room that the ball is heading for.
  if (std::abs((heading > 0 ? high : low).*across - line) > kTouching) return std::nullopt;  // another room's
  const std::vector<int>& doors = doorsFromHome_.at(colourOf(ball));
  return Arrival{seconds, beyond.*along, doors[roomAt(beyond)] < doors[roomAt(at)]};
}

float BallSorter::bestStep(const Slider& slider) const {
  std::vector<Arrival> arrivals;
  for (const Actor* ball : scene_.balls()) {
    // Bars come in pairs on one line, with the gap between them, so the first of each pair is
    // enough.
    for (size_t pair = 0; pair < slider.bars.size(); pair += 2) {
      const auto next = arrival(*ball, slider, slider.bars[pair]->position().*slider.across);
      if (next) arrivals.push_back(*next);
    }
  }
  const float now = slider.gap();
  const auto worth = [&](float goal) {
    // This tiny cost only settles ties, in favour of moving less.
    float sum = -std::abs(goal - now) / 10000;
    for (const auto& [seconds, place, isWelcome] : arrivals) {
      // How far the gap can travel before the ball comes: 24 * (1 + 20) = 504 pixels in half a
      // second.
      const float reach = kFingerStep * (1 + seconds / Driver::kFrame);
      const float miss = std::abs(std::clamp(goal, now - reach, now + reach) - place);
      const float through = std::clamp((kClearlyOut - miss) / (kClearlyOut - kClearlyIn), 0.0f, 1.0f);
      // Halfway open, at a miss of 43, a welcome ball earns only 0.25 but an unwelcome one costs
      // 1.41, so a gap left half open does not pay. Sooner arrivals weigh more.
      sum += (isWelcome ? through * through : -2 * std::sqrt(through)) / (seconds + 0.1f);
    }
    return sum;
  };
  std::vector<float> goals;
  for (float goal = slider.lowestGap; goal <= slider.highestGap; goal += 8) goals.push_back(goal);
  return std::clamp(std::ranges::max(goals, {}, worth) - now, -kFingerStep, kFingerStep);
}

GameState BallSorter::play(double mostSeconds) {
  Vec2 finger = kFingerStart;
  for (const Slider& slider : sliders_) finger.*slider.along = slider.gap();
  app_.press(finger);
  // The condition does the playing: it runs before each frame and moves the finger by at most one
  // step on each axis.
  app_.advanceUntil(
      [&] {
        for (const Slider& slider : sliders_) finger.*slider.along += bestStep(slider);
        app_.moveTo(finger);
        return scene_.state() != GameState::Playing;
      },
      mostSeconds);
  app_.release(finger);
  return scene_.state();
}

}  // namespace sprout
