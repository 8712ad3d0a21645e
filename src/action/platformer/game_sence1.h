// The platformer: walk, jump and shoot up a column three screens high, to the flag at the top.
// game_sence1.cpp builds the level; game_sence1_play.cpp holds the controls and the rules.
#pragma once

#include "action/platformer/game1_actors.h"
#include "frame/physics_scene.h"

namespace sprout {

class GameSence1 : public PhysicsScene {
 public:
  static ScenePtr createScene(int id);
  // Its level select.
  static LevelSelectValues levelSelect();
  explicit GameSence1(int id);

 private:
  enum Group {
    kEnemy = -2,  // negative, so that enemies walk through each other
    kBorder = 0,
    kBreakable = 1,
    kHero = 3,
    kEnemyBullet = 5,
    kExit = 6,
    kHeroBullet = 7,
    kPlatform = 8,
    kSolid = 9,
  };

  static constexpr float kTile = 30;
  static constexpr float kDensity = 0.5f;
  static constexpr float kControlScale = 0.9f;
  static constexpr int kEnemyDepth = 2;  // also of bullets and effects
  static constexpr int kHeroDepth = 3;

  static BodyValues upright(b2BodyType type) { return {.type = type, .fixedRotation = true, .bullet = true}; }
  static FixtureValues slippery(Group group) { return {.group = group, .density = kDensity, .friction = 0}; }

  bool build() override;
  void addHud();
  void initPhysics();
  bool loadLevel();
  void addRoad(int gid, const Rect& cell);
  void addBlackRoad(const Rect& cell);
  void addBlock(const std::string& image, const Rect& cell, Group group);
  void addExit(Vec2 corner);
  void addHero(Vec2 corner);
  void addEnemy(int gid, Vec2 corner);
  void addMoveRoad(Vec2 corner, const std::string& name, int turnTicks);

  void onPlayTouchBegan(const Touch& touch) override;
  void onPlayTouchEnded(const Touch& touch) override;
  void heroFire();
  void enemyFire(Game1Enemy& enemy);

  void onPlayStep() override;
  void afterStep() override;
  void updateHeroBullet();
  void updateEnemies();
  void updateEnemyBullets();
  void burst(const Actor& actor, const std::string& prefix, int frames, float scale, double frameTime);

  void onPlayContact(const Contact& contact) override;
  void onContact(const Contact& contact) override;
  void onHeroBulletMeets(const Contact::Side& other);
  bool isStruckFromBelow(const Contact& contact) const;

  Game1Hero* hero = nullptr;
  Actor* heroBullet = nullptr;  // one at a time
  bool removeHeroBullet = false;
  std::vector<Actor*> blocksToBreak;
  std::vector<Game1Enemy*> enemies;
  std::vector<Game1EnemyButtle*> enemyBullets;
  std::vector<Game1MoveRoad*> platforms;
  Sprite* leftButton = nullptr;
  Sprite* rightButton = nullptr;
  Sprite* jumpButton = nullptr;
  Sprite* fireButton = nullptr;
};

}  // namespace sprout
