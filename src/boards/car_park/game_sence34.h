// Car park: cars slide along their own length until something stops them, and the level is won when the
// hero's car is dragged to the exit.
#pragma once

#include <map>

#include "boards/car_park/car_park_rules.h"
#include "frame/drag.h"
#include "frame/physics_scene.h"

namespace sprout {

class GameSence34 : public PhysicsScene {
 public:
  static ScenePtr createScene(int id) { return makeScene<GameSence34>(id); }
  // Its level select.
  static LevelSelectValues levelSelect();
  explicit GameSence34(int id);

 private:
  bool build() override;
  void initPhysics();
  void initGateInfo(int id);
  void initAllPointMap();
  void addExit();
  void addHero(Vec2 position);
  // The car of that number in the park. Its sprite's tag is the number.
  b2Body& addCar(int number, Vec2 position);

  void onTouchBegan(const Touch& touch) override;
  void onPlayTouchBegan(const Touch& touch) override;
  void onPlayTouchMoved(const Touch& touch) override;
  void onPlayTouchEnded(const Touch& touch) override;
  void onPlayTouchCancelled(const Touch& touch) override { onPlayTouchEnded(touch); }
  void onPlayContact(const Contact& contact) override;
  // Null where there is none.
  b2Body* carAt(Vec2 point);

  car_park::Park park;
  Drag drag{physics};
  Vec2 touchBeginPoint;
  car_park::Axis moveDirection = car_park::Axis::Across;
  b2Body* exitBody = nullptr;
  b2Body* heroBody = nullptr;
  std::map<int, Vec2> allPointMap;
};

}  // namespace sprout
