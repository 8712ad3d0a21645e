// Lights: a tap switches a light and its four neighbours, and the level is won when none is off.
#pragma once

#include <map>

#include "boards/board_scene.h"
#include "boards/lights/lights_levels.h"

namespace sprout {

class GameSence31 : public BoardScene {
 public:
  // The tag of a light's sprite. It changes at once; the picture follows.
  enum LightState { kHidden = 0, kOn = 1, kOff = 2 };

  static ScenePtr createScene(int id) { return makeScene<GameSence31>(id); }
  explicit GameSence31(int id);

 private:
  bool build() override;
  void initGateInfo(int id);
  void addLight();
  bool isHiddenLight(int cell) const;
  bool isOnLight(int cell) const;

  void onPlayTouchBegan(const Touch& touch) override;
  void onBoardTouch(Vec2 point) override;
  void switchAround(int cell);
  void changeLight(int cell);
  bool isGameFinish() const override;

  int getUpLightPosition(int cell) const { return level.grid.above(cell); }
  int getDownLightPosition(int cell) const { return level.grid.below(cell); }
  int getLeftLightPosition(int cell) const { return level.grid.leftOf(cell); }
  int getRightLightPosition(int cell) const { return level.grid.rightOf(cell); }

  LightsLevel level;
  std::map<int, Sprite*> lightMap;
  Sprite* retryButton = nullptr;
};

}  // namespace sprout
