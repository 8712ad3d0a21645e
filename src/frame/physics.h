// A Box2D world measured in design pixels, whose bodies carry their actors along.
#pragma once

#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "frame/actor.h"

namespace sprout {

// Shapes are in design pixels, around the body's centre.
struct Circle {
  float radius;
  Vec2 centre{};
};
struct Box {
  Size size;
  Vec2 centre{};
};
struct Polygon {
  std::vector<Vec2> corners;  // convex
};
struct Edge {
  Vec2 from;
  Vec2 to;
};
using Shape = std::variant<Circle, Box, Polygon, Edge>;

// The round body of a picture: its diameter is that share of the mean of the picture's sides.
constexpr Circle circleFor(Size picture, float share) {
  return {share * (picture.width + picture.height) / 4};
}

struct BodyValues {
  b2BodyType type = b2_staticBody;
  bool fixedRotation = false;
  bool bullet = false;
};

struct FixtureValues {
  int group = 0;  // the kind of thing; fixtures of one negative group pass through each other
  float density = 0;
  float friction = 0.2f;
  float restitution = 0;
  bool sensor = false;
};

class Physics {
 public:
  // `ptm` is the number of design pixels to a metre; gravity is in metres a second squared.
  Physics(float ptm, Vec2 gravity);

  b2World& world() { return world_; }
  b2Vec2 toMetres(Vec2 pixels) const { return {pixels.x / ptm_, pixels.y / ptm_}; }
  Vec2 toPixels(b2Vec2 metres) const { return {metres.x * ptm_, metres.y * ptm_}; }

  // A body with no picture, such as a wall that the map draws.
  b2Body& addBody(Vec2 position, const BodyValues& values = {});
  // Gives the actor a body with one fixture, where it stands and as it is turned.
  b2Body& attach(Actor& actor, const BodyValues& values, const Shape& shape, const FixtureValues& fixture);
  b2Fixture& addFixture(b2Body& body, const Shape& shape, const FixtureValues& values);
  // Four edges around the rectangle.
  b2Body& addBorder(const Rect& area, const FixtureValues& values = {});

  // Puts the actor and its body somewhere else at once.
  void teleport(Actor& actor, Vec2 position);
  // Removes the actor from the scene and its body from the world; never during a step. A second call does
  // nothing.
  void destroy(Actor& actor);
  // Destroys the actors that are flagged `removed`, each after `farewell`, and drops them from the list.
  template <class T>
  void destroyRemoved(std::vector<T*>& actors, std::type_identity_t<std::function<void(T&)>> farewell = {}) {
    std::erase_if(actors, [&](T* actor) {
      if (!actor->removed) return false;
      if (farewell) farewell(*actor);
      destroy(*actor);
      return true;
    });
  }

  // Advances the world, then moves and turns every actor as its body did.
  void step(float seconds);

 private:
  float ptm_;
  b2World world_;
};

// The actor of a body, or null.
Actor* actorOf(b2Body& body);

// Two fixtures that touch.
struct Contact {
  struct Side {
    b2Fixture* fixture;

    int group() const { return fixture->GetFilterData().groupIndex; }
    template <class T = Actor>
    T& actor() const {
      return dynamic_cast<T&>(*actorOf(*fixture->GetBody()));
    }
  };

  explicit Contact(b2Contact& contact) : raw(&contact), a{contact.GetFixtureA()}, b{contact.GetFixtureB()} {}

  // The contact with `a` of the given group and, if one is given, `b` of the other; else nothing.
  std::optional<Contact> between(int group, std::optional<int> otherGroup = std::nullopt) const;

  b2Contact* raw;
  Side a;
  Side b;
};

}  // namespace sprout
