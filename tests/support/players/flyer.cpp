/*
 * Builds a grid of tolls from the sprites on screen when it is constructed, then flies by
 * following distances computed over that grid. A toll rises near obstacles, so the cheapest way is
 * the roomiest rather than the shortest. During a flight the hero's place and velocity are read
 * afresh before each tap, which corrects any drift. Both grids stay as they were built, so a Flyer
 * belongs to the level that was open at the time.
 */
#include "support/players/flyer.h"

#include <algorithm>
#include <set>

#include "action/floating_hero/game_sence2.h"
#include "engine/strings.h"

namespace sprout {
namespace {

constexpr float kTile = GameSence2::kTile;
constexpr double kBetweenTaps = 0.2;
constexpr double kLongestFlight = 200;
constexpr float kPace = 2;  // metres a second
constexpr int kTilesAhead = 3;

std::optional<int> roadGidOf(const Sprite& sprite) {
  // Takes the digits between the prefix and the dot: game2_road_12.png gives 12.
  const std::string prefix = "game2_road_", &image = sprite.image();
  if (!image.starts_with(prefix)) return std::nullopt;
  return parseInt(image.substr(prefix.size(), image.find('.') - prefix.size()));
}

}  // namespace

Flyer::Flyer(Driver& app) : app_(app), hero_(*app.all<Game2Hero>().at(0)) {
  for (const Sprite* sprite : app.all<Sprite>()) {
    if (const auto gid = roadGidOf(*sprite)) {
      roads_[tileAt(sprite->position())] = *gid;
      keepAwayFrom(tileAt(sprite->position()), *gid < GameSence2::kFirstHarmlessGid);
    }
  }
  for (const Game2Enemy* enemy : app.all<Game2Enemy>()) {
    for (const Tile tile : around(tileAt(enemy->position()), 1)) keepAwayFrom(tile, true);
  }
  // The way to a star must not lead through the home.
  for (const Tile tile : around(tileAt(app.sprite("game2_home.png").position()), 3)) toll_[tile] += 60;
}

Flyer::Tile Flyer::tileAt(Vec2 point) {
  return {static_cast<int>(point.x / kTile), static_cast<int>(point.y / kTile)};
}

// Includes the centre and leaves out tiles beyond the world, so with a reach of 1 there are nine
// tiles inside and four in a corner.
std::vector<Flyer::Tile> Flyer::around(Tile centre, int reach) {
  std::vector<Tile> tiles;
  for (int row = std::max(0, centre.row - reach); row <= std::min(kSide - 1, centre.row + reach); ++row) {
    for (int column = centre.column - reach; column <= centre.column + reach; ++column) {
      if (column >= 0 && column < kSide) tiles.push_back({column, row});
    }
  }
  return tiles;
}

void Flyer::keepAwayFrom(Tile obstacle, bool isDeadly) {
  const auto raiseToll = [&](int reach, int toll) {
    // Takes the larger toll, so overlapping obstacles don't add up and their order doesn't matter.
    for (const Tile tile : around(obstacle, reach)) toll_[tile] = std::max(toll_[tile], toll);
  };
  raiseToll(0, kNoWay);
  raiseToll(1, isDeadly ? kNoWay : 200);
  raiseToll(2, isDeadly ? 400 : 4);
  if (!isDeadly) return;
  raiseToll(3, 60);
  raiseToll(4, 12);
  raiseToll(5, 3);
}

// Dijkstra's search outwards from the goal. A straight step costs 2 and a diagonal one 3, close to
// their true ratio of 1 to 1.41, each times the toll of the tile entered. Entering a kNoWay tile
// costs at least twice kNoWay, which is never below the initial distance, so such tiles are never
// passed through.
Flyer::Grid Flyer::distancesTo(Vec2 goal) const {
  Grid distances(kNoWay);
  std::set<std::pair<int, Tile>> open = {{distances[tileAt(goal)] = 0, tileAt(goal)}};
  while (!open.empty()) {
    const auto [distance, from] = open.extract(open.begin()).value();
    for (const Tile to : around(from, 1)) {
      const bool isDiagonal = to.column != from.column && to.row != from.row;
      const int further = distance + toll_[to] * (isDiagonal ? 3 : 2);
      // A tile may be in the set several times; its outdated entries come out later and improve
      // nothing.
      if (further < distances[to]) open.insert({distances[to] = further, to});
    }
  }
  return distances;
}

// Spreads from the hero over tiles without a road, diagonally too, so a gap between two corners
// counts as an opening. The copy of the roads also marks what has been visited.
bool Flyer::isShutIn() const {
  Grid reached = roads_;
  for (std::vector<Tile> open = {tileAt(hero_.position())}; !open.empty();) {
    const std::vector<Tile> neighbours = around(open.back(), 1);
    open.pop_back();
    if (neighbours.size() < 9) return false;  // at the world's edge
    for (const Tile tile : neighbours) {
      if (reached[tile] == 0) open.push_back(tile);
      reached[tile] = 1;
    }
  }
  return true;
}

std::vector<Sprite*> Flyer::stars() const {
  std::vector<Sprite*> found = app_.all<Sprite>();
  std::erase_if(found,
                [](const Sprite* sprite) { return !sprite->image().starts_with("game2_star_shape_"); });
  return found;
}

bool Flyer::takeNearestStar() {
  // Nearest in tolls, not in a straight line. There must be a star left to choose from.
  const Grid distances = distancesTo(hero_.position());
  const Sprite* star =
      std::ranges::min(stars(), {}, [&](const Sprite* each) { return distances[tileAt(each->position())]; });
  app_.takeSounds();
  return flyTo(star->position(), [this] { return app_.heard("ef_eat.mp3"); });
}

bool Flyer::flyHome() {
  return flyTo(app_.sprite("game2_home.png").position(), [this] { return app_.heard("ef_win.mp3"); });
}

bool Flyer::flyTo(Vec2 goal, const std::function<bool()>& hasArrived) {
  const Grid distances = distancesTo(goal);
  for (double time = 0; !hasArrived(); time += kBetweenTaps) {
    if (time > kLongestFlight || app_.screen<GameScene>().state() == GameState::Lost) return false;
    Tile ahead = tileAt(hero_.position());
    for (int step = 0; step < kTilesAhead; ++step) {
      // The centre is among the choices, so at the goal, where the distance is 0, the aim stays
      // put.
      ahead = std::ranges::min(around(ahead, 1), {}, [&](Tile tile) { return distances[tile]; });
    }
    steer(Vec2(ahead.column + 0.5, ahead.row + 0.5) * kTile);
    app_.advance(kBetweenTaps);
  }
  return true;
}

void Flyer::steer(Vec2 aim) {
  // An aim three tiles away asks for 2 metres a second and a nearer one for less, so the hero
  // slows down as it arrives.
  const Vec2 wanted = (aim - hero_.position()) * (kPace / (kTilesAhead * kTile));
  const Vec2 lacking = wanted - hero_.velocity();
  // Up is worth 7 m/s, and 2 are lost before the next look: this keeps the mean at what is wanted.
  constexpr float kTimeToFlap = 2.5f, kTimeToNudge = 0.55f;
  const bool isStanding = std::abs(hero_.velocity().y) < 0.01f;
  if (lacking.y > (isStanding ? kTimeToNudge : kTimeToFlap)) {
    // One tap at most for each look, with height before direction. Nothing taps down: the hero is
    // left to sink.
    app_.tap(kUp);
  } else if (std::abs(lacking.x) > kTimeToNudge || isStanding) {
    app_.tap(lacking.x < 0 ? kLeft : kRight);
  }
}

}  // namespace sprout
