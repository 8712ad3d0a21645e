/*
 * Plays in rounds: look notes what is near, aim seeks a heading whose shot would hit, and
 * chooseMove weighs danger against the way to the nearest enemy. A shot comes before the move,
 * because firing needs the joystick held in its direction first. Aim and danger both work by
 * stepping the tank, shots and threats forward through short instants. The lists from look serve
 * the whole round, so it has to run first.
 */
#include "support/players/tank_player.h"

#include <algorithm>

namespace sprout {
namespace {

constexpr float kPixelsPerMetre = 80;
constexpr double kThinkingSeconds = 0.1;
constexpr float kSight = 400;
constexpr size_t kCloseCells = 3;
constexpr float kTankRadius = 26;
constexpr float kBulletRadius = 8;
constexpr float kMuzzle = 38;
constexpr float kShotSeconds = 0.55f;
constexpr float kLookAheadSeconds = 0.6f;
constexpr float kInstant = 0.025f;

}  // namespace

TankPlayer::TankPlayer(Driver& app)
    : app_(app),
      scene_(app.screen<GameSence3>()),
      hero_(*app.all<Game3Hero>().at(0)),
      joystick_(*app.all<Game3Joystick>().at(0)),
      fireButton_(app.centreOf(app.sprite("game3_gamebtn_fire.png"))),
      plan_(*app.all<TileMap>().at(0)) {}

void TankPlayer::play(double seconds) {
  for (; seconds > 0 && !scene_.isOver(); seconds -= kThinkingSeconds) {
    look();
    if (const Heading shot = aim(); shot != Heading::None) {
      hold(shot);
      app_.tap(fireButton_);
    }
    hold(chooseMove());
    app_.advance(kThinkingSeconds);
  }
  hold(Heading::None);
}

// The heading must have a cell on the joystick; hold keeps None away from here.
Vec2 TankPlayer::cellFor(Heading heading) const {
  return std::ranges::find(joystick_.cells(), heading, &Game3Joystick::Cell::heading)->sprite->position();
}

void TankPlayer::look() {
  enemies_.clear();
  threats_.clear();
  const auto notice = [&](const Actor& actor, float radius) {
    if (distance(actor.position(), hero_.position()) > kSight) return;
    threats_.push_back({actor.position(), actor.velocity() * kPixelsPerMetre, radius});
  };
  // Bullets are noted before tanks, so aim, which takes the first hit it finds, shoots at them
  // first.
  for (const Actor* bullet : app_.all<Game3EnemyButtle>()) notice(*bullet, kBulletRadius);
  for (const Actor* enemy : app_.all<Game3Enemy>()) {
    notice(*enemy, kTankRadius);
    // Enemies out of sight are kept too, as places to drive to.
    enemies_.push_back(enemy->position());
  }
}

Heading TankPlayer::aim() const {
  for (const Threat& threat : threats_) {
    for (const auto& cell : joystick_.cells()) {
      if (wouldHit(cell.heading, threat)) return cell.heading;
    }
  }
  return Heading::None;
}

bool TankPlayer::wouldHit(Heading heading, const Threat& threat) const {
  for (float time = 0; time < kShotSeconds; time += kInstant) {
    const Vec2 shot =
        hero_.position() + velocityOf(heading) * (kMuzzle + hero_.bulletSpeed * kPixelsPerMetre * time);
    // The wall is tested before the threat, so a shot does not count as reaching what stands
    // behind one.
    if (!plan_.isFree(shot, kBulletRadius / 2)) return false;
    if (distance(shot, threat.after(time)) < threat.radius) return true;
  }
  return false;
}

// It keeps its place while it has a close enemy in its sights.
Vec2 TankPlayer::nextStop() const {
  const Vec2 here = hero_.position();
  const std::vector<Vec2> way = plan_.wayToNearest(here, enemies_);
  // A way of up to 3 cells counts as close.
  if (way.size() < 2 || (way.size() <= kCloseCells && aim() != Heading::None)) return here;
  return plan_.isFreeBetween(here, way[1], kTankRadius - 6) ? way[1] : way[0];
}

Heading TankPlayer::chooseMove() const {
  const Vec2 stop = nextStop();
  const auto costOf = [&](Heading heading) {
    // Both parts of the cost are in pixels: at a speed of 2, a round's drive is 2 * 80 * 0.1 = 16.
    const Vec2 step = velocityOf(heading) * (hero_.speed * kPixelsPerMetre * kThinkingSeconds);
    return dangerOf(heading) + distance(hero_.position() + step, stop);
  };
  // Standing still wins a tie, since another heading must cost strictly less.
  Heading best = Heading::None;
  for (const auto& cell : joystick_.cells()) {
    if (costOf(cell.heading) < costOf(best)) best = cell.heading;
  }
  return best;
}

// The deeper and the sooner something would run into the tank, the more.
float TankPlayer::dangerOf(Heading heading) const {
  constexpr float kCaution = 8;
  const Vec2 step = velocityOf(heading) * (hero_.speed * kPixelsPerMetre * kInstant);
  Vec2 place = hero_.position();
  float danger = 0;
  for (float time = 0; time < kLookAheadSeconds; time += kInstant) {
    // Against a wall the tank is taken to stay put while the threats move on.
    if (plan_.isFree(place + step, kTankRadius - 4)) place += step;
    for (const Threat& threat : threats_) {
      // A bullet 30 pixels away overlaps by 26 + 8 + 8 - 30 = 12. That adds 12 at once, but only 6
      // if it is half a second ahead.
      const float overlap = kTankRadius + threat.radius + kCaution - distance(place, threat.after(time));
      danger += std::max(0.0f, overlap) * (1 - time);
    }
  }
  return danger;
}

void TankPlayer::hold(Heading heading) {
  // An unchanged heading stays pressed; otherwise the old cell is released before the new one is
  // pressed.
  if (heading == held_) return;
  if (held_ != Heading::None) app_.release(cellFor(held_));
  if (heading != Heading::None) app_.press(cellFor(heading));
  held_ = heading;
}

}  // namespace sprout
