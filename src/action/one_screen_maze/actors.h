// The hero of the one-screen maze, the garden's creatures, and their bullets.
#pragma once

#include "action/maze/maze_hero.h"

namespace sprout {

class Game12Hero : public MazeHero {
 public:
  static constexpr Size kFrameSize{34, 34};

  Game12Hero();
  static std::unique_ptr<Game12Hero> createtHero();

 private:
  std::vector<Frame> walkFrames(Heading heading) const override;
};

class Game12Enemy : public Actor {
 public:
  enum class Kind { Standing = 1, Shooting, WalkingSideways, WalkingUpAndDown };

  static constexpr float bulletSpeed = 6;

  Game12Enemy(Kind kind, Heading direction);
  static std::unique_ptr<Game12Enemy> createtEnemy(Kind kind, Heading direction);

  void runAnim(Heading heading);
  // These two are for each physics tick.
  void walk();
  bool isTimeToFire();
  void onWall();
  void turnBack();

  const Kind kind;
  const bool walking;
  const bool shooting;
  Heading direction;

 private:
  static constexpr int fireInterval = 180;

  int fireTicks = 0;
  int moveTicks = 0;
};

class Game12EnemyButtle : public Actor {
 public:
  explicit Game12EnemyButtle(Game12Enemy::Kind kind);
  static std::unique_ptr<Game12EnemyButtle> createtEnemyButtle(Game12Enemy::Kind kind);

  const Game12Enemy::Kind kind;  // of its shooter
};

}  // namespace sprout
