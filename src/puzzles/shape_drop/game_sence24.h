// Shape drop: turn each shape and set it down on the bases. None may fall off, and at the end none may lie
// across the target line.
#pragma once

#include <array>
#include <set>

#include "puzzles/shape_placing/shape_placing_scene.h"

namespace sprout {

class GameSence24 : public ShapePlacingScene {
 public:
  static ScenePtr createScene(int id) { return makeScene<GameSence24>(id); }
  // Its level select.
  static LevelSelectValues levelSelect();
  explicit GameSence24(int id);

 private:
  bool build() override;
  void addControls();
  void blinkAndRemoveSelf(const std::string& name, Vec2 position, float scale, double seconds, int blinks);
  void initPhysics();
  void addRoad(const Rect& cell);
  void addHero(int gid, const Rect& cell);
  void addTarget(const Rect& cell);

  void onShapeShown() override;
  void updatePerpMap();
  void onPlayTouchBegan(const Touch& touch) override;

  void onPlayContact(const Contact& contact) override;
  void PreSolve(b2Contact* contact, const b2Manifold*) override;

  void onLastShapeReleased() override;
  void runDjs();
  void runDjsCallback();
  bool isHeroContactTarget() const;

  std::vector<const Actor*> heroes;
  std::set<std::pair<int, int>> baseCells;  // column, and row from the bottom
  std::array<Sprite*, 5> previewMap{};      // the next shape first
  Sprite* turnButton = nullptr;
  Sprite* targetLine = nullptr;
};

}  // namespace sprout
