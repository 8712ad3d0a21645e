// Lights: a tap switches a light and its four neighbours, and the level is won when none is off.
#pragma once

#include <map>

#include "boards/lights/lights_rules.h"
#include "frame/board_scene.h"

namespace sprout {

class GameSence31 : public BoardScene {
 public:
  static ScenePtr createScene(int id) { return makeScene<GameSence31>(id); }
  // Its level select.
  static LevelSelectValues levelSelect();
  explicit GameSence31(int id);

 private:
  bool build() override;
  void initGateInfo(int id);
  void addLight();

  void onTouchBegan(const Touch& touch) override;
  void onBoardTouch(Vec2 point) override;
  void switchAround(int cell);
  // The light's picture turns to what the board says, frame by frame.
  void changeLight(int cell);
  bool isGameFinish() const override { return board.isSolved(); }

  lights::Board board;
  std::map<int, Sprite*> lightMap;
  Sprite* retryButton = nullptr;
};

}  // namespace sprout
