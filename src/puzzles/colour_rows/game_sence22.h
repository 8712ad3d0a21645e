// Colour rows: rows of one colour slide down, each with a gap. Shooting that colour into the gap clears the
// lowest row. The child wins by holding out until the time is up.
#pragma once

#include <array>
#include <deque>

#include "frame/game_scene.h"
#include "puzzles/colour_rows/colour_rows_rules.h"

namespace sprout {

class GameSence22 : public GameScene {
 public:
  static constexpr int kColumns = colour_rows::kColumns;
  static constexpr int kColours = colour_rows::kColours;

  static ScenePtr createScene(int id);
  // Its level select.
  static LevelSelectValues levelSelect();
  explicit GameSence22(int id);

  // Each frame, once the row tick has run, the rows come down and their blocks with them.
  void advance(Duration frame) override;

 private:
  // The pictures of a row, or of the balls or the fire buttons, by column. The gap of a row is a hidden
  // block of its colour, which a hit shows.
  using Blocks = std::array<Sprite*, kColumns>;

  bool build() override;
  void onTouchWhileWaiting(const Touch& touch) override;
  void onPlayTouchBegan(const Touch& touch) override;
  GameState onTimeUp() override;

  void addColorButton();
  void addFireButton();
  void update4Physics();
  void addOneRowBlock();
  void placeRow(const Blocks& row, float height);
  void stopBlocks();
  void changeColor(int column);
  bool isFireRight(int column);
  void showFireAnim(int column, float y, bool hit);
  void delLastRow();

  colour_rows::Rows rows;
  Sprite* tipSprite = nullptr;
  Blocks colorBalls{};
  Blocks fireButtons{};
  std::deque<Blocks> blocks;  // of each row of the rules, in their order
};

}  // namespace sprout
