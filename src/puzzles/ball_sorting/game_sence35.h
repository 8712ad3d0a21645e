// Ball sorting: balls bounce about a box for ever. Slide the gaps in the bars until each ball is in an area
// of its own colour.
#pragma once

#include "frame/physics_scene.h"
#include "puzzles/ball_sorting/sorting_rules.h"

namespace sprout {

class GameSence35 : public PhysicsScene {
 public:
  struct MoveWall {
    Actor* actor;
    ball_sorting::BarType type;
  };

  static ScenePtr createScene(int id) { return makeScene<GameSence35>(id); }
  // Its level select.
  static LevelSelectValues levelSelect();
  explicit GameSence35(int id);

  const std::vector<Actor*>& balls() const { return ballSprites; }
  const std::vector<Sprite*>& areas() const { return areaSprites; }
  const std::vector<MoveWall>& bars() const { return moveWalls; }

 private:
  bool build() override;
  void initGateInfo(int level);
  void makeWallSence(int layout);
  void addColorBg(const ball_sorting::Area& area);
  void addWall(const ball_sorting::Wall& wall);
  void addMoveWall(const ball_sorting::Bar& bar);
  Actor& addSolid(const std::string& image, Vec2 position, Size size);
  void addBall(const ball_sorting::Ball& ball);

  void onPlayTouchMoved(const Touch& touch) override;
  void onPlayStep() override;
  void onSecond() override;

  ball_sorting::Sorting sorting;
  int tickCount = 0;
  // The balls pass the gaps by themselves, so a level counts as sorted only once the child has played.
  bool hasMovedABar = false;
  std::vector<Actor*> ballSprites;
  std::vector<Sprite*> areaSprites;
  std::vector<MoveWall> moveWalls;
};

}  // namespace sprout
