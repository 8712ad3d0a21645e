/*
 * Tests a quiz of 200 questions, partly by reading its texts as data and partly by playing the
 * scene, where a bird pops the balloon of one of four columns. rightColumnOf gives the right
 * column from 1 to 4, and answerWithColumn plays a level to its result. A right answer brings an
 * explanation and raises the progress on a new level, while a wrong one offers another try. The
 * question and its answers are measured before answering, the explanation after it.
 */
#include <array>
#include <set>
#include <sstream>

#include "engine/strings.h"
#include "levelselect/level_select.h"
#include "reading/question_quiz/game_sence56.h"
#include "support/app_test.h"
#include "support/players/quiz_players.h"

namespace sprout {
namespace {

constexpr char kProgress[] = "finishGateId_game56";
constexpr char kBird[] = "game56_bird_anims.png";
constexpr char kLeft[] = "game56_buttonm_left.png";
constexpr char kRight[] = "game56_buttonm_right.png";
constexpr int kLevels = 200;

class QuestionQuiz : public AppTest {
 protected:
  int level() { return app.screen<GameSence56>().id; }
  static std::string answer(int level, int column) {
    // Column 1 becomes answerA and column 4 answerD. The column must lie from 1 to 4, or the index
    // misses the letters.
    return questionText(std::string("answer") + "ABCD"[column - 1], level);
  }

  void expectQuestionAndAnswersToFit() {
    constexpr float kPulse = 1.1f;
    const Label& question = app.label(questionText("ask", level()));
    // Counted in characters, not in bytes, since a common Chinese character takes three bytes in
    // UTF-8.
    EXPECT_LE(decodeUtf8(question.text()).size(), 12);
    EXPECT_THAT(question.lines(), SizeIs(1));
    EXPECT_LT(question.textSize().width * kPulse, kCanvas.width);
    for (int column = 1; column <= 4; ++column) {
      const Label& label = app.label(answer(level(), column));
      EXPECT_GT(label.textSize().width, 0);
      EXPECT_LT(label.textSize().width, app.boxOf(app.sprite(numbered("game56_answerbg_", column))).width);
    }
  }

  void expectExplanationAboveThePicture(const std::string& picture) {
    const Label& explanation = app.label(questionText("des", level()));
    EXPECT_FALSE(explanation.text().empty());
    // The text is taken to start at the top of its box, so maxY less its height gives its lower
    // edge. With the top at 700 and a height of 90 that is 610, which must lie above the picture.
    EXPECT_GT(app.boxOf(explanation).maxY() - explanation.textSize().height,
              app.boxOf(app.sprite(picture)).maxY());
  }
};

TEST_F(QuestionQuiz, EveryQuestionFitsTheScreenAndIsWonOneAfterAnother) {
  app.launch("game56:1");
  // Level 1 shows no texts until its hint has gone, so this has to come before the first check.
  flyToColumn(app, 2);
  for (int expected = 1; expected <= kLevels; ++expected) {
    SCOPED_TRACE(expected);
    ASSERT_EQ(level(), expected);
    expectQuestionAndAnswersToFit();
    answerWithColumn(app, rightColumnOf(expected));
    ASSERT_EQ(app.stored(kProgress), expected);
    expectExplanationAboveThePicture(expected < kLevels ? "resultbg_success.png" : "resultbg_finish.png");
    if (expected == kLevels) break;
    app.tap("btn_start.png");
    app.settle();
  }
  EXPECT_FALSE(app.shows("btn_start.png"));
}

TEST_F(QuestionQuiz, TheQuestionsDifferAndTheRightColumnCannotBeGuessed) {
  app.launch("game56:1");
  std::set<std::string> questions;
  std::array<int, 4> uses{};
  for (int level = 1; level <= kLevels; ++level) {
    questions.insert(questionText("ask", level));
    ++uses.at(rightColumnOf(level) - 1);
  }
  EXPECT_THAT(questions, SizeIs(kLevels));
  EXPECT_THAT(uses, testing::Each(kLevels / 4));

  // A child who counts on from an earlier answer does little better than by chance.
  for (int back = 1; back <= 8; ++back) {
    std::array<int, 4> steps{};
    for (int level = back + 1; level <= kLevels; ++level) {
      // Adding 4 keeps the step from being negative: from column 4 to column 1 it is (1 - 4 + 4) %
      // 4 = 1.
      ++steps.at((rightColumnOf(level) - rightColumnOf(level - back) + 4) % 4);
    }
    // Chance gives about 50 of each step; the bound is 200 / 3 rounded down to 66, so at most 65
    // are allowed.
    EXPECT_THAT(steps, testing::Each(testing::Lt(kLevels / 3))) << back;
  }
}

TEST_F(QuestionQuiz, EverySumHasItsResultInTheRightColumn) {
  app.launch("game56:1");
  int sums = 0;
  for (int level = 1; level <= kLevels; ++level) {
    const std::string question = questionText("ask", level);
    if (!question.ends_with("等于几？") || question.find_first_of("+-") == std::string::npos) continue;
    std::istringstream terms(question);
    int result = 0;
    // The signs are read as part of the numbers: 3+4-2 gives 3, +4 and -2, which make 5. Reading
    // stops at the first text that is no number, and a space after a sign would end it too early.
    for (int term = 0; terms >> term;) result += term;
    EXPECT_EQ(answer(level, rightColumnOf(level)), std::to_string(result)) << question;
    ++sums;
  }
  // Keeps the test from passing when the filter above lets hardly anything through.
  EXPECT_GT(sums, 10);
}

TEST_F(QuestionQuiz, TheFirstLevelWaitsUntilItsHintIsTapped) {
  app.launch("game56:1");
  EXPECT_EQ(app.music(), "bgmusic_game56.mp3");
  app.tap(percent(50, 2));
  app.advance(15);
  EXPECT_THAT(app.labelTexts(), IsEmpty());
  app.tap("game56_msg_tishi.png");
  EXPECT_TRUE(app.showsText(questionText("ask", 1)));
  EXPECT_FALSE(app.shows("game56_msg_tishi.png"));

  app.open("game56:1");
  app.back();
  EXPECT_TRUE(app.isOn<LevelSelect>());
}

TEST_F(QuestionQuiz, TheBirdKeepsToTheFourColumnsAndPopsTheBalloonBelowIt) {
  app.launch("game56:2");
  app.takeSounds();
  for (int i = 0; i < 2; ++i) app.tap(kLeft);
  EXPECT_THAT(app.sprite(kBird).position(), IsAt(percent(20, 60)));
  EXPECT_THAT(app.takeSounds(), ElementsAre("ef_bstart.mp3", "ef_bstart.mp3"));
  app.advance(7.8);
  // Three taps lead from the first column to the fourth; the other two must not carry the bird
  // beyond it.
  for (int i = 0; i < 5; ++i) app.tap(kRight);
  EXPECT_THAT(app.sprite(kBird).position(), IsAt(percent(80, 60)));

  app.advance(0.1);
  EXPECT_TRUE(app.heard("game56_boon.mp3"));
  EXPECT_FALSE(app.shows("game56_answerbg_4.png") || app.shows(kLeft) || app.shows(kRight));
  const Vec2 stopped = app.sprite("game56_answerbg_1.png").position();
  app.tap("btn_fallback.png");
  // The balloons stand still and the scene stays for two seconds after the pop, even though the
  // back button has been tapped.
  app.advance(1.9);
  EXPECT_THAT(app.sprite("game56_answerbg_1.png").position(), IsAt(stopped));

  app.advance(0.1);
  EXPECT_TRUE(app.shows("resultbg.png"));
  EXPECT_FALSE(app.shows("game56_answerbg_1.png") || app.shows(kBird));
  EXPECT_THAT(app.label(answer(2, 4)).position(), IsAt(percent(50, 10)));
}

TEST_F(QuestionQuiz, AWrongAnswerStoresAndExplainsNothingAndCanBeTriedAgain) {
  app.store(kProgress, 20);
  app.launch("game56:21");
  for (int column = 1; column <= 4; ++column) {
    // Leaves the three wrong columns, each of which must lead back to the same level by the retry
    // button.
    if (column == rightColumnOf(21)) continue;
    answerWithColumn(app, column);
    EXPECT_TRUE(app.shows("resultbg_fail.png"));
    EXPECT_FALSE(app.shows("btn_start.png") || app.showsText(questionText("des", 21)));
    app.tap("btn_retry.png");
    EXPECT_EQ(app.transition(), Transition::Fade);
    app.settle();
    EXPECT_EQ(level(), 21);
  }
  EXPECT_EQ(app.stored(kProgress), 20);
  app.tap("btn_fallback.png");
  EXPECT_EQ(app.screen<LevelSelect>().curentPageNo, 2);
}

TEST_F(QuestionQuiz, AReplayKeepsTheProgressAndMainLeadsToItsPage) {
  app.store(kProgress, 45);
  app.launch("game56:40");
  answerWithColumn(app, rightColumnOf(40));
  EXPECT_TRUE(app.shows("resultbg_success.png"));
  EXPECT_EQ(app.stored(kProgress), 45);
  app.tap("btn_main.png");
  EXPECT_EQ(app.screen<LevelSelect>().curentPageNo, 2);
  EXPECT_EQ(app.transition(), Transition::FadeDown);
}

}  // namespace
}  // namespace sprout
