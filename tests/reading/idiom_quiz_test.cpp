/*
 * Plays the idiom game by tapping characters and checks the free cells, the points, the sounds and
 * what is stored. Four picks make a round, and kIdiomRoundSeconds must pass before its outcome has
 * settled and new picks are taken. A player without stored points starts with 100, gains 10 for an
 * idiom on a new level and pays 30 there for help. The tests follow these sums and also the page
 * of the level select that comes afterwards.
 */
#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/strings.h"
#include "levelselect/level_select.h"
#include "reading/idiom_quiz/game_sence55.h"
#include "support/app_test.h"
#include "support/players/quiz_players.h"

namespace sprout {
namespace {

constexpr char kProgress[] = "finishGateId_game55";
constexpr char kPoints[] = "point_game55";
constexpr char kFreeCell[] = "game55_select_font_bg.png";
constexpr char kHelpButton[] = "game55_button_help.png";
constexpr char kHelp[] = "game55_msg_tishi.png";
constexpr int kLevels = 70;

// Level 1 holds 五颜六色, 七上八下 and 春暖花开.
class IdiomQuiz : public AppTest {
 protected:
  size_t freeCells() { return app.sprites(kFreeCell).size(); }
  std::vector<std::string> soundsOfTap(const Node& node) {
    // Sounds made before the tap are thrown away, so a test that needs them must look first.
    app.takeSounds();
    app.tap(node);
    return app.takeSounds();
  }
  bool waitForLevelSelect(double seconds) {
    return app.advanceUntil([&] { return app.isOn<LevelSelect>(); }, seconds);
  }
};

TEST_F(IdiomQuiz, EveryLevelIsWonAndLeadsToThePageOfTheNext) {
  int points = 100;
  for (int level = 1; level <= kLevels; ++level) {
    SCOPED_TRACE(level);
    app.open(numbered("game55:", level, ""));
    const std::vector<std::string> idioms = idiomsOfLevel(level);
    ASSERT_EQ(freeCells(), 4 * idioms.size());
    clearIdioms(app, idioms);
    points += 10 * std::ssize(idioms);
    ASSERT_TRUE(app.shows("game55_img_win.png"));
    EXPECT_EQ(app.stored(kProgress), level);
    EXPECT_EQ(app.stored(kPoints), points);
    ASSERT_TRUE(waitForLevelSelect(3));
    // The page is that of the following level: winning 34 leads to 35 on page 1, winning 35 to 36
    // on page 2.
    EXPECT_EQ(app.screen<LevelSelect>().curentPageNo, level < 35 ? 1 : 2);
  }
}

TEST_F(IdiomQuiz, ThePackHolds612DifferentIdiomsThatFitTheirCells) {
  std::set<std::string> allIdioms;
  for (int level = 1; level <= kLevels; ++level) {
    SCOPED_TRACE(level);
    app.open(numbered("game55:", level, ""));
    const std::vector<Sprite*> cells = app.sprites(kFreeCell);
    std::set<char32_t> characters;
    for (const std::string& idiom : idiomsOfLevel(level)) {
      allIdioms.insert(idiom);
      for (const char32_t character : decodeUtf8(idiom)) characters.insert(character);
    }
    // The set keeps a character once, so it falls short of the number of cells if one repeats. The
    // tests find labels by their text and could not tell two equal ones apart.
    EXPECT_EQ(characters.size(), cells.size()) << "a character occurs twice";
    for (const char32_t character : characters) {
      const Rect text = app.boxOf(app.label(encodeUtf8({&character, 1})));
      EXPECT_TRUE(std::ranges::any_of(cells, [&](const Sprite* cell) {
        return cell->contains({text.x, text.y}) && cell->contains({text.maxX(), text.maxY()});
      }));
    }
    app.tap(kHelpButton);
    EXPECT_LT(app.all<Label>().back()->textSize().width, 0.8 * app.boxOf(app.sprite(kHelp)).width);
  }
  EXPECT_THAT(allIdioms, SizeIs(612));
}

TEST_F(IdiomQuiz, TheBoardFillsFromTheBottomAndIsShuffledAnewAtEachVisit) {
  app.launch("game55:6");
  EXPECT_EQ(app.music(), "bgmusic_game55.mp3");
  const std::vector<Sprite*> cells = app.sprites(kFreeCell);
  // These places fit a board of six columns, 16 percent apart across and 10 percent upwards: index
  // 6 is the first of the second row, index 35 the last of the sixth.
  EXPECT_THAT(cells.at(6)->position(), IsAt(percent(10, 20)));
  EXPECT_THAT(cells.at(35)->position(), IsAt(percent(90, 60)));
  const std::vector<std::string> first = app.labelTexts();
  app.seed = 2;
  app.open("game55:6");
  EXPECT_NE(app.labelTexts(), first);
}

TEST_F(IdiomQuiz, APickTakenBackFreesItsSlotForTheNext) {
  app.launch("game55:1");
  // The second 上 takes the first one back, so 五 and 六 keep slots one and three. 颜 then fills slot
  // two and 色 slot four, which spells 五颜六色 in order.
  pickCharacters(app, "五上六上");
  EXPECT_FALSE(app.shows("game55_select_font_bg2.png"));
  pickCharacters(app, "颜");
  EXPECT_THAT(app.centreOf(app.label("颜")),
              IsWithin(2, app.sprite("game55_select_font_bg2.png").position()));
  // Remembered now, as the label is gone once the idiom is cleared.
  const Vec2 clearedCell = app.centreOf(app.label("色"));
  pickCharacters(app, "色");
  EXPECT_TRUE(app.heard("game55_round_right.mp3"));

  app.advance(kIdiomRoundSeconds);
  EXPECT_EQ(freeCells(), 8);
  EXPECT_FALSE(app.showsText("五"));
  EXPECT_TRUE(app.showsText("110"));
  app.takeSounds();
  app.tap(clearedCell);
  app.advance(1.5);
  EXPECT_THAT(app.takeSounds(), ElementsAre("game55_money.mp3"));
}

TEST_F(IdiomQuiz, TheWrongOrderIsPutBackAndNothingIsTakenWhileItIsJudged) {
  app.launch("game55:1");
  pickCharacters(app, "五色六颜");
  EXPECT_TRUE(app.heard("game55_round_wrong.mp3") && app.shows("game55_msg_wrong_bg.png"));
  // Stops one frame before the round is over, when taps must still be refused.
  app.advance(kIdiomRoundSeconds - Driver::kFrame);
  EXPECT_THAT(soundsOfTap(app.label("春")), ElementsAre("ef_wrong.mp3"));
  EXPECT_THAT(soundsOfTap(app.sprite(kHelpButton)), IsEmpty());

  app.advance(0.5);
  EXPECT_EQ(freeCells(), 12);
  EXPECT_EQ(app.label("五").scale(), Scale(1));
  EXPECT_TRUE(app.showsText("100"));
  clearIdioms(app, {"五颜六色"});
  EXPECT_EQ(freeCells(), 8);
}

TEST_F(IdiomQuiz, HelpUndoesThePicksAndShowsAnIdiomStillOnTheBoardUntilItIsTapped) {
  app.launch("game55:1");
  clearIdioms(app, {"五颜六色"});
  pickCharacters(app, "春暖");
  app.tap(kHelpButton);
  EXPECT_EQ(freeCells(), 8);
  EXPECT_TRUE(app.showsText("七 上 八 下"));
  EXPECT_THAT(soundsOfTap(app.sprite(kHelpButton)), ElementsAre("ef_wrong.mp3"));
  EXPECT_THAT(soundsOfTap(app.label("七")), ElementsAre("ef_wrong.mp3"));
  // The sum is 100 and 10 for the first idiom, less 30 for one help; the refused second one costs
  // nothing. The two idioms cleared below bring it back to 100.
  EXPECT_TRUE(app.showsText("80"));

  app.tap(kHelp);
  EXPECT_FALSE(app.shows(kHelp) || app.showsText("七 上 八 下"));
  clearIdioms(app, {"七上八下", "春暖花开"});
  EXPECT_EQ(app.stored(kPoints), 100);
}

TEST_F(IdiomQuiz, HelpNeedsThirtyPointsAndCostsThemOnlyOnANewLevel) {
  const struct {
    int progress, stored;
    bool isGiven;
    const char* left;
  } cases[] = {{0, 30, true, "0"},
               {0, 29, false, "29"},
               {1, 30, true, "30"},
               {1, 29, false, "29"},
               {0, -5, false, "0"}};
  // Level 1 is new with progress 0 and a replay with progress 1. Exactly 30 points are enough in
  // both, but only the new level takes them down to 0. A stored -5 is shown as 0.
  for (const auto& [progress, stored, isGiven, left] : cases) {
    SCOPED_TRACE(fmt::format("progress {}, {} points", progress, stored));
    app.store(kProgress, progress);
    app.store(kPoints, stored);
    app.open("game55:1");
    app.tap(kHelpButton);
    EXPECT_EQ(app.shows(kHelp), isGiven);
    app.advance();
    EXPECT_EQ(app.label(left).isBlinkedOff(), !isGiven);
  }
}

TEST_F(IdiomQuiz, AReplayEarnsAndStoresNothingAndBackKeepsToItsOwnPage) {
  app.store(kProgress, 40);
  app.launch("game55:35");
  clearIdioms(app, idiomsOfLevel(35));
  EXPECT_TRUE(app.shows("game55_img_win.png") && app.showsText("100"));
  EXPECT_EQ(app.stored(kProgress), 40);
  // The default of -1 tells a value that was never stored from a stored 0.
  EXPECT_EQ(app.stored(kPoints, -1), -1);
  EXPECT_THAT(soundsOfTap(app.sprite("btn_fallback.png")), Contains("ef_btn.mp3"));
  EXPECT_EQ(app.screen<LevelSelect>().curentPageNo, 1);
  EXPECT_EQ(app.transition(), Transition::FadeDown);
}

TEST_F(IdiomQuiz, TheTimeRunsOutAfterTenTicksAndALateIdiomNoLongerWins) {
  app.store(kProgress, 34);
  app.launch("game55:35");
  std::vector<std::string> idioms = idiomsOfLevel(35);
  const std::string last = idioms.back();
  idioms.pop_back();
  clearIdioms(app, idioms);
  // The idioms cleared so far took one round each, so this brings the time gone to 179 seconds.
  // The last idiom is picked with one second left, which is too late to win. The idiom must be
  // removed from the list beforehand, or its round would be counted too.
  app.advance(179 - idioms.size() * kIdiomRoundSeconds);
  pickCharacters(app, last);
  EXPECT_FALSE(app.shows("game55_img_lose.png"));
  app.advance(1);
  EXPECT_TRUE(app.shows("game55_img_lose.png") && app.heard("game55_game_fail.mp3"));
  EXPECT_EQ(std::ranges::count(app.takeSounds(), "game55_ticking_clock.mp3"), 10);
  EXPECT_THAT(soundsOfTap(app.sprite(kHelpButton)), IsEmpty());

  // The waits of 2.9 and 0.2 enclose the three seconds after which the level select comes without
  // a tap.
  EXPECT_FALSE(waitForLevelSelect(2.9));
  EXPECT_FALSE(app.shows("game55_img_win.png"));
  ASSERT_TRUE(waitForLevelSelect(0.2));
  EXPECT_EQ(app.screen<LevelSelect>().curentPageNo, 1);
  EXPECT_FALSE(app.heard("ef_btn.mp3"));
  EXPECT_EQ(app.stored(kProgress), 34);
  EXPECT_EQ(app.stored(kPoints, -1), -1);
}

}  // namespace
}  // namespace sprout
