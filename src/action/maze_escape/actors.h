// The hero of the maze escape, and the creatures that patrol the forest.
#pragma once

#include "action/maze/maze_hero.h"

namespace sprout {

class Game11Hero : public MazeHero {
 public:
  Game11Hero();
  static std::unique_ptr<Game11Hero> createtHero();

  void walk() override;

 private:
  // Going straight at a speed between these needs no new velocity.
  static constexpr float speedLow = 2.1f;
  static constexpr float speedHigh = 2.3f;

  std::vector<Frame> walkFrames(Heading heading) const override;
};

class Game11Enemy : public Actor {
 public:
  struct Values {
    float speed;
    Size picture;
    float scale;
    float bodyShare;  // of the picture
    int frames;
  };

  static constexpr int kKinds = 7;

  // The kind is from 1 to `kKinds`.
  Game11Enemy(int kind, Heading direction);
  static std::unique_ptr<Game11Enemy> createtEnemy(int kind, Heading direction);

  void runAnim();
  // Neither moves a creature that stands.
  void turnTo(Heading heading);
  void turnBack() { turnTo(opposite(direction)); }

  const int kind;
  const Values& values;
  const bool moving;
  Heading direction;
};

}  // namespace sprout
