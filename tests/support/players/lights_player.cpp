#include "support/players/lights_player.h"

#include <bit>
#include <optional>

namespace sprout {
namespace {

using Lights = std::uint32_t;  // a bit for each

constexpr float kNeighbourDistance = 90;  // more than a step along a row or column, less than a diagonal

// Decides light by light whether to tap it, and gives up once a light that is off is out of reach.
std::optional<Lights> fewestTaps(const std::vector<Lights>& switched, Lights off, size_t next) {
  Lights inReach = 0;
  for (size_t i = next; i < switched.size(); ++i) inReach |= switched[i];
  if (off & ~inReach) return std::nullopt;
  if (off == 0) return 0;
  const auto without = fewestTaps(switched, off, next + 1);
  const auto with = fewestTaps(switched, off ^ switched[next], next + 1);
  if (!with || (without && std::popcount(*without) <= std::popcount(*with))) return without;
  return *with | 1u << next;
}

}  // namespace

std::vector<Sprite*> shownLights(const Driver& app) {
  return app.spritesStartingWith("game31_light_");
}

std::vector<Vec2> fewestLightTaps(const Driver& app) {
  std::vector<Vec2> places;
  Lights off = 0;
  for (const Sprite* light : shownLights(app)) {
    if (light->image() != "game31_light_1.png") off |= 1u << places.size();
    places.push_back(app.centreOf(*light));
  }
  std::vector<Lights> switched(places.size());
  for (size_t i = 0; i < places.size(); ++i) {
    for (size_t j = 0; j < places.size(); ++j) {
      if (distance(places[i], places[j]) < kNeighbourDistance) switched[i] |= 1u << j;
    }
  }
  std::vector<Vec2> taps;
  for (Lights left = fewestTaps(switched, off, 0).value_or(0); left; left &= left - 1) {
    taps.push_back(places[std::countr_zero(left)]);
  }
  return taps;
}

}  // namespace sprout
