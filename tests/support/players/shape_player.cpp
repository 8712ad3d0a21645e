/*
 * Moves a finger and keeps count of where it holds the shape's centre. A move turns the shape,
 * grabs it, lifts it if it is low, carries it across, lowers it and lets go. Box2D tells how much
 * room is left below, and the ratio of the shape's two heights converts metres to pixels.
 */
#include "support/players/shape_player.h"

#include <box2d/b2_distance.h>

#include <algorithm>

namespace sprout {
namespace {

constexpr float kCarryingHeight = 520;
constexpr float kFingerSpeed = 900;  // pixels a second
constexpr float kLastStretch = 12;   // pixels, gone slowly
constexpr double kPause = 0.25;

// How far the body can go straight down before it meets something, in metres.
float roomBelow(b2Body& body) {
  constexpr float kFarthest = 20;
  b2ShapeCastInput cast;
  cast.proxyB.Set(body.GetFixtureList()->GetShape(), 0);
  cast.transformB = body.GetTransform();
  cast.translationB = {0, -kFarthest};
  float share = 1;
  for (b2Body* other = body.GetWorld()->GetBodyList(); other; other = other->GetNext()) {
    for (b2Fixture* part = other->GetFixtureList(); part && other != &body; part = part->GetNext()) {
      cast.proxyA.Set(part->GetShape(), 0);
      cast.transformA = other->GetTransform();
      // lambda is the share of the 20 metres gone before touching, so 0.1 means 2 metres. The
      // nearest obstacle counts; with none the answer is 20.
      if (b2ShapeCastOutput hit; b2ShapeCast(&hit, &cast)) share = std::min(share, hit.lambda);
    }
  }
  return share * kFarthest;
}

// From the shape's centre, which for a wedge is on its very edge, to a point well inside it; in metres.
b2Vec2 grip(const b2Body& body) {
  b2MassData mass;
  body.GetFixtureList()->GetMassData(&mass);
  // Turned with the body but not shifted by its position, so it is an offset from the centre.
  return body.GetWorldVector(mass.center);
}

float pixelsPerMetre(const Actor& shape) {
  return shape.position().y / shape.body->GetPosition().y;
}

}  // namespace

void ShapePlayer::grab() {
  const Actor& shape = *scene_.shapeInPlay();
  app_.advanceUntil([&] { return !shape.hasActions(); }, 1);
  const b2Vec2 offset = pixelsPerMetre(shape) * grip(*shape.body);
  centre_ = shape.position();
  finger_ = centre_ + Vec2(offset.x, offset.y);
  app_.press(finger_);
  // The finger moves against the hang while centre_ stays, as the shape is held that far from the
  // finger.
  finger_ += -scene_.placing.hang;
  app_.moveTo(finger_);
}

void ShapePlayer::carryTo(Vec2 centre) {
  // A finger cannot leave the screen.
  const Vec2 wanted = finger_ + centre - centre_;
  const Vec2 to(std::clamp(wanted.x, 0.0f, kCanvas.width), std::clamp(wanted.y, 0.0f, kCanvas.height));
  app_.slide(finger_, to, distance(finger_, to) / kFingerSpeed);
  app_.advance(kPause);
  // Counts what the finger really moved. With the finger at x 30 and the centre at 50, a wish for
  // 10 stops the finger at 0 and leaves the centre at 20.
  centre_ += to - finger_;
  finger_ = to;
}

void ShapePlayer::lower() {
  const Actor& shape = *scene_.shapeInPlay();
  const auto room = [&] { return roomBelow(*shape.body) * pixelsPerMetre(shape); };
  // With 200 pixels of room it goes down 188, then measures again and stops 1 pixel short.
  if (room() > kLastStretch) carryTo(centre_ - Vec2(0, room() - kLastStretch));
  carryTo(centre_ - Vec2(0, std::max(0.0f, room() - 1)));
}

void ShapePlayer::place(const ShapeMove& move) {
  // Turning comes before the grab, which works out its grip from the body's angle.
  for (int turn = 0; turn < move.turns; ++turn) app_.tap("game24_game_bth_turn.png");
  grab();
  if (centre_.y < kCarryingHeight) carryTo({centre_.x, kCarryingHeight});
  if (move.via) {
    carryTo({move.via->x, centre_.y});
    carryTo(*move.via);
  }
  carryTo({move.x, centre_.y});
  lower();
  letGo();
}

void ShapePlayer::place(std::span<const ShapeMove> moves) {
  for (const ShapeMove& move : moves) {
    if (scene_.state() == GameState::Playing) place(move);
  }
}

GameState ShapePlayer::play(const ShapePlan& plan) {
  place(plan);
  return awaitResult();
}

GameState ShapePlayer::awaitResult() {
  app_.advanceUntil([this] { return scene_.isOver(); }, 7);
  return scene_.state();
}

}  // namespace sprout
