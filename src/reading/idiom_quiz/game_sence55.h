// The idiom quiz: pick four characters that spell an idiom, and clear the board before the time is up.
#pragma once

#include <map>
#include <optional>

#include "common/screen.h"
#include "reading/idiom_quiz/idiom_board.h"

namespace sprout {

class GameSence55 : public Screen {
 public:
  static ScenePtr createScene(int level);
  // Its level select.
  static LevelSelectValues levelSelect();
  explicit GameSence55(int level);

  const int id;  // the level

 private:
  enum class State { Playing, Lost, Won };

  void init() override;
  void keyback() override;
  void onTouchBegan(const Touch& touch) override;

  // ---- The clock and the end ----
  void runProgess();
  void runProgessCallback();
  void onClockTick();
  void win();
  void showResult(bool won);
  bool isOver() const { return state != State::Playing; }

  // ---- The cells ----
  void initData();
  void addSelectFontBg(int count);
  void addSelectFonts();
  void changeFontBgToUnSelectState(int position);
  void changeFontBgToSelectState(int position, int slot);
  void selectFontAnim();
  void resetSelectData();
  void clearPickedCells();

  // ---- A round ----
  void touchCell(int position);
  void judge();
  void addRoundMsg(bool right);
  void addRoundMsgCallBack(Sprite& message, bool right);

  // ---- Help and points ----
  void touchHelpButton();
  static void buttonScale(Sprite& button);
  void showHelp();
  void closeHelp();
  void changePoints(int change, Vec2 from);
  void updatePointLabel(int value);
  void playPointAnimam(Vec2 from, Vec2 to, bool add, int amount);
  static void playPointAnimamCallBack();

  const Game& game;
  const bool isNewLevel;            // only a level that was not won before earns and costs points
  std::optional<IdiomBoard> board;  // made in set-up, once the random numbers are seeded
  State state = State::Playing;
  bool isJudging = false;
  int points;
  int secondsLeft;
  int ticksAfterEnd = 0;

  std::map<int, Sprite*> cellBackgrounds;  // by position
  std::map<int, Label*> cellLabels;
  Sprite* backButton = nullptr;
  Sprite* helpButton = nullptr;
  Sprite* helpPicture = nullptr;  // while a help shows
  Label* helpLabel = nullptr;
  Label* pointsLabel = nullptr;
  ProgressTimer* timeBar = nullptr;
};

}  // namespace sprout
