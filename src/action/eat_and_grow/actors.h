// The fish of eat and grow, and the items that rise among them.
#pragma once

#include <memory>

#include "frame/actor.h"

namespace sprout {

class Game4Hero : public Actor {
 public:
  static constexpr int kTopLevel = 5;

  Game4Hero();
  static std::unique_ptr<Game4Hero> createtHero();

  void runAnim();
  // Sets off towards a point of the world, and swims on past it.
  void moveToPoint(Vec2 point);
  void win();
  void die();
  bool canEat(int kind) const { return kind <= level; }
  // Whether it has the points for the next level.
  bool isUpdate() const;

  int level = 1;
  int points = 0;
  bool invincible = false;
};

class Game4Enemy : public Actor {
 public:
  static constexpr int kKinds = 6;

  // The kind is from 1 to `kKinds`.
  explicit Game4Enemy(int kind);
  static std::unique_ptr<Game4Enemy> createtEnemy(int kind);

  void runAnim();
  // Straight, upwards or downwards to that side.
  void moveLeftRandom();
  void moveRightRandom();
  void moveRandom();
  bool isAtHeroLeft(Vec2 heroPosition) const { return position().x < heroPosition.x; }
  bool isNearHero(Vec2 heroPosition) const;

  void freeze();
  // One physics tick: it sits out its freeze, or now and then picks a new course.
  void swim(const Game4Hero& hero);

  const int kind;
  const int points;
  Heading facing = Heading::Left;
  int moveTicks = 0;
  bool eaten = false;

 private:
  static constexpr int freezeTicks = 400;

  void reaim(const Game4Hero& hero);
  void moveToSide(Heading straight, Heading upwards, Heading downwards);

  const int reaimInterval;
  bool frozen = false;
  int frozenTicks = 0;
};

class Game4Eat : public Actor {
 public:
  enum class Kind { Time = 1, Invincibility = 2 };

  explicit Game4Eat(Kind kind);
  static std::unique_ptr<Game4Eat> createtEat(Kind kind);

  void moveToUp() { move(Heading::Up); }

  const Kind kind;
};

}  // namespace sprout
