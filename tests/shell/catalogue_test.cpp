/*
 * Opens the catalogue of entries from the menu and checks where it stands, what it stores and
 * which screen each entry leads to. The tests set "savedItemNo" and the games' own keys before the
 * screens are built, then compare positions and page numbers with them. Only choosing an entry may
 * change the stored entry; scrolling may not.
 */
#include "cards/card_screen.h"
#include "levelselect/level_select.h"
#include "shell/gate_sence.h"
#include "shell/menu_sence.h"
#include "support/app_test.h"

namespace sprout {
namespace {

class Catalogue : public AppTest {
 protected:
  // The count of 1 keeps the consent dialog away, which would otherwise block the start button.
  void openAt(int entry) {
    app.store("appUseTime_new", 1);
    app.store("savedItemNo", entry);
    app.open("");
    app.tap("btn_start1.png");
    app.settle();
  }
  void choose(int entry) {
    openAt(entry);
    app.store("savedItemNo", 0);  // so that the choice must store its entry
    app.tap(numbered("gatebg_", entry));
  }
};

TEST_F(Catalogue, OpensAtTheStoredEntryOrTheNearestOne) {
  openAt(9);
  EXPECT_THAT(app.centreOf(app.sprite("gatebg_9.png")), IsAt(percent(50, 45)));
  EXPECT_EQ(app.music(), "bgmusic_gate.mp3");
  // Numbers out of range stop at the ends: the first entry lies against the left edge, and entry
  // 18 against the right edge at 480.
  openAt(std::numeric_limits<int>::min());
  EXPECT_FLOAT_EQ(app.boxOf(app.sprite("gatebg_1.png")).x, 0);
  openAt(1000);
  EXPECT_FLOAT_EQ(app.boxOf(app.sprite("gatebg_18.png")).maxX(), 480);
}

TEST_F(Catalogue, ScrollsToAnEntryRemembersItAndComesBackToIt) {
  openAt(1);
  // The limit of 30 swipes ends the loop even if the list does not move.
  for (int swipes = 0; swipes < 30 && !app.shows("gatebg_18.png"); ++swipes) app.drag({400, 360}, {80, 360});
  // Lets the list come to rest. The store must still say 1, since nothing has been chosen.
  app.advance(3);
  EXPECT_EQ(app.stored("savedItemNo"), 1);
  app.tap("gatebg_18.png");
  EXPECT_EQ(app.transition(), Transition::Fade);
  EXPECT_EQ(app.stored("savedItemNo"), 18);
  app.settle();
  app.back();
  EXPECT_TRUE(app.shows("gatebg_18.png"));
}

TEST_F(Catalogue, EachEntryOpensItsGameWhereTheChildLeftOff) {
  struct Case {
    int entry, game, stored, page;  // a page of 0: a reading list, which tests its own place
  };
  // Some entries come twice to enclose the edge of a page: in game 55 a stored 34 opens page 1,
  // but 35 opens page 2.
  const Case cases[] = {{1, 51, 3, 0},     {2, 52, 1, 0},   {3, 53, 1, 0},   {4, 54, 1, 0},   {5, 61, 3, 3},
                        {6, 62, 0, 1},     {7, 63, 9, 4},   {8, 64, 2, 2},   {9, 65, 1, 1},   {10, 66, 1, 1},
                        {11, 67, 1, 1},    {12, 55, 34, 1}, {12, 55, 35, 2}, {12, 55, 70, 2}, {13, 14, 12, 1},
                        {14, 56, 199, 10}, {15, 31, 30, 2}, {16, 12, 0, 1},  {17, 34, 12, 2}, {17, 34, 48, 4},
                        {18, 4, 5, 1}};
  for (const auto& [entry, number, stored, page] : cases) {
    SCOPED_TRACE(testing::Message() << "entry " << entry << ", stored " << stored);
    const Game& game = gameNumbered(number);
    app.store(game.storeKey(), stored);
    choose(entry);
    EXPECT_EQ(app.stored("savedItemNo"), entry);
    EXPECT_EQ(app.transition(), Transition::Fade);
    EXPECT_TRUE(app.shows(game.asset("_gatebg.png")));
    // A reading list has no page number, so it counts as 0, as in the table.
    const int shown = game.kind == GameKind::Levels  ? app.screen<LevelSelect>().curentPageNo
                      : game.kind == GameKind::Cards ? app.screen<CardScreen>().curentPageNo
                                                     : 0;
    EXPECT_EQ(shown, page);
  }
}

TEST_F(Catalogue, OnlyTheEndOfATouchCountsForTheBackButton) {
  openAt(1);
  // The first drag begins on the button and ends away from it, the second the other way round;
  // only the second leaves.
  app.drag(percent(10, 7), percent(50, 7));
  ASSERT_TRUE(app.isOn<GateSence>());
  app.drag(percent(50, 7), percent(10, 7));
  EXPECT_TRUE(app.isOn<MenuSence>());
}

}  // namespace
}  // namespace sprout
