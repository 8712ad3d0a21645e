// The question quiz: four balloons rise with an answer each, and the one below the bird is the answer given.
#pragma once

#include <map>

#include "common/result_panel.h"
#include "common/screen.h"

namespace sprout {

class GameSence56 : public Screen {
 public:
  static ScenePtr createScene(int level);
  // Its level select.
  static LevelSelectValues levelSelect();
  explicit GameSence56(int level);

  const int id;  // the level

 private:
  enum class State { Hint, Rising, Answered };
  enum class Direction { Left = 0, Right = 1 };

  void init() override;
  void keyback() override;
  void onTouchBegan(const Touch& touch) override;
  void touchHint(Vec2 point);
  void touchControls(Vec2 point);
  void touchResult(Vec2 point);

  void startGame();
  void addQuestion();
  void addBirdAndArrows();
  void addAnswerBgAndLabel();
  void ballonMoveUp();
  void birdMove(Direction direction);

  static bool isNear(Vec2 a, Vec2 b);
  void checkBalloons();
  void choose(int column);
  void stopMove4Ballon();
  void ballonOneHidden(int column);
  void boon(Vec2 point);
  void showBoardAndMove(int column);
  void showBoardAndMoveCallback(int column);
  bool isAnswerRight(int column) const;
  void showResult(bool right);

  // ("ask") gives the text of "game56_ask_<level>".
  std::string levelText(const std::string& name) const;

  const Game& game;
  State state = State::Hint;
  int birdColumn = 2;

  std::map<int, Sprite*> balloons;  // by column, from 1
  std::map<int, Label*> answerLabels;
  Sprite* hint = nullptr;
  Sprite* backButton = nullptr;
  Sprite* bird = nullptr;
  Sprite* leftArrow = nullptr;
  Sprite* rightArrow = nullptr;
  ResultPanel* result = nullptr;
};

}  // namespace sprout
