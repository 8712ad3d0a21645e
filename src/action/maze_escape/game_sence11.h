// The maze escape (game 11): climb a forest maze five screens high, past its patrols, to the hut at its end.
#pragma once

#include "action/maze/maze_scene.h"
#include "action/maze_escape/actors.h"

namespace sprout {

class GameSence11 : public MazeScene {
 public:
  explicit GameSence11(int id);
  static ScenePtr createScene(int id);
  // Its level select.
  static LevelSelectValues levelSelect();

 private:
  bool build() override;
  void addHud();
  void addRoad(const Rect& cell) { addBlock(cell, kWallGroup); }
  void addHero(Vec2 corner);
  void addExit(const Rect& cell);
  void addTurn(int gid, const Rect& cell);
  void addEnemy(Vec2 corner, int kind, int dir);

  void onPlayStep() override;
  void afterStep() override;
  void onPlayContact(const Contact& contact) override;
  void onContact(const Contact& contact) override;
};

}  // namespace sprout
