/*
 * Runs the level selection screen through the taps, drags and keys of a player. EveryLevelSelect
 * takes a game's number as its parameter and checks what these games share: open and closed
 * levels, paging, the way back and stored progress out of range. The Levels tests pin down details
 * of single games. Progress has to be stored before the screen opens, and old sounds taken before
 * a gesture, so that what is heard afterwards belongs to that gesture.
 */
#include "levelselect/level_select.h"

#include <algorithm>
#include <limits>

#include "frame/game_scene.h"
#include "reading/idiom_quiz/game_sence55.h"
#include "reading/question_quiz/game_sence56.h"
#include "shell/gate_sence.h"
#include "support/app_test.h"

namespace sprout {
namespace {

std::vector<int> levelGames() {
  std::vector<int> numbers;
  for (const Game& game : allGames()) {
    if (game.kind == GameKind::Levels) numbers.push_back(game.number);
  }
  return numbers;
}

// The level of the game or quiz on screen.
int levelOf(Screen& screen) {
  if (auto* game = dynamic_cast<GameScene*>(&screen)) return game->id;
  if (auto* idioms = dynamic_cast<GameSence55*>(&screen)) return idioms->id;
  // The reference cast throws std::bad_cast on any other screen, so a test whose tap opened no
  // level fails here instead of reading a wrong number.
  return dynamic_cast<GameSence56&>(screen).id;
}

class Levels : public AppTest {
 protected:
  int page() { return app.screen<LevelSelect>().curentPageNo; }

  // Ends on the first icon that it can reach from inside the window, so that a swipe taken for a tap shows.
  void swipe(float pixels) {
    const auto icons = app.all<Sprite>();
    const auto onIcon = std::ranges::find_if(icons, [&](const Sprite* sprite) {
      const float start = app.centreOf(*sprite).x - pixels;
      // A tag above 0 marks a level's icon. With pixels at 80, an icon centred at 100 is reached
      // from 20, while one centred at 50 would need a start at -30 and is passed over.
      return sprite->tag() > 0 && start >= 0 && start <= kCanvas.width;
    });
    ASSERT_NE(onIcon, icons.end());
    const Vec2 end = app.centreOf(**onIcon);
    app.takeSounds();
    app.drag(end - Vec2(pixels, 0), end);
  }
};

class EveryLevelSelect : public Levels, public testing::WithParamInterface<int> {
 protected:
  const Game& game = gameNumbered(GetParam());
  // The count has to be a multiple of the page size: 25 levels at 12 a page would give 2 here, and
  // the paging test would fail because page 2 ends on 24.
  const int lastPage = game.count / game.levelsPerPage;

  void openWith(int finishedLevel) {
    app.store(game.storeKey(), finishedLevel);
    app.open(game.asset(""));
  }
  std::vector<Sprite*> openIcons() { return app.sprites(game.asset("_gate_open.png")); }
  std::vector<Sprite*> closedIcons() { return app.sprites(game.asset("_gate_close.png")); }
  bool isQuiz() const { return game.number >= 55; }

  // The row of page dots, from the left.
  void expectDots(int selected) {
    const std::string prefix = game.number == 1 ? "game1_" : "";
    std::vector<float> xs;
    for (const Sprite* dot : app.sprites(prefix + "ball.png")) xs.push_back(app.centreOf(*dot).x);
    const std::vector<Sprite*> chosen = app.sprites(prefix + "ball_selected.png");
    // A game with a single page shows no dots at all. With three pages and the second selected
    // there are two plain dots, one of them left of the chosen one.
    if (lastPage == 1) {
      EXPECT_TRUE(xs.empty() && chosen.empty());
      return;
    }
    ASSERT_THAT(chosen, SizeIs(1));
    ASSERT_THAT(xs, SizeIs(lastPage - 1));
    const float x = app.centreOf(*chosen[0]).x;
    EXPECT_EQ(std::ranges::count_if(xs, [&](float other) { return other < x; }), selected - 1);
  }
};

TEST_P(EveryLevelSelect, OpensLevelsUpToTheNextOneAndRefusesTheRest) {
  // Two levels won where the first page has room for a third to open, and fewer where it has not.
  const int won = std::min(2, game.levelsPerPage - 1);
  // With 12 icons a page, 2 levels are won, 3 open and 9 closed; with 2 a page, 1 is won, both are
  // open and none is closed.
  openWith(won);
  EXPECT_EQ(app.music(), "bgmusic_" + game.asset("_gate.mp3"));
  ASSERT_THAT(openIcons(), SizeIs(won + 1));
  ASSERT_THAT(closedIcons(), SizeIs(game.levelsPerPage - won - 1));
  if (game.number != 3) {
    std::vector<std::string> numbers;
    for (int level = 1; level <= won + 1; ++level) numbers.push_back(std::to_string(level));
    EXPECT_EQ(app.labelTexts(), numbers);
  }
  for (const Sprite* icon : closedIcons()) {
    app.takeSounds();
    app.tap(*icon);
    EXPECT_THAT(app.takeSounds(), ElementsAre("ef_wrong.mp3")) << "level " << icon->tag();
  }
  ASSERT_TRUE(app.isOn<LevelSelect>());

  app.advance(0.3);
  const auto pulses = [&](const Node& node, float stillScale) { return node.scale().x > stillScale * 1.02; };
  const float iconScale = game.levelSelect().iconScale;
  Sprite& next = *openIcons().back();
  EXPECT_EQ(pulses(next, iconScale), !isQuiz()) << "the quizzes pulse no icon";
  for (const Sprite* icon : openIcons()) {
    if (icon != &next) {
      EXPECT_FALSE(pulses(*icon, iconScale)) << "level " << icon->tag();
    }
  }
  if (game.number != 3) {
    EXPECT_EQ(pulses(app.label(std::to_string(won + 1)), 1), !isQuiz());
  }

  app.takeSounds();
  app.tap(next);
  EXPECT_THAT(app.takeSounds(), Contains("ef_btn.mp3"));
  EXPECT_EQ(app.transition(), Transition::SplitColumns);
  EXPECT_EQ(levelOf(app.screen()), won + 1);
}

TEST_P(EveryLevelSelect, SwipesThroughItsPagesAndNoFurther) {
  openWith(0);
  expectDots(1);
  swipe(80);
  EXPECT_THAT(app.takeSounds(), ElementsAre("ef_wrong.mp3"));
  for (int expected = 2; expected <= lastPage; ++expected) {
    swipe(-80);
    EXPECT_EQ(app.transition(), Transition::SlideFromRight);
    // swipe() empties the sounds before it drags, so music heard here was started by this page
    // change.
    EXPECT_EQ(app.heard(app.music()), game.number == 55) << "only the idiom quiz restarts its music";
    app.settle();
    EXPECT_EQ(page(), expected);
    expectDots(expected);
  }
  std::vector<int> levels;
  for (const Sprite* icon : app.all<Sprite>()) {
    if (icon->tag() > 0) levels.push_back(icon->tag());
  }
  ASSERT_THAT(levels, Not(IsEmpty()));
  EXPECT_EQ(std::ranges::max(levels), game.count) << "the last page ends on the last level";
  swipe(-80);
  EXPECT_THAT(app.takeSounds(), ElementsAre("ef_wrong.mp3"));
  swipe(80);
  EXPECT_EQ(page(), std::max(1, lastPage - 1));
}

TEST_P(EveryLevelSelect, SurvivesStoredProgressOutOfRange) {
  // The highest int has no successor, so adding 1 to it for the next level would overflow. Too
  // high a value counts as all levels won, a negative one as none.
  openWith(std::numeric_limits<int>::max());
  EXPECT_EQ(page(), lastPage);
  EXPECT_THAT(closedIcons(), IsEmpty());
  EXPECT_EQ(openIcons().back()->tag(), game.count);
  openWith(-7);
  EXPECT_EQ(page(), 1);
  EXPECT_THAT(openIcons(), SizeIs(1));
}

TEST_P(EveryLevelSelect, GoesBackToTheCatalogueByButtonAndKey) {
  for (const bool byKey : {false, true}) {
    openWith(0);
    byKey ? app.back() : app.tap("btn_fallback.png");
    EXPECT_TRUE(app.isOn<GateSence>());
    EXPECT_EQ(app.transition(), game.number >= 55 ? Transition::FlipX : Transition::FadeDown);
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryLevelSelect, testing::ValuesIn(levelGames()),
                         testing::PrintToStringParamName());

TEST_F(Levels, OnlyTheNextLevelPulses) {
  app.store("finishGateId_game4", 5);
  app.launch("game4");
  app.advance(0.5);
  for (const Sprite* icon : app.sprites("game4_gate_open.png"))
    EXPECT_EQ(icon->scale().x > 0.81, icon->tag() == 6);
}

TEST_F(Levels, ADragUpToTheThresholdIsATapAtItsEnd) {
  for (const auto& [game, threshold] : {std::pair{"game4", 20}, {"game41", 50}}) {
    app.open(game);
    const Vec2 button = percent(10, 7);
    // Only the distance across counts: 21 pixels on game4 make a swipe, which leaves the screen
    // open, while 20 across and 300 upright still tap the back button.
    app.drag(button + Vec2(threshold + 1, 0), button);
    EXPECT_TRUE(app.isOn<LevelSelect>()) << game;
    app.drag(button + Vec2(threshold, 300), button);
    EXPECT_TRUE(app.isOn<GateSence>()) << game;
  }
}

TEST_F(Levels, QuizzesHavePageButtonsAndIgnoreInputWhileThePageSlides) {
  app.launch("game55");
  EXPECT_FALSE(app.shows("btn_prev.png"));
  app.tap("btn_next.png");
  app.advance(0.5);
  // The page is still sliding, so the button and the back key must both go unheeded: otherwise the
  // test would end on page 1 or on the catalogue.
  app.tap("btn_prev.png");
  app.back();
  app.settle();
  EXPECT_EQ(page(), 2);
  EXPECT_FALSE(app.shows("btn_next.png"));
  app.tap("btn_prev.png");
  EXPECT_EQ(page(), 1);
  EXPECT_EQ(app.transition(), Transition::SlideFromLeft);
}

TEST_F(Levels, TheFloatingHeroShowsTheStarsWonAndItsArrows) {
  app.store("finishGateId_game2", 2);
  // Two levels won open levels 1 to 3. Level 1 has a picture of its own for 2 stars, while level 2
  // with 5 and level 3 with none share the plain one. Level 9 is still closed, so its 3 stars must
  // not show.
  for (const auto& [level, stars] : {std::pair{1, 2}, {2, 5}, {9, 3}}) {
    app.store(numbered("game2_gate_star_", level, ""), stars);
  }
  app.launch("game2");
  EXPECT_EQ(app.sprite("game2_gate_open2.png").tag(), 1);
  EXPECT_THAT(app.sprites("game2_gate_open.png"), SizeIs(2));
  EXPECT_FALSE(app.shows("game2_gate_open3.png"));
  EXPECT_THAT(app.sprite("game2_direction_down.png").position(), IsAt(percent(20, 27)));
}

TEST_F(Levels, TheLayoutFollowsAWindowOfOtherProportions) {
  app.windowSize = {960, 1280};
  app.store("finishGateId_game4", 4);
  app.launch("game4");
  const Sprite& icon = *app.sprites("game4_gate_open.png").at(4);
  const Rect inWindow = icon.toWindow().apply(Rect({}, icon.contentSize()));
  // 480 is half the window's width and 729.6 is 57 per cent of its height.
  EXPECT_THAT(inWindow.centre(), IsAt({480, 729.6}));
  EXPECT_NEAR(inWindow.width, inWindow.height, 0.01) << "icons keep their shape";
  app.tap("btn_fallback.png");
  EXPECT_TRUE(app.isOn<GateSence>());
}

}  // namespace
}  // namespace sprout
