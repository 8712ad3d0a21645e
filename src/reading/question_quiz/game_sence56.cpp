/*
 * Lets four answer balloons rise towards a bird that the arrows move between columns, and takes
 * the balloon that reaches it as the answer. A check every tenth of a second finds that balloon;
 * its answer then falls on a board, and the end of the fall stores a win if the answer is right
 * and shows the result. The state decides which touches count and whether the check acts. Balloons
 * and labels are keyed by their column, from 1 to 4.
 */
#include "reading/question_quiz/game_sence56.h"

#include <algorithm>

#include "common/level_select_values.h"
#include "engine/strings.h"

namespace sprout {
namespace {

constexpr int kGameNumber = 56;
constexpr int kColumns = 4;
constexpr const char* kAnswerNames[kColumns] = {"answerA", "answerB", "answerC", "answerD"};

constexpr double kBirdHeight = 60;  // percent
constexpr char kBirdImage[] = "game56_bird_anims.png";
constexpr int kBirdFrames = 4;
constexpr Size kBirdFrameSize{128, 130};

// A balloon is placed by the tag that hangs below it; its middle and its top are measured from there.
constexpr Vec2 kBalloonTag{0.5, 0.15};
constexpr Vec2 kBalloonMiddle{0, 100};
constexpr Vec2 kBalloonTop{0, 140};
constexpr double kRiseSeconds = 11;
constexpr float kReach = 20;
constexpr float kAnswerSize = 38;

constexpr int kBalloonDepth = 2;
constexpr int kPanelDepth = 3;

// Low on the screen, to leave room for the explanation.
constexpr ResultLayout kResultLayout{.picture = percent(50, 30),
                                     .mainButton = percent(32, 23),
                                     .retryButton = percent(50, 23),
                                     .nextButton = percent(68, 23)};

// Column 1 stands at 20 percent and column 4 at 80.
Vec2 inColumn(int column, double yPercent) {
  return percent(20 * column, yPercent);
}

std::vector<Frame> birdFrames() {
  std::vector<Frame> frames;
  for (int i = 0; i < kBirdFrames; ++i) {
    // The frames lie side by side in one image, so the frame with i = 2 starts at 256.
    frames.push_back({kBirdImage, Rect({i * kBirdFrameSize.width, 0}, kBirdFrameSize)});
  }
  return frames;
}

}  // namespace

ScenePtr GameSence56::createScene(int level) {
  return makeScene<GameSence56>(level);
}

GameSence56::GameSence56(int level) : id(level), game(gameNumbered(kGameNumber)) {}

void GameSence56::init() {
  startMusic("bgmusic_game56.mp3", std::nullopt);
  addBackground(*this, "game56_gamebg.png");
  if (id == 1) {
    hint = &addSprite(*this, "game56_msg_tishi.png", kCanvas.centre(), {.scale = 0.8, .z = kPanelDepth});
  } else {
    startGame();
  }
  // This starts even while the hint shows; checkBalloons does nothing until the state is Rising.
  schedule(0.1, [this] { checkBalloons(); });
}

std::string GameSence56::levelText(const std::string& name) const {
  return texts().get(numbered("game56_" + name + "_", id, ""));
}

// ---- Touches ----

void GameSence56::keyback() {
  goTo(routes::firstScreen(game, game.pageOf(id)), Transition::FadeDown);
}

void GameSence56::onTouchBegan(const Touch& touch) {
  switch (state) {
    case State::Hint: return touchHint(touch.location);
    case State::Rising: return touchControls(touch.location);
    case State::Answered: return touchResult(touch.location);
  }
}

void GameSence56::touchHint(Vec2 point) {
  if (!hint->contains(point)) return;
  playButtonSound();
  std::exchange(hint, nullptr)->removeFromParent();
  startGame();
}

void GameSence56::touchControls(Vec2 point) {
  if (backButton->contains(point)) return keyback();
  if (leftArrow->contains(point)) return birdMove(Direction::Left);
  if (rightArrow->contains(point)) return birdMove(Direction::Right);
}

void GameSence56::touchResult(Vec2 point) {
  // While the board falls the state is already Answered but there is no panel yet, so touches are
  // dropped.
  if (!result) return;
  switch (result->choiceAt(point)) {
    case ResultPanel::Choice::Next: return goTo(createScene(id + 1), Transition::Fade);
    case ResultPanel::Choice::Main: return keyback();
    case ResultPanel::Choice::Retry: return goTo(createScene(id), Transition::Fade);
    case ResultPanel::Choice::None: return;
  }
}

// ---- The question ----

void GameSence56::startGame() {
  addQuestion();
  addBirdAndArrows();
  addAnswerBgAndLabel();
  ballonMoveUp();
  // Set last, because from now on touchControls and checkBalloons need the buttons, the bird and
  // the balloons to exist.
  state = State::Rising;
}

void GameSence56::addQuestion() {
  addSprite(*this, "game56_top_bg.png", percent(50, 78));
  backButton = &addSprite(*this, "btn_fallback.png", percent(90, 83));
  addSprite(*this, "game56_gate.png", percent(25, 83), {.scale = 0.5});
  addLabel(*this, std::to_string(id), {.size = 22}, percent(27, 83));
  scaleBigToSmallRepeat(addLabel(*this, levelText("ask"), {.size = 35}, percent(50, 73)));
}

void GameSence56::addBirdAndArrows() {
  leftArrow = &addSprite(*this, "game56_buttonm_left.png", percent(6, kBirdHeight), {.scale = 0.5});
  rightArrow = &addSprite(*this, "game56_buttonm_right.png", percent(94, kBirdHeight), {.scale = 0.5});
  scaleBigToSmallRepeat(*leftArrow);
  scaleBigToSmallRepeat(*rightArrow);

  const std::vector<Frame> frames = birdFrames();
  bird = &place(*this, std::make_unique<Sprite>(kBirdImage, frames.front().rect),
                inColumn(birdColumn, kBirdHeight), {.scale = 0.85});
  bird->runAction(repeatForever(animate(frames, 0.1)));
}

void GameSence56::addAnswerBgAndLabel() {
  for (int column = 1; column <= kColumns; ++column) {
    // Balloon and label share this point, 10 percent below the lower edge, and the anchor puts the
    // balloon's tag on it.
    const Vec2 start = inColumn(column, -10);
    balloons[column] = &addSprite(*this, numbered("game56_answerbg_", column), start,
                                  {.scale = 0.45, .z = kBalloonDepth, .anchor = kBalloonTag});
    answerLabels[column] = &addLabel(*this, levelText(kAnswerNames[column - 1]), {.size = kAnswerSize}, start,
                                     {.z = kBalloonDepth});
  }
}

void GameSence56::ballonMoveUp() {
  for (const auto& [column, balloon] : balloons) {
    // One action serves both, so the label stays on its tag. It would end with the tag at the
    // bird's height, but the balloon's top, 140 higher, gets there first.
    const Action rise = moveTo(kRiseSeconds, inColumn(column, kBirdHeight));
    balloon->runAction(rise);
    answerLabels.at(column)->runAction(rise);
  }
}

void GameSence56::birdMove(Direction direction) {
  playEffect("ef_bstart.mp3");
  // At column 1 or 4 a move outwards leaves the bird where it is, though the sound still plays.
  birdColumn = std::clamp(birdColumn + (direction == Direction::Left ? -1 : 1), 1, kColumns);
  bird->setPosition(inColumn(birdColumn, kBirdHeight));
}

// ---- The answer ----

bool GameSence56::isNear(Vec2 a, Vec2 b) {
  // The window is 20 to each side, 40 in all, so a balloon must rise less than that between two
  // checks or it could be missed.
  return std::abs(a.x - b.x) <= kReach && std::abs(a.y - b.y) <= kReach;
}

void GameSence56::checkBalloons() {
  if (state != State::Rising) return;
  for (const auto& [column, balloon] : balloons) {
    // The return leaves the loop after one choice, and the new state keeps later checks from
    // choosing again.
    if (isNear(balloon->position() + kBalloonTop, bird->position())) return choose(column);
  }
}

// The balloons are stopped first, so that the burst and the falling board start where the bird was
// met. The chosen balloon and label are hidden, not removed, because their positions and the text
// are still read.
void GameSence56::choose(int column) {
  stopMove4Ballon();
  ballonOneHidden(column);
  boon(balloons.at(column)->position() + kBalloonMiddle);
  showBoardAndMove(column);
  std::exchange(leftArrow, nullptr)->removeFromParent();
  std::exchange(rightArrow, nullptr)->removeFromParent();
  state = State::Answered;
}

void GameSence56::stopMove4Ballon() {
  for (const auto& [column, balloon] : balloons) {
    balloon->stopAllActions();
    answerLabels.at(column)->stopAllActions();
  }
}

void GameSence56::ballonOneHidden(int column) {
  balloons.at(column)->setVisible(false);
  answerLabels.at(column)->setVisible(false);
}

void GameSence56::boon(Vec2 point) {
  playEffect("game56_boon.mp3");
  runAnimOnce(*this, "eff4_", 7, point, 1, 0.25);
}

void GameSence56::showBoardAndMove(int column) {
  const Label& answer = *answerLabels.at(column);
  const Action fall = moveTo(2, percent(50, 10));
  // The falling label is a copy, since the original is hidden. It shares the board's movement, so
  // the two fall together for 2 seconds.
  addLabel(*this, answer.text(), answer.style(), answer.position(), {.z = kBalloonDepth}).runAction(fall);
  addSprite(*this, "game56_board.png", answer.position(), {.scale = 0.45})
      .runAction(sequence({fall, call([this, column] { showBoardAndMoveCallback(column); })}));
}

void GameSence56::showBoardAndMoveCallback(int column) {
  const bool right = isAnswerRight(column);
  if (right) game.storeWin(id);
  showResult(right);
}

bool GameSence56::isAnswerRight(int column) const {
  // The text holds the number of the right column: if it reads 2, only answerB is right.
  return parseInt(levelText("right")) == column;
}

void GameSence56::showResult(bool right) {
  for (int column = 1; column <= kColumns; ++column) ballonOneHidden(column);
  bird->stopAllActions();
  bird->setVisible(false);
  // The panel is told when this is the last level, 200 of 200, as Next would ask for 201.
  result = &addChild(std::make_unique<ResultPanel>(right, id == game.count, kResultLayout), kPanelDepth);
  if (right) {
    addLabel(*this, levelText("des"), {.size = 25, .box = {400, 220}}, kCanvas.centre(), {.z = kPanelDepth});
  }
}

LevelSelectValues GameSence56::levelSelect() {
  // Four columns by five rows give 20 slots, the levelsPerPage of the game's entry.
  return {.slots = LevelSelectValues::grid({21, 41, 61, 81}, {75, 63, 51, 39, 27}),
          .iconScale = 0.8,
          .number = LevelSelectValues::Number{27},
          .dots = {percent(23, 15), 6},
          .pageButtons = LevelSelectValues::PageButtons{percent(70, 7), percent(90, 7)}};
}

}  // namespace sprout
