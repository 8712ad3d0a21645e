/*
 * Steers a held finger by rating sixteen directions ten times a second and moving to the best one.
 * A direction costs the distance to the nearest food plus a penalty for coming close to fish that
 * can't be eaten, both judged by where hero and fish will be shortly.
 */
#include "support/players/fish_player.h"

#include <algorithm>

#include "action/eat_and_grow/game_sence4.h"

namespace sprout {
namespace {

constexpr double kThinkingSeconds = 0.1;
constexpr float kPixelsPerMetre = 40;
constexpr int kCourses = 16;
constexpr float kWariness = 45;  // the gap to a larger fish from which it starts to matter
constexpr Rect kReach{20, 20, 760, 1080};

// Velocity is in metres a second, positions in pixels: a speed of 2 over 0.5 seconds is 2 * 40 *
// 0.5 = 40 pixels.
Vec2 ahead(const Actor& fish, float seconds) {
  return fish.position() + fish.velocity() * (kPixelsPerMetre * seconds);
}

// Keeps predictions inside the field, so a course into the edge isn't credited with distance it
// can't cover.
Vec2 withinReach(Vec2 point) {
  return {std::clamp(point.x, kReach.x, kReach.maxX()), std::clamp(point.y, kReach.y, kReach.maxY())};
}

// Between a point and a fish's picture, after some seconds.
float gapTo(const Game4Enemy& fish, Vec2 point, float seconds) {
  // The gap is measured to a box of 0.8 times the picture's size and is 0 inside it. An offset of
  // (50, 10) with halves of (30, 20) leaves (20, 0), a gap of 20.
  const Vec2 offset = ahead(fish, seconds) - point;
  const Vec2 half = fish.boundingBox().size().centre() * 0.8f;
  return Vec2(std::max(0.0f, std::abs(offset.x) - half.x), std::max(0.0f, std::abs(offset.y) - half.y))
      .length();
}

// Lower is better.
float costOf(Vec2 course, const Game4Hero& hero, const std::vector<Game4Enemy*>& fishes) {
  const auto heroAfter = [&](float seconds) {
    return withinReach(hero.position() + course * (hero.speed * kPixelsPerMetre * seconds));
  };
  const float heroRadius = hero.boundingBox().width * 0.3f;
  // With no food within reach hunger stays at 2000 for every course, and fear alone decides.
  float hunger = 2000, fear = 0;
  for (const Game4Enemy* fish : fishes) {
    if (hero.canEat(fish->kind)) {
      if (kReach.contains(fish->position()))
        hunger = std::min(hunger, distance(heroAfter(0.2f), ahead(*fish, 0.4f)));
    } else if (distance(fish->position(), hero.position()) < 400) {
      for (const float seconds : {0.15f, 0.4f, 0.7f, 1.0f}) {
        const float closeness =
            std::max(0.0f, kWariness + heroRadius - gapTo(*fish, heroAfter(seconds), seconds));
        // Squared, so near misses weigh far more, and divided by the time, so early ones do too: a
        // closeness of 40 costs 40 after 0.4 seconds, but 16 after 1 second.
        fear += closeness * closeness / (100 * seconds);
      }
    }
  }
  return hunger + fear;
}

Vec2 bestCourse(const Game4Hero& hero, const std::vector<Game4Enemy*>& fishes) {
  std::vector<std::pair<float, Vec2>> rated;
  for (int i = 0; i < kCourses; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * i / kCourses;
    const Vec2 course(std::cos(angle), std::sin(angle));
    rated.emplace_back(costOf(course, hero, fishes), course);
  }
  return std::ranges::min_element(rated, {}, &std::pair<float, Vec2>::first)->second;
}

}  // namespace

void playEatAndGrow(Driver& app, double mostSeconds) {
  const auto& game = app.screen<GameSence4>();
  const Game4Hero& hero = *app.all<Game4Hero>().at(0);
  Vec2 finger = kCanvas.centre();
  app.press(finger);
  for (double time = 0; time < mostSeconds && game.state() == GameState::Playing; time += kThinkingSeconds) {
    finger = app.centreOf(hero) + bestCourse(hero, app.all<Game4Enemy>()) * 12;
    app.moveTo(finger);
    app.advance(kThinkingSeconds);
  }
  app.release(finger);
}

}  // namespace sprout
