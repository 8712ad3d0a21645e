// The actors of the toy tank game: the child's tank, eight kinds of enemy, and what they fire.
// Speeds are in metres a second, and a tick is one step of the physics.
#pragma once

#include <memory>

#include "common/canvas.h"
#include "frame/vehicle.h"

namespace sprout {

class Game3Tank : public Vehicle {
 public:
  // `stem` and "1.png" or "2.png" name its pictures.
  explicit Game3Tank(const std::string& stem);

  // Rolls the tracks.
  void runAnim();
  // Blinks twice.
  void hurt();

  float bulletSpeed = 0;

 private:
  void hurtCallBack();

  const std::string stem;
};

class Game3Hero : public Game3Tank {
 public:
  static std::unique_ptr<Game3Hero> createtHero();
  Game3Hero();

  void die();

  Heading moveDir = Heading::None;
  Heading faceDir = Heading::Up;  // it also fires this way
};

struct Game3EnemyKind {
  struct Ticks {
    int least;
    int most;
  };

  float speed;  // 0 for a turret
  int hitPoints;
  int money;
  float bulletSpeed;
  Ticks fireInterval;
  Ticks aiInterval;
  Size bulletSize;  // in metres
  int bulletFrames;
};

class Game3Enemy : public Game3Tank {
 public:
  static constexpr float wakeDistance = kCanvas.height;

  // Kinds 1 to 5 drive, and 6 to 8 are turrets.
  static std::unique_ptr<Game3Enemy> createtEnemy(int kind);
  explicit Game3Enemy(int kind);

  // One tick of waking, steering and loading. True when it is time to fire.
  [[nodiscard]] bool act(const Game3Hero& hero);
  void takeHit();

  const int kind;
  const Game3EnemyKind& values;
  const bool mobile;
  const int money;
  int hitPoints;
  bool awake = false;
  bool dead = false;
  bool turnBackRequest = false;
  Heading direction = Heading::Up;

 private:
  // Only the difference in height counts.
  bool isNearHero(Vec2 hero) const { return std::abs(position().y - hero.y) <= wakeDistance; }
  bool isFarHero(Vec2 hero) const { return !isNearHero(hero); }

  void wakeUp();
  void fallAsleep();
  void steer(b2Vec2 hero);
  void turnTo(Heading heading);
  void turnBack();
  void turnRandom();
  void moveToHero(b2Vec2 hero);
  void faceToHero(b2Vec2 hero);

  const int fireInterval;
  const int aiInterval;
  int fireCount = 0;
  int aiCount = 0;
};

class Game3Buttle : public Actor {
 public:
  Game3Buttle(const std::string& image, int lifetime) : Actor(image), lifetime(lifetime) {}

  // One tick of flight, which may be its last.
  void age() { dead |= ++tickCount >= lifetime; }

  const int lifetime;
  int tickCount = 0;
  bool dead = false;
};

class Game3HeroButtle : public Game3Buttle {
 public:
  static std::unique_ptr<Game3HeroButtle> createtHeroButtle();
  Game3HeroButtle();
};

class Game3EnemyButtle : public Game3Buttle {
 public:
  static std::unique_ptr<Game3EnemyButtle> createtEnemyButtle(const Game3Enemy& shooter);
  explicit Game3EnemyButtle(const Game3Enemy& shooter);
};

}  // namespace sprout
