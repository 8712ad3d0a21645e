// The one-screen maze (game 12): walk past the garden's creatures and out over the left, right or bottom
// edge.
#pragma once

#include "action/maze/maze_scene.h"
#include "action/one_screen_maze/actors.h"

namespace sprout {

class GameSence12 : public MazeScene {
 public:
  explicit GameSence12(int id);
  static ScenePtr createScene(int id);
  // Its level select.
  static LevelSelectValues levelSelect();

 private:
  bool build() override;
  // The level from its map. False if the map cannot be used.
  bool initData();
  void addRoad(int gid, const Rect& cell);
  void addEnemy(int gid, Vec2 corner);
  void addExit(Vec2 corner);
  void addHero(Vec2 corner);

  void onPlayStep() override;
  void afterStep() override;
  void onPlayContact(const Contact& contact) override;
  void onContact(const Contact& contact) override;
  void enemyFire(const Game12Enemy& enemy);

  Node& walls = world.add<Node>();
  std::vector<Game12Enemy*> enemies;
  std::vector<Game12EnemyButtle*> bullets;
};

}  // namespace sprout
