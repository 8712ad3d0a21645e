// The platformer's hero, enemies, enemy bullets and moving platforms, with the numbers that make the game.
// Speeds are in metres a second; a side is `Heading::Left` or `Heading::Right`.
#pragma once

#include "frame/physics.h"

namespace sprout {

// What moves sideways and leaves its rising and falling to the world.
class Game1Walker : public Actor {
 public:
  struct Pace {
    float speed = 0;
    // A speed strictly between these two is left as it is.
    float speedLow = 0;
    float speedHigh = 0;
  };

  Game1Walker(const std::string& image, Pace pace);

  void moveToLeft() { walk(-1); }
  void moveToRight() { walk(1); }
  void moveTowards(Heading side) { side == Heading::Left ? moveToLeft() : moveToRight(); }

 private:
  void walk(float sign);

  const float speedLow;
  const float speedHigh;
};

class Game1Hero : public Game1Walker {
 public:
  enum class Motion { OnGround = 1, Jumping = 2 };

  static std::unique_ptr<Game1Hero> createtHero();
  Game1Hero();

  // A direction button went down.
  void hold(Heading side);
  // Once a physics tick: follows the held button, and ends a jump that has come to rest.
  void control();
  void jump();
  void stopMove();
  void die();
  void runAnim(Heading side);
  bool isUpNow() const { return velocity().y > 0; }

  Motion motion = Motion::OnGround;
  bool canJump = true;  // only a jump clears it, so a hero that walked off a ledge may still save itself
  Heading heldButton = Heading::None;
  Heading facing = Heading::Right;

 private:
  bool calCanJump() const;
  void showJumpPicture();

  int jumpTicks = 0;
};

class Game1Enemy : public Game1Walker {
 public:
  struct Kind {
    int number;
    int gid;
    float scale;
    float radiusFactor;
    Size size;  // before scaling
    Pace pace{};
    bool jumps = false;
    bool fires = false;
    bool killable = true;

    bool walks() const { return pace.speed > 0; }
  };

  static std::unique_ptr<Game1Enemy> createtEnemy(int gid);
  explicit Game1Enemy(const Kind& kind);

  // Once a physics tick: wakes, sleeps, walks and jumps. True when it is time to shoot.
  [[nodiscard]] bool act(Vec2 hero);
  void turn();
  void runAnim(Heading side) { side == Heading::Left ? runLeftAnim() : runRightAnim(); }
  bool isAtHeroRight(Vec2 hero) const { return position().x >= hero.x; }

  const Kind& kind;
  bool dead = false;

 private:
  void runLeftAnim();
  void runRightAnim();
  void setOff();
  void jump();
  bool isNearHero(Vec2 hero) const;
  bool isFarHero(Vec2 hero) const { return !isNearHero(hero); }

  bool awake = false;
  Heading direction = Heading::Left;
  int jumpCount = 0;
  int fireCount = 0;
};

class Game1EnemyButtle : public Game1Walker {
 public:
  static std::unique_ptr<Game1EnemyButtle> createtEnemyButtle();
  Game1EnemyButtle();

  bool isFarHero(Vec2 hero) const;
};

class Game1MoveRoad : public Actor {
 public:
  static std::unique_ptr<Game1MoveRoad> createtMoveRoad(const std::string& image, int turnInterval);
  Game1MoveRoad(const std::string& image, int turnInterval);

  void moveToLeft() { move(Heading::Left); }
  // Once a physics tick.
  void act();

 private:
  void turn();

  const int turnInterval;
  int turnTicks = 0;
  Heading direction = Heading::Left;
};

}  // namespace sprout
