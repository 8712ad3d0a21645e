// Eat and grow (game 4): a small fish follows the finger, eats what is no larger than itself, and grows.
#pragma once

#include "action/eat_and_grow/actors.h"
#include "frame/physics_scene.h"

namespace sprout {

class GameSence4 : public PhysicsScene {
 public:
  explicit GameSence4(int id);
  static ScenePtr createScene(int id);

 private:
  bool build() override;
  // The world was made with the scene: this walls it in.
  void initPhysics();
  void addHero(Vec2 corner);
  void addEnemy(int gid, Vec2 corner);
  void addEat();

  void onPlayTouchBegan(const Touch& touch) override { hero->moveToPoint(toWorld(touch.location)); }
  void onPlayTouchMoved(const Touch& touch) override { hero->moveToPoint(toWorld(touch.location)); }
  void onPlayTouchEnded(const Touch&) override { hero->stopMove(); }
  void onPlayTouchCancelled(const Touch&) override { hero->stopMove(); }

  void onSecond() override;
  void afterStep() override;
  void onPlayContact(const Contact& contact) override;

  void updateEnemy(Game4Enemy& enemy);
  void meet(Game4Enemy& enemy);
  void swallow(Game4Enemy& enemy);
  void take(Game4Eat& item);
  void heroUpdate();
  void updateTop(int level);

  void runHeroDieAnim(Vec2 point);
  void runEnemyDieAnim(Vec2 point, int kind);
  void heroBlink(double seconds, int blinks);
  void heroBlinkAndWudi(double seconds, int blinks);
  void showAboveHero(const std::string& image, float scale);

  Game4Hero* hero = nullptr;
  std::vector<Game4Enemy*> enemies;
  std::vector<Game4Eat*> items;
  Sprite* topBar = nullptr;
  int targetPoints = 0;
  int elapsedSeconds = 0;
};

}  // namespace sprout
