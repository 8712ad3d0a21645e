// The actors of the coin race: the child's car, the computer's cars, and the things that they run over.
#pragma once

#include <memory>

#include "frame/vehicle.h"

namespace sprout {

// It turns freely, and its picture points to the right.
class Game41Hero : public Actor {
 public:
  enum class Steering { None = 0, Left = 1, Right = 2 };
  enum class Gear { Neutral = 0, Forward = 1, Reverse = 2, Stop = 3 };

  static std::unique_ptr<Game41Hero> createtHero();
  Game41Hero();

  // One tick of the steering, then of the gear. In neutral the car rolls on as it was.
  void obeyControls();
  bool isInGear() const { return gear == Gear::Forward || gear == Gear::Reverse; }

  Steering steering = Steering::None;
  Gear gear = Gear::Neutral;

 private:
  void turnLeft();
  void turnRight();
  void moveFront();
  void moveBack();
  void turnBy(float radians);
  Vec2 ahead() const;
};

class Game41Enemy : public Vehicle {
 public:
  static std::unique_ptr<Game41Enemy> createtEnemy(int carNo, int level);
  Game41Enemy(int carNo, int level);

  void moveRandom() { drive(randomHeading()); }
  void moveToMoney(b2Vec2 target) { drive(headingTowards(body->GetPosition(), target)); }
  // One tick of driving. It aims only now and then, and rolls and bounces in between.
  void chase(b2Vec2 target);

  const int carNo;  // 2 to 4; or 1, which scores on no counter

 private:
  const int reaimInterval;  // ticks
  int moveTicks = 0;
};

class Game41Eat : public Actor {
 public:
  enum class Kind { Coin = 1, BigCoin = 2, Bad = 3 };

  static std::unique_ptr<Game41Eat> createtEat(Kind kind);
  explicit Game41Eat(Kind kind);

  void runAnim();
  bool isCoin() const { return kind != Kind::Bad; }
  int points() const;

  const Kind kind;
  bool eaten = false;
};

}  // namespace sprout
