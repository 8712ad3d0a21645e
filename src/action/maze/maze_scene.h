// What the two mazes share: four held arrow buttons, the hero that they steer, walls, and how a walk ends.
#pragma once

#include "action/maze/maze_hero.h"
#include "frame/physics_scene.h"

namespace sprout {

class MazeScene : public PhysicsScene {
 protected:
  static constexpr int kWallGroup = 1;
  static constexpr int kHeroGroup = 3;
  static constexpr int kMonsterDepth = 2;  // enemies, their bullets and the puffs
  static constexpr BodyValues kMoving{.type = b2_dynamicBody, .fixedRotation = true, .bullet = true};

  struct ArrowPlaces {
    Vec2 left, right, up, down;
  };

  using PhysicsScene::PhysicsScene;

  void addArrows(const ArrowPlaces& places, float scale);
  // Gives a placed hero its body, and lets the arrows steer it.
  void setHero(MazeHero& placed, const Circle& body);
  // A static box of a group, with no picture.
  void addBlock(const Rect& area, int group, bool isSensor = false);
  void addPuff(Vec2 position, float scale);

  // Both do nothing once the attempt is decided.
  void catchHero();
  void letHeroEscape();

  MazeHero* hero = nullptr;

 private:
  struct Arrow {
    Heading heading;
    Sprite* button;
  };

  void onPlayTouchBegan(const Touch& touch) override;
  void onPlayTouchEnded(const Touch& touch) override;

  std::vector<Arrow> arrows;
  float controlScale = 1;
};

}  // namespace sprout
