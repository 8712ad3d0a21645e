// Stacking: pile the blocks onto the platforms, so that none touches the floor.
#pragma once

#include "puzzles/shape_placing/shape_placing_scene.h"
#include "puzzles/stacking/stacking_levels.h"

namespace sprout {

class GameSence13 : public ShapePlacingScene {
 public:
  static ScenePtr createScene(int id) { return makeScene<GameSence13>(id); }
  // Its level select.
  static LevelSelectValues levelSelect();
  explicit GameSence13(int id);

 private:
  bool build() override;
  void initPhysics();
  void addFloorBody();
  void initGateInfo(int level);
  Actor& addStaticBody(stacking::Block block, Vec2 position);

  void onPlayTouchBegan(const Touch& touch) override;
  void onPlayContact(const Contact& contact) override;
  void onSecond() override;

  void onLastShapeReleased() override;
  void runGameWinDjs();
  void runGameWinDjsCallback();

  b2Body* floorBody = nullptr;
  bool clockRunning = true;
};

}  // namespace sprout
