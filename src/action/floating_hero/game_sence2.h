// The floating hero: each tap is one push. Gather the stars, keep off what is prickly, and fly home.
#pragma once

#include <set>

#include "action/floating_hero/game2_actors.h"
#include "frame/physics_scene.h"

namespace sprout {

class GameSence2 : public PhysicsScene {
 public:
  static constexpr float kTile = 25;
  static constexpr int kFirstHarmlessGid = 5;

  static ScenePtr createScene(int id);
  // Its level select.
  static LevelSelectValues levelSelect();
  explicit GameSence2(int id);

 private:
  struct Arrow {
    Sprite* button;
    void (Game2Hero::*push)();
  };
  using Cell = std::pair<int, int>;  // column and row, from the bottom left

  static Cell cellAt(Vec2 point);

  bool build() override;
  void addHud();
  bool loadLevel();
  void addRoad(int gid, const Rect& cell);
  void addHero(Vec2 corner);
  void addStar(Vec2 corner);
  void addEnemy(int gid, Vec2 corner);
  void addHome(Vec2 corner);

  void onPlayTouchBegan(const Touch& touch) override;
  bool isPhysicsPaused() const override { return goingHome; }
  void onPlayStep() override;
  void afterStep() override;
  void onPlayContact(const Contact& contact) override;
  void onContact(const Contact& contact) override;
  void PreSolve(b2Contact* raw, const b2Manifold* oldManifold) override;
  void takeStar(Actor& star);
  void updateStarLabel(int count);
  void onSecond() override;
  void storeWin() override;

  void runGoHomeAnim();
  void runGoHomeAnimCallBack();
  void runGoHomeAnimCallBack2(Sprite& puff);

  Game2Hero* hero = nullptr;
  Sprite* home = nullptr;
  std::vector<Actor*> stars;  // those not counted yet
  std::set<Cell> roadCells;
  std::vector<Arrow> arrows;
  Label* starLabel = nullptr;
  int starCount = 0;
  bool goingHome = false;
};

}  // namespace sprout
