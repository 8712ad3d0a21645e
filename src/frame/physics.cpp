/*
 * Wraps a Box2D world so that callers pass pixels and Box2D gets metres. Shapes are converted by
 * the `inMetres` overloads as a fixture is made. `attach` links actor and body both ways: the
 * body's user data leads `step` to the actor, and `actor.body` leads `teleport` and `destroy` to
 * the body. After each step, positions and angles flow back from the bodies to their actors.
 */
#include "frame/physics.h"

#include <bit>
#include <utility>

namespace sprout {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2CircleShape inMetres(const Physics& physics, const Circle& circle) {
  b2CircleShape shape;
  shape.m_radius = physics.toMetres({circle.radius, 0}).x;
  shape.m_p = physics.toMetres(circle.centre);
  return shape;
}

b2PolygonShape inMetres(const Physics& physics, const Box& box) {
  // `SetAsBox` wants half the width and half the height: at 32 pixels to a metre, a 64 by 32 box
  // gives 1 and 0.5.
  const b2Vec2 half = physics.toMetres(box.size.centre());
  b2PolygonShape shape;
  shape.SetAsBox(half.x, half.y, physics.toMetres(box.centre), 0);
  return shape;
}

b2PolygonShape inMetres(const Physics& physics, const Polygon& polygon) {
  std::vector<b2Vec2> corners;
  for (const Vec2 corner : polygon.corners) corners.push_back(physics.toMetres(corner));
  b2PolygonShape shape;
  shape.Set(corners.data(), static_cast<int>(corners.size()));
  return shape;
}

b2EdgeShape inMetres(const Physics& physics, const Edge& edge) {
  b2EdgeShape shape;
  shape.SetTwoSided(physics.toMetres(edge.from), physics.toMetres(edge.to));
  return shape;
}

}  // namespace

Physics::Physics(float ptm, Vec2 gravity) : ptm_(ptm), world_({gravity.x, gravity.y}) {}

b2Body& Physics::addBody(Vec2 position, const BodyValues& values) {
  b2BodyDef definition;
  definition.type = values.type;
  definition.position = toMetres(position);
  definition.fixedRotation = values.fixedRotation;
  definition.bullet = values.bullet;
  return *world_.CreateBody(&definition);
}

b2Body& Physics::attach(Actor& actor, const BodyValues& values, const Shape& shape,
                        const FixtureValues& fixture) {
  b2Body& body = addBody(actor.position(), values);
  // Actors turn in degrees and the opposite way to Box2D's radians: a rotation of 90 becomes an
  // angle of -pi/2, which `step` turns back into 90.
  body.SetTransform(body.GetPosition(), -actor.rotation() / kDegreesPerRadian);
  // The raw address is kept, so the actor must stay where it is in memory for as long as the body
  // lives. Bodies from `addBody` alone keep 0 here, and `actorOf` gives null for them.
  body.GetUserData().pointer = std::bit_cast<uintptr_t>(&actor);
  addFixture(body, shape, fixture);
  actor.body = &body;
  return body;
}

b2Fixture& Physics::addFixture(b2Body& body, const Shape& shape, const FixtureValues& values) {
  b2FixtureDef definition;
  // Box2D stores the group in 16 bits, and `Contact::Side::group` reads it back from there.
  definition.filter.groupIndex = static_cast<int16>(values.group);
  definition.density = values.density;
  definition.friction = values.friction;
  definition.restitution = values.restitution;
  definition.isSensor = values.sensor;
  // The converted shape's type differs by alternative, so it lives only inside this lambda. The
  // fixture must be made before the lambda returns; `CreateFixture` clones the shape, so nothing
  // points to the local afterwards.
  const auto create = [&](const auto& pixels) {
    const auto metres = inMetres(*this, pixels);
    definition.shape = &metres;
    return body.CreateFixture(&definition);
  };
  return *std::visit(create, shape);
}

b2Body& Physics::addBorder(const Rect& area, const FixtureValues& values) {
  const Vec2 bottomLeft(area.x, area.y), bottomRight(area.maxX(), area.y);
  const Vec2 topLeft(area.x, area.maxY()), topRight(area.maxX(), area.maxY());
  // With the body at the origin, the corners' world coordinates serve unchanged as coordinates
  // around its centre.
  b2Body& body = addBody({0, 0});
  for (const Edge& edge : {Edge{bottomLeft, bottomRight}, Edge{topLeft, topRight}, Edge{bottomLeft, topLeft},
                           Edge{bottomRight, topRight}}) {
    addFixture(body, edge, values);
  }
  return body;
}

void Physics::teleport(Actor& actor, Vec2 position) {
  actor.setPosition(position);
  if (actor.body) actor.body->SetTransform(toMetres(position), actor.body->GetAngle());
}

void Physics::destroy(Actor& actor) {
  // `actor.body` is null before `DestroyBody` runs, so a repeated call skips the world.
  if (actor.body) world_.DestroyBody(std::exchange(actor.body, nullptr));
  actor.removeFromParent();
}

void Physics::step(float seconds) {
  world_.Step(seconds, kVelocityIterations, kPositionIterations);
  for (b2Body* body = world_.GetBodyList(); body; body = body->GetNext()) {
    if (Actor* actor = actorOf(*body)) {
      actor->setPosition(toPixels(body->GetPosition()));
      actor->setRotation(-body->GetAngle() * kDegreesPerRadian);
    }
  }
}

Actor* actorOf(b2Body& body) {
  return std::bit_cast<Actor*>(body.GetUserData().pointer);
}

std::optional<Contact> Contact::between(int group, std::optional<int> otherGroup) const {
  Contact ordered = *this;
  // For fixtures of groups 3 and 5, `between(5)` swaps them so that `a` is the 5, while
  // `between(5, 7)` gives nothing. Only the copy's sides are swapped; `raw` keeps Box2D's own
  // order.
  if (ordered.a.group() != group) std::swap(ordered.a, ordered.b);
  if (ordered.a.group() != group || (otherGroup && ordered.b.group() != *otherGroup)) return std::nullopt;
  return ordered;
}

}  // namespace sprout
