#include "support/players/maze_player.h"

#include <algorithm>
#include <array>

#include "engine/tile_map.h"
#include "frame/game_scene.h"
#include "frame/physics.h"

namespace sprout {
namespace {

constexpr double kFirstWait = 4;  // a child looks before it walks
constexpr double kLongestWalk = 300;
constexpr float kMargin = 4;  // pixels to spare when passing a creature

struct MazeValues {
  float pixelsPerMetre;
  double tick;
  int framesPerStep;  // a little more than the hero needs for a cell
};

MazeValues valuesOf(int game) {
  return game == 11 ? MazeValues{40, 0.025, 21} : MazeValues{15, 0.03, 14};
}

float radiusOf(const Actor& actor, float pixelsPerMetre) {
  constexpr float kBulletRadius = 7.5f;
  const b2Shape& shape = *actor.body->GetFixtureList()->GetShape();
  return shape.GetType() == b2Shape::e_circle ? shape.m_radius * pixelsPerMetre : kBulletRadius;
}

// The middles of the map's cells, with one more cell all round for the ways out over an edge.
class Spots {
 public:
  explicit Spots(std::unique_ptr<TileMap> map) : map_(std::move(map)), width_(map_->columns() + 2) {}

  int count() const { return width_ * (map_->rows() + 2); }
  Vec2 position(int spot) const { return map_->cell(column(spot), row(spot)).centre(); }
  int nearest(Vec2 point) const {
    const float tile = map_->tileSize().width;
    return (map_->rows() - static_cast<int>(std::floor(point.y / tile))) * width_ +
           static_cast<int>(std::floor(point.x / tile)) + 1;
  }
  bool isOutside(int spot) const { return !map_->boundingBox().contains(position(spot)); }
  bool isExit(int spot) const { return has("exits", spot); }
  // Staying comes first, so that waiting is done standing still.
  std::array<int, 5> moves(int spot) const {
    return {spot, spot - 1, spot + 1, spot - width_, spot + width_};
  }

  template <class Visit>
  void around(Vec2 point, float radius, Visit visit) const {
    const int cells = static_cast<int>(radius / map_->tileSize().width) + 1, middle = nearest(point);
    for (int down = -cells; down <= cells; ++down) {
      for (int spot = middle + down * width_ - cells; spot <= middle + down * width_ + cells; ++spot) {
        if (spot >= 0 && spot < count() && distance(position(spot), point) < radius) visit(spot);
      }
    }
  }

  // For each spot, whether a hero of that radius would be in a wall there.
  std::vector<bool> walled(float radius) const {
    std::vector<bool> found(count());
    const float reach = (map_->tileSize().width / 2 + radius) * 1.15f;
    for (int wall = 0; wall < count(); ++wall) {
      if (has("walls", wall)) around(position(wall), reach, [&](int spot) { found[spot] = true; });
    }
    return found;
  }

 private:
  int column(int spot) const { return spot % width_ - 1; }
  int row(int spot) const { return spot / width_ - 1; }
  bool has(const std::string& layer, int spot) const {
    return map_->layer(layer)->gid(column(spot), row(spot)) != 0;
  }

  std::unique_ptr<TileMap> map_;
  int width_;
};

// A breadth-first search through place and time, which runs the level as it goes.
class Rehearsal {
 public:
  Rehearsal(Driver& app, int game, int level)
      : app_(app),
        game_(game),
        values_(valuesOf(game)),
        spots_(TileMap::load(numbered(numbered("game", game, "_gate"), level, ".tmx"))),
        hero_(*app.all<MazeHero>().at(0)),
        heroRadius_(radiusOf(hero_, values_.pixelsPerMetre)),
        walled_(spots_.walled(heroRadius_)) {}

  std::vector<Vec2> findRoute() {
    app_.advance(kFirstWait);
    std::vector<int> reached;
    spots_.around(hero_.position(), heroRadius_, [&](int spot) {
      if (!walled_[spot] && reached.empty()) reached.push_back(spot);
    });
    cameFrom_.emplace_back(spots_.count(), kNone);
    std::vector<bool> lastWatched = walled_;
    while (cameFrom_.size() * values_.framesPerStep * Driver::kFrame < kLongestWalk) {
      // It keeps off a spot for a whole step more than it must, so no level needs a child to be exact.
      std::vector<bool> unsafe = std::exchange(lastWatched, watchOneStep());
      for (int spot = 0; spot < spots_.count(); ++spot) unsafe[spot] = unsafe[spot] || lastWatched[spot];
      reached = spread(reached, unsafe);
      const auto goal = std::ranges::find_if(reached, [&](int spot) { return isGoal(spot); });
      if (goal != reached.end()) return routeTo(*goal);
    }
    return {};
  }

 private:
  static constexpr int kNone = -1;

  bool isGoal(int spot) const { return game_ == 11 ? spots_.isExit(spot) : spots_.isOutside(spot); }

  // The spots that are walled, or that something dangerous comes near during the next step.
  std::vector<bool> watchOneStep() {
    constexpr int kLooks = 7;
    std::vector<bool> unsafe = walled_;
    for (int look = 0; look <= kLooks; ++look) {
      if (look > 0) app_.advance(values_.framesPerStep / kLooks * Driver::kFrame);
      for (b2Body* body = hero_.body->GetWorld()->GetBodyList(); body; body = body->GetNext()) {
        const Actor* actor = actorOf(*body);
        const bool isTurningStone = actor && actor->tag() != 0;
        if (!actor || actor == &hero_ || isTurningStone) continue;
        const float reach = heroRadius_ + radiusOf(*actor, values_.pixelsPerMetre) + kMargin;
        spots_.around(actor->position(), reach, [&](int spot) { unsafe[spot] = true; });
      }
    }
    return unsafe;
  }

  std::vector<int> spread(const std::vector<int>& reached, const std::vector<bool>& unsafe) {
    std::vector<int>& from = cameFrom_.emplace_back(spots_.count(), kNone);
    std::vector<int> next;
    for (size_t move = 0; move < spots_.moves(0).size(); ++move) {
      for (const int spot : reached) {
        const int to = spots_.moves(spot)[move];
        if (unsafe[spot] || unsafe[to] || from[to] != kNone) continue;
        from[to] = spot;
        next.push_back(to);
      }
    }
    return next;
  }

  std::vector<Vec2> routeTo(int spot) const {
    std::vector<Vec2> route(cameFrom_.size());
    for (size_t step = route.size(); step-- > 0; spot = cameFrom_[step][spot])
      route[step] = spots_.position(spot);
    return route;
  }

  Driver& app_;
  int game_;
  MazeValues values_;
  Spots spots_;
  const MazeHero& hero_;
  float heroRadius_;
  std::vector<bool> walled_;
  std::vector<std::vector<int>> cameFrom_;  // for each step and spot
};

}  // namespace

MazePlayer::MazePlayer(Driver& app, int game, int level)
    : app_(app), game_(game), framesPerStep_(valuesOf(game).framesPerStep) {
  const std::string name = numbered("game", game, numbered(":", level, ""));
  app.open(name);
  app.open(name);  // the first may have started the app, which leaves a level at another moment
  route_ = Rehearsal(app, game, level).findRoute();
  app.open(name);
}

void MazePlayer::walk(double share) {
  const auto& scene = app_.screen<GameScene>();
  // The step onto the first spot is the end of the first wait.
  if (stepsDone_ == 0) app_.advance(kFirstWait - framesPerStep_ * Driver::kFrame);
  for (; stepsDone_ < route_.size() * share && scene.state() == GameState::Playing; ++stepsDone_) {
    const MazeHero& hero = *app_.all<MazeHero>().at(0);
    for (int frame = 0; frame < framesPerStep_; ++frame) {
      head(hero, route_[stepsDone_]);
      app_.advance();
    }
  }
}

// An arrow takes hold one tick late, so the hero is steered by where it is about to be.
void MazePlayer::head(const MazeHero& hero, Vec2 target) {
  const MazeValues values = valuesOf(game_);
  const float pixelsPerTick = values.pixelsPerMetre * values.tick;
  const Vec2 way = target - hero.position() - hero.velocity() * pixelsPerTick;
  if (std::max(std::abs(way.x), std::abs(way.y)) < hero.speed * pixelsPerTick * 0.6f) return hold("");
  if (std::abs(way.x) > std::abs(way.y)) return hold(way.x < 0 ? "left" : "right");
  hold(way.y < 0 ? "down" : "up");
}

void MazePlayer::hold(const std::string& arrow) {
  if (arrow == held_) return;
  if (!held_.empty()) app_.release(mazeArrow(app_, held_));
  if (!arrow.empty()) app_.press(mazeArrow(app_, arrow));
  held_ = arrow;
}

Vec2 mazeArrow(const Driver& app, const std::string& way) {
  return app.centreOf(app.sprite(app.screen<GameScene>().game.asset("_game_btn_" + way + ".png")));
}

}  // namespace sprout
