// The floating hero, which moves only by pushes, and the enemies that stand in its way.
#pragma once

#include "frame/physics.h"

namespace sprout {

class Game2Hero : public Actor {
 public:
  static std::unique_ptr<Game2Hero> createtHero();
  Game2Hero();

  void runAnim();
  // One push each. They add up, and nothing limits the speed.
  void moveToLeft() { push({-sideImpulse, 0}); }
  void moveToRight() { push({sideImpulse, 0}); }
  void moveToUp() { push({0, upImpulse}); }
  void moveToDown() { push({0, -sideImpulse}); }
  void die();

 private:
  // In newton seconds, which for the hero's 1 kg are metres a second.
  static constexpr float sideImpulse = 1;
  static constexpr float upImpulse = 7;

  void push(b2Vec2 impulse);
};

class Game2Enemy : public Actor {
 public:
  struct Kind {
    int number;
    int leftGid;
    int rightGid;
    Size size;  // before scaling
    float scale;
    float radiusFactor;

    float radius() const { return radiusFactor * scale * (size.width + size.height) / 4; }
  };

  // Null for a GID that is no enemy's.
  static std::unique_ptr<Game2Enemy> createtEnemy(int gid);
  Game2Enemy(const Kind& kind, Heading facing);

  void runAnim(Heading side);

  const Kind& kind;
  const Heading facing;
};

}  // namespace sprout
