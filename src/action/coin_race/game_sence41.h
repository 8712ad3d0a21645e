// The coin race (game 41): four cars gather coins for three minutes, and the child wins unless another car
// has more points. game_sence41.cpp holds the display, the controls and the clock; track.cpp the race itself.
#pragma once

#include <array>

#include "action/coin_race/cars.h"
#include "frame/physics_scene.h"

namespace sprout {

class GameSence41 : public PhysicsScene {
 public:
  static ScenePtr createScene(int id);
  // Its level select.
  static LevelSelectValues levelSelect();
  explicit GameSence41(int id);

 private:
  enum Group { kBorder = 0, kRoad = 1, kHero = 2, kEnemy = 3, kItem = 4 };
  enum class Swipe { Up = 1, Down = 2 };
  using Gear = Game41Hero::Gear;
  static constexpr int kCars = 4;
  static constexpr int kHeroCarNo = 1;
  static constexpr float controlScale = 0.8f;

  // ---- Display, controls and clock ----

  bool build() override;
  void addHud();
  void addControls();
  void runStartDaoJiShi();
  void runStartDaoJiShiCallback() { startPlay(); }
  void blinkAndRemoveSelf(const std::string& name, Vec2 position, float scale, double seconds, int blinks);
  void updatePlayerLabel(int car, int value);

  void onSecond() override;
  GameState onTimeUp() override;

  void onPlayTouchBegan(const Touch& touch) override;
  void onPlayTouchEnded(const Touch& touch) override;
  void steerWith(Sprite& button, Game41Hero::Steering steering);
  void dangChange(Swipe direction);
  void shiftTo(Gear gear, const std::string& sound);

  // ---- The track and the race ----

  void initPhysics();
  bool loadTrack();
  void addRoad(const Rect& cell);
  void addHero(Vec2 position);
  void addEnemy(int gid, Vec2 position);
  void addEat(Game41Eat::Kind kind);
  void heroBlink(double seconds, int blinks);
  void heroBlinkCallback() { hero->setVisible(true); }

  void onPlayStep() override;
  void afterStep() override;
  void restockItems();
  void onPlayContact(const Contact& contact) override;
  void onContact(const Contact& contact) override;
  void take(Game41Eat& item, const Game41Enemy* rival);
  void crash();

  std::array<int, kCars> scores{};  // the child's first
  std::array<Label*, kCars> scoreLabels{};

  Sprite* leftButton = nullptr;
  Sprite* rightButton = nullptr;
  Sprite* stopButton = nullptr;
  Sprite* gearIndicator = nullptr;
  Sprite* gearSlider = nullptr;
  float gearTouchStartY = 0;  // on the canvas, so that a moving camera is no swipe

  Game41Hero* hero = nullptr;
  std::vector<Game41Enemy*> enemies;
  std::vector<Game41Eat*> items;  // oldest first
  std::vector<Vec2> spawnPoints;
};

}  // namespace sprout
