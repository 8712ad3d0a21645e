// Colour rows: rows of one colour slide down, each with a gap. Shooting that colour into the gap clears the
// lowest row. The child wins by holding out until the time is up.
#pragma once

#include <array>
#include <deque>

#include "frame/game_scene.h"

namespace sprout {

class GameSence22 : public GameScene {
 public:
  static constexpr int kColumns = 4;
  static constexpr int kColours = 4;

  static ScenePtr createScene(int id);
  // Its level select.
  static LevelSelectValues levelSelect();
  explicit GameSence22(int id);

 private:
  // A block's tag, and a fire button's, is its colour, from 1.
  using Row = std::array<Sprite*, kColumns>;

  bool build() override;
  void onTouchBegan(const Touch& touch) override;
  void onPlayTouchBegan(const Touch& touch) override;
  GameState onTimeUp() override;

  void addColorButton();
  void addFireButton();
  void initGateInfo(int level);
  void update4Physics();
  void addOneRowBlock();
  void stopBlocks();
  void changeColor(int column);
  bool isFireRight(int column, int colour);
  void showFireAnim(int column, float y, bool hit);
  void delLastRow();

  Sprite* tipSprite = nullptr;
  Row colorBalls{};
  Row fireButtons{};
  std::deque<Row> blocks;  // the lowest row first
  float rowSpeed = 0;      // pixels a second
};

}  // namespace sprout
