// Toy tanks (game 3): drive up a tall map and knock out every enemy. Money buys lives, and lives beyond
// five go on to the next level. game_sence3.cpp builds the level and takes the touches; battle.cpp plays it.
#pragma once

#include "action/toy_tanks/joystick.h"
#include "action/toy_tanks/tanks.h"
#include "frame/physics_scene.h"

namespace sprout {

class GameSence3 : public PhysicsScene {
 public:
  static constexpr const char* kLivesKey = "game3_lifeNum";

  static ScenePtr createScene(int id);
  // Its level select.
  static LevelSelectValues levelSelect();
  explicit GameSence3(int id);

 private:
  enum Group { kBorder = 0, kWall = 1, kEnemy = 2, kHero = 3, kHeroBullet = 5, kEnemyBullet = 6 };
  static constexpr float kPixelsPerMetre = 80;
  static constexpr int kActorDepth = 2;

  // ---- The level and its controls ----

  bool build() override;
  void addHud();
  void initPhysics();
  bool loadLevel();
  void addRoad(const Rect& cell);
  void addEnemy(int gid, Vec2 corner);
  void addHero(Vec2 corner);
  template <class Tank>
  Tank& addTank(std::unique_ptr<Tank> tank, Vec2 corner, b2BodyType type, Group group, float density);

  void onPlayTouchBegan(const Touch& touch) override;
  void onPlayTouchMoved(const Touch& touch) override;
  void onPlayTouchEnded(const Touch& touch) override;
  void showResult(bool won) override;

  void updateEnemyNumLabel(int number) { enemyNumLabel->setText(std::to_string(number)); }
  void updateLifeLabel(int number) { lifeLabel->setText(std::to_string(number)); }
  void updateMoneyLabel(int number) { moneyLabel->setText(std::to_string(number)); }

  // ---- The battle ----

  void onPlayStep() override;
  void afterStep() override;
  void endHeroShot();
  void updateEnemies();
  // The number that it removed.
  int removeDeadEnemies();
  void removeEnemy(Game3Enemy& enemy);
  void onPlayContact(const Contact& contact) override;
  void onContact(const Contact& contact) override;
  void loseLife();

  void heroFire();
  void enemyFire(const Game3Enemy& enemy);
  template <class Bullet>
  Bullet& launch(std::unique_ptr<Bullet> bullet, const Game3Tank& shooter, Heading heading, Size metres,
                 Group group);

  // Decodes every explosion's frames now, so that the first one in play does not hold up its frame.
  void keepBurstPictures();
  void addMoney(int amount);
  void buyLife();
  void playAddPointAnimam(Vec2 position, int amount);

  int lives;
  int extraLives = 0;  // bought in this play
  int money = 0;

  Game3Hero* hero = nullptr;
  Game3HeroButtle* heroBullet = nullptr;  // there is one at a time
  std::vector<Game3Enemy*> enemies;
  std::vector<Game3EnemyButtle*> enemyBullets;

  Label* enemyNumLabel = nullptr;
  Label* lifeLabel = nullptr;
  Label* moneyLabel = nullptr;
  Sprite* fireButton = nullptr;
  Game3Joystick* joystick = nullptr;
  std::vector<TexturePtr> burstPictures;
};

}  // namespace sprout
