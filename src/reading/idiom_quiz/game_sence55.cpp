/*
 * Runs one timed level on an IdiomBoard, which holds the rules while this screen holds the
 * pictures, points and clock. A tap on a cell fills a slot; the fourth pick starts the judging,
 * and the end of the message animation clears or resets the cells, empties the slots and checks
 * for the win. The positions of the picks must be noted before a step that reads them, and emptied
 * only after the last one. The end of the time bar loses the level, while a one-second schedule
 * drives the warning sound and the departure.
 */
#include "reading/idiom_quiz/game_sence55.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/level_select_values.h"

namespace sprout {
namespace {

constexpr int kGameNumber = 55;
constexpr int kTimeLimit = 180;  // seconds
constexpr int kTickingSeconds = 10;
constexpr int kTicksBeforeLeaving = 3;

constexpr char kPointsKey[] = "point_game55";
constexpr int kFirstPoints = 100;
constexpr int kMostStoredPoints = 99'999;  // far more than play can earn; keeps a damaged value harmless
constexpr int kIdiomReward = 10;
constexpr int kHelpPrice = 30;

constexpr char kFreeCellImage[] = "game55_select_font_bg.png";
constexpr int kBoardColumns = 6;
constexpr float kHelpButtonScale = 0.4f;
constexpr Vec2 kTimeBarPlace = percent(50, 85);
constexpr Vec2 kMessagePlace = percent(50, 40);
constexpr int kPointsDepth = 1;
constexpr int kResultDepth = 3;

// Rows count from the bottom.
Vec2 cellPlace(int position) {
  // Position 8 is column 1, row 1, so it lies at 26 percent across and 20 percent up.
  const int column = (position - 1) % kBoardColumns, row = (position - 1) / kBoardColumns;
  return percent(10 + 16 * column, 10 + 10 * row);
}

}  // namespace

ScenePtr GameSence55::createScene(int level) {
  return makeScene<GameSence55>(level);
}

// isNewLevel is settled here once, so storing the win later does not alter it. It reads `game`,
// which the class therefore declares before it.
GameSence55::GameSence55(int level)
    : id(level),
      game(gameNumbered(kGameNumber)),
      isNewLevel(level > game.finishedLevel()),
      points(std::clamp(settings().get(kPointsKey, kFirstPoints), 0, kMostStoredPoints)),
      secondsLeft(kTimeLimit) {}

void GameSence55::init() {
  startMusic("bgmusic_game55.mp3", std::nullopt);
  addBackground(*this, "game55_gamebg.png");
  addSprite(*this, "game55_kuang_top.png", percent(50, 80));
  scaleBigToSmallRepeat(addSprite(*this, "game55_clock.png", percent(50, 95)));
  addSprite(*this, "game55_progessbg.png", kTimeBarPlace, {.scale = {0.75, 0.86}});
  addLabel(*this, std::to_string(id), {.size = 25}, percent(24, 76));
  pointsLabel = &addLabel(*this, std::to_string(points), {.size = 25}, percent(62, 76));
  helpButton = &addSprite(*this, "game55_button_help.png", percent(87, 76), {.scale = kHelpButtonScale});
  runProgess();
  initData();
  backButton = &addSprite(*this, "btn_fallback.png", percent(6, 69), {.scale = 0.7});
  schedule(1, [this] { onClockTick(); });
}

void GameSence55::keyback() {
  goTo(routes::firstScreen(game, game.pageOf(id)), Transition::FadeDown);
}

// The order decides what a tap means. Back and an open help picture respond even after the end;
// the cells respond only during play, and are refused with a sound while a round is judged or a
// help shows.
void GameSence55::onTouchBegan(const Touch& touch) {
  const Vec2 point = touch.location;
  if (isHit(backButton, point)) return keyback();
  if (isHit(helpButton, point)) return touchHelpButton();
  if (isHit(helpPicture, point)) return closeHelp();
  if (isOver()) return;
  if (isJudging || helpPicture) return playRefusalSound();
  // Cleared cells stay in the map and are only hidden, so the visibility test is what keeps them
  // from being picked again.
  for (const auto& [position, background] : cellBackgrounds) {
    if (background->isVisible() && background->contains(point)) return touchCell(position);
  }
}

// ---- The clock and the end ----

void GameSence55::runProgess() {
  timeBar = &place(*this, std::make_unique<ProgressTimer>("game55_progess.png"), kTimeBarPlace,
                   {.scale = {0.75, 0.85}});
  timeBar->setMidpoint({1, 0});
  timeBar->runAction(sequence({progressTo(kTimeLimit, 100), call([this] { runProgessCallback(); })}));
}

void GameSence55::runProgessCallback() {
  if (isOver()) return;
  state = State::Lost;
  playEffect("game55_game_fail.mp3");
  showResult(false);
}

void GameSence55::onClockTick() {
  if (!isOver()) {
    // The count drops before the test, so from 180 the sound first plays on the 171st tick, with 9
    // left.
    if (--secondsLeft < kTickingSeconds) playEffect("game55_ticking_clock.mp3");
  } else if (++ticksAfterEnd == kTicksBeforeLeaving) {
    // After a win at level 35 the page of level 36 opens; level 70, the last, stays at 70.
    const int levelToPlay = state == State::Won ? std::min(id + 1, game.count) : id;
    moveOnTo(routes::firstScreen(game, game.pageOf(levelToPlay)), Transition::FadeDown);
  }
}

// This screen writes the points to the settings only here, so a lost or abandoned level leaves the
// stored total as it was.
void GameSence55::win() {
  timeBar->stopAllActions();
  state = State::Won;
  if (isNewLevel) {
    game.storeWin(id);
    settings().set(kPointsKey, points);
  }
  playEffect("game55_game_success.mp3");
  showResult(true);
}

void GameSence55::showResult(bool won) {
  addSprite(*this, "resultbg.png", kCanvas.centre(), {.z = kResultDepth});
  const Action shrink = scaleBy(0.5, 0.1);
  addSprite(*this, won ? "game55_img_win.png" : "game55_img_lose.png", percent(50, 45), {.z = kResultDepth})
      .runAction(sequence({rotateBy(0.9, 360), shrink, reverse(shrink)}));
}

// ---- The cells ----

void GameSence55::initData() {
  // The board comes first because it gives the cell count, and the backgrounds come before the
  // labels, which take their positions from them.
  board.emplace(id);
  addSelectFontBg(board->cellCount());
  addSelectFonts();
}

void GameSence55::addSelectFontBg(int count) {
  for (int position = 1; position <= count; ++position) {
    cellBackgrounds[position] = &addSprite(*this, kFreeCellImage, cellPlace(position));
  }
}

void GameSence55::addSelectFonts() {
  for (const auto& [position, background] : cellBackgrounds) {
    cellLabels[position] =
        &addLabel(*this, board->cell(position).text, {.size = 32}, background->position() - Vec2(1, 1));
  }
}

void GameSence55::changeFontBgToUnSelectState(int position) {
  cellBackgrounds.at(position)->setImage(kFreeCellImage);
}

void GameSence55::changeFontBgToSelectState(int position, int slot) {
  cellBackgrounds.at(position)->setImage(numbered("game55_select_font_bg", slot));
}

// Needs four noted positions: the 0 of an empty slot is not in the map, and `at` would throw.
void GameSence55::selectFontAnim() {
  for (const int position : board->slotCells()) scaleBigToSmallRepeat(*cellLabels.at(position), 1.2f);
}

// This also serves the help, when fewer than four cells may be picked, so it skips position 0.
void GameSence55::resetSelectData() {
  for (const int position : board->slotCells()) {
    if (position == 0) continue;
    changeFontBgToUnSelectState(position);
    cellLabels.at(position)->stopAllActions();
    cellLabels.at(position)->setScale(1);
  }
}

void GameSence55::clearPickedCells() {
  board->takePicksOutOfPlay();
  for (const int position : board->slotCells()) {
    cellBackgrounds.at(position)->setVisible(false);
    cellLabels.at(position)->stopAllActions();
    cellLabels.at(position)->setVisible(false);
    runAnimOnce(*this, "eff4_", 7, cellPlace(position), 0.9, 0.15);
  }
}

// ---- A round ----

void GameSence55::touchCell(int position) {
  playButtonSound();
  const int key = board->cell(position).key;
  // A second tap takes the pick back and leaves a gap. If slot 2 of three picks is freed, the next
  // pick goes into slot 2, and the slot order is the order in which the idiom is spelt.
  if (board->fontIsSelected(key)) {
    changeFontBgToUnSelectState(position);
    board->setNullFromSelectFontMap(key);
    return;
  }
  changeFontBgToSelectState(position, board->select(key));
  if (board->isCurrentSelectFontIdMapFull()) judge();
}

// isJudging stays set until addRoundMsgCallBack, so that no tap on a cell or on help changes the
// slots in between.
void GameSence55::judge() {
  isJudging = true;
  board->putDataToCurrentSelectPositionIdMap();
  selectFontAnim();
  const bool right = board->isRoundRight();
  playEffect(right ? "game55_round_right.mp3" : "game55_round_wrong.mp3");
  addRoundMsg(right);
}

void GameSence55::addRoundMsg(bool right) {
  Sprite& message = addSprite(*this, right ? "game55_msg_right_bg.png" : "game55_msg_wrong_bg.png",
                              percent(-10, 40), {.scale = 0.5});
  // The message is removed only in this callback, so the reference lives until then. It runs after
  // 0.75 seconds of movement and 1 of blinking.
  const Action endRound = call([this, &message, right] { addRoundMsgCallBack(message, right); });
  message.runAction(sequence({moveTo(0.75, kMessagePlace), blink(1, 2), endRound}));
}

void GameSence55::addRoundMsgCallBack(Sprite& message, bool right) {
  message.removeFromParent();
  if (right) {
    clearPickedCells();
    changePoints(kIdiomReward, kMessagePlace);
  } else {
    resetSelectData();
  }
  board->emptySlots();
  isJudging = false;
  // Time may have run out while the message was moving, and a lost level must not turn into a won
  // one.
  if (board->isGameWin() && !isOver()) win();
}

// ---- Help and points ----

void GameSence55::touchHelpButton() {
  if (isOver() || isJudging) return;
  buttonScale(*helpButton);
  if (points < kHelpPrice) {
    playRefusalSound();
    pointsLabel->stopAllActions();
    pointsLabel->runAction(blink(1, 2));
  } else if (helpPicture) {
    playRefusalSound();
  } else {
    playButtonSound();
    showHelp();
  }
}

void GameSence55::buttonScale(Sprite& button) {
  scaleOnce(button, kHelpButtonScale);
}

// Picks made so far are dropped first, and their positions must be noted for that. If no idiom is
// left whole, nothing is shown or charged.
void GameSence55::showHelp() {
  board->putDataToCurrentSelectPositionIdMap();
  resetSelectData();
  board->emptySlots();
  const auto idiom = board->findHelp();
  if (!idiom) return;
  helpPicture = &addSprite(*this, "game55_msg_tishi.png", kMessagePlace, {.scale = 0.9});
  helpLabel = &addLabel(*this, fmt::to_string(fmt::join(*idiom, " ")), {.size = 42}, percent(50, 37));
  changePoints(-kHelpPrice, kMessagePlace);
}

void GameSence55::closeHelp() {
  playButtonSound();
  std::exchange(helpLabel, nullptr)->removeFromParent();
  std::exchange(helpPicture, nullptr)->removeFromParent();
}

// A level already won neither earns nor costs points. In a new one the total cannot fall below 0,
// since touchHelpButton asks for at least 30 before 30 are spent.
void GameSence55::changePoints(int change, Vec2 from) {
  if (!isNewLevel) return;
  points += change;
  updatePointLabel(points);
  playPointAnimam(from, pointsLabel->position(), change > 0, std::abs(change));
}

void GameSence55::updatePointLabel(int value) {
  pointsLabel->setText(std::to_string(value));
}

void GameSence55::playPointAnimam(Vec2 from, Vec2 to, bool add, int amount) {
  // The amount is part of the image name, so another reward or price needs its own picture.
  const std::string image = numbered(add ? "game55_point_add" : "game55_point_rm", amount);
  addSprite(*this, image, from, {.scale = 0.25, .z = kPointsDepth, .anchor = {0.5, 0}})
      .runAction(sequence(
          {moveBy(1, {0, 50}), moveTo(0.5, to - Vec2(0, 10)), call(playPointAnimamCallBack), removeSelf()}));
}

void GameSence55::playPointAnimamCallBack() {
  playEffect("game55_money.mp3");
}

LevelSelectValues GameSence55::levelSelect() {
  // Five columns by seven rows give 35 slots, the levelsPerPage of the game's entry.
  return {.slots = LevelSelectValues::grid({12, 31, 50, 69, 88}, {80, 70, 60, 50, 40, 30, 20}),
          .iconScale = 0.9,
          .number = LevelSelectValues::Number{27, kBlack},
          .dots = {percent(45, 8)},
          .restartsMusicOnEveryPage = true,
          .backButton = percent(10, 8),
          .pageButtons = LevelSelectValues::PageButtons{percent(70, 8), percent(90, 8)}};
}

}  // namespace sprout
