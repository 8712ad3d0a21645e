// Car park: cars slide along their own length until something stops them, and the level is won when the
// hero's car is dragged to the exit.
#pragma once

#include <map>

#include "frame/drag.h"
#include "frame/physics_scene.h"

namespace sprout {

class GameSence34 : public PhysicsScene {
 public:
  // The tag of a car's sprite.
  enum Direction { kHorizontal = 0, kVertical = 1 };

  static ScenePtr createScene(int id) { return makeScene<GameSence34>(id); }
  explicit GameSence34(int id);

 private:
  bool build() override;
  void initPhysics();
  void initGateInfo(int id);
  void initAllPointMap();
  void addExit();
  void addHero(Vec2 position);
  b2Body& addCar(int carType, Vec2 position);

  void onTouchBegan(const Touch& touch) override;
  void onPlayTouchBegan(const Touch& touch) override;
  void onPlayTouchMoved(const Touch& touch) override;
  void onPlayTouchEnded(const Touch& touch) override;
  void onPlayTouchCancelled(const Touch& touch) override { onPlayTouchEnded(touch); }
  void onContact(const Contact& contact) override;
  // Null where there is none.
  b2Body* carAt(Vec2 point);

  Drag drag{physics};
  Vec2 touchBeginPoint;
  int moveDirection = kHorizontal;
  b2Body* exitBody = nullptr;
  b2Body* heroBody = nullptr;
  std::map<int, Vec2> allPointMap;
};

}  // namespace sprout
