/*
 * Plays the list and the two kinds of reader as a child would, by taps, drags and the back key,
 * and judges them by the sounds, the music, the transition and the labels that follow. EveryBook
 * runs the same tests on all four books, while PoemReading and ClassicReading each cover one way
 * of reading aloud. Sounds are collected until a test takes them, so open() empties the collection
 * first and each later check sees only what came after the last one. A transition has to be
 * checked before settle() lets it finish.
 */
#include "engine/list_view.h"
#include "reading/classic_reader.h"
#include "reading/poem_reader.h"
#include "reading/reading_list.h"
#include "reading/reading_texts.h"
#include "shell/gate_sence.h"
#include "support/app_test.h"

namespace sprout {
namespace {

const std::string kPlay = "gamestudy_btn_play.png", kPause = "gamestudy_btn_pause.png";
const std::string kPrevious = "gamestudy_btn_prev.png", kNext = "gamestudy_btn_next.png";
const std::string kClick = "ef_btn.mp3";

class ReadingTest : public AppTest {
 protected:
  void open(const std::string& what) {
    app.open(what);
    app.takeSounds();
  }

  // The next sounds to start; none if all stays quiet for longer than any recording lasts.
  std::vector<std::string> nextSounds() {
    // The condition itself fills `sounds` on each step, so the wait ends with the first step that
    // brought a sound. After 15 seconds of silence the list is still empty, and the tests use that
    // to prove that nothing more is read.
    std::vector<std::string> sounds;
    app.advanceUntil([&] { return !(sounds = app.takeSounds()).empty(); }, 15);
    return sounds;
  }
};

class EveryBook : public ReadingTest, public testing::WithParamInterface<int> {
 protected:
  // Item 3 of book 51 opens as "game51:3".
  void openItem(int item) { open(numbered(book.asset(":"), item, "")); }
  ListView& list() { return *app.all<ListView>().at(0); }
  // Items count from 1, the entries of the list from 0.
  Vec2 centreOfEntry(int item) { return app.centreOf(list().item(item - 1)); }

  void expectOnItem(int item, Transition transition) {
    EXPECT_EQ(app.transition(), transition);
    app.settle();
    EXPECT_TRUE(app.isOn<Reader>());
    EXPECT_TRUE(app.showsText(readingTitle(book, item)) && app.showsText(std::to_string(item)));
    // The reader stores its item on each turn, and the list finds its place from it.
    EXPECT_EQ(app.stored(numbered("itemId_game", book.number, "")), item);
  }

  const Game& book = gameNumbered(GetParam());
  const std::string listMusic = numbered("bgmusic_game", book.number, "_gate.mp3");
};

INSTANTIATE_TEST_SUITE_P(Reading, EveryBook, testing::Values(51, 52, 53, 54),
                         testing::PrintToStringParamName());

TEST_P(EveryBook, AnEntryOpensItsItemAndTheListComesBackToTheLastOneRead) {
  // Entry 30 is centred from the store alone. Entry 32 is near enough to be tapped without
  // scrolling, and reading it must move the stored place.
  app.store(book.storeKey(), 30);
  open(book.asset(""));
  EXPECT_EQ(app.music(), listMusic);
  EXPECT_THAT(centreOfEntry(30), IsAt(app.centreOf(list())));

  app.tap(centreOfEntry(32));
  EXPECT_THAT(app.takeSounds(), ElementsAre(kClick));
  EXPECT_EQ(app.music(), "");
  expectOnItem(32, Transition::Fade);
  EXPECT_TRUE(app.shows(kPlay));

  app.tap("gamestudy_btn_back.png");
  EXPECT_EQ(app.transition(), Transition::FadeDown);
  app.settle();
  EXPECT_EQ(app.music(), listMusic);
  EXPECT_THAT(centreOfEntry(32), IsAt(app.centreOf(list())));

  // A new launch shows that the place comes from the store and not from a list that was still in
  // memory.
  app.launch(book.asset(""));
  EXPECT_THAT(centreOfEntry(32), IsAt(app.centreOf(list())));
}

TEST_P(EveryBook, PagesTurnRoundBothEnds) {
  // Back from item 1 leads to the last item, and on from there to item 1 again.
  openItem(1);
  app.tap(kPrevious);
  EXPECT_THAT(app.takeSounds(), ElementsAre(kClick));
  expectOnItem(book.count, Transition::PageBackward);
  app.tap(kNext);
  expectOnItem(1, Transition::PageForward);
  app.tap(kNext);
  expectOnItem(2, Transition::PageForward);
  app.tap(kPrevious);
  expectOnItem(1, Transition::PageBackward);
}

TEST_P(EveryBook, TheListIsLeftWhereATouchEndsOnItsButtonOrByTheKey) {
  open(book.asset(""));
  const Vec2 button = app.centreOf(app.sprite("btn_fallback.png")), beside = button + Vec2(100, 0);
  // A touch that begins on the button but ends beside it does nothing; one that only ends on it
  // counts.
  app.drag(button, beside);
  EXPECT_TRUE(app.isOn<ReadingList>());
  app.drag(beside, button);
  EXPECT_TRUE(app.isOn<GateSence>());
  EXPECT_EQ(app.transition(), Transition::FlipX);

  openItem(3);
  app.back();
  app.settle();
  EXPECT_TRUE(app.isOn<ReadingList>());
  app.back();
  EXPECT_TRUE(app.isOn<GateSence>());
}

TEST_P(EveryBook, TheSoundSwitchSilencesTheListButNotTheReading) {
  // With a stored count of 1 the menu does not ask for consent, so the sound button can be tapped.
  app.store("appUseTime_new", 1);
  app.launch();
  app.tap("btn_sound_open.png");
  open(book.asset(""));
  EXPECT_EQ(app.music(), "");
  app.tap(centreOfEntry(2));
  app.settle();
  app.tap(app.label(readingTitle(book, 2)));
  const std::string recording = app.music();
  EXPECT_THAT(recording, testing::StartsWith(book.asset("_")));
  app.back();
  // With the switch off the list starts no music of its own, so just after the key the recording
  // is still the current one.
  EXPECT_EQ(app.music(), recording);
}

class PoemReading : public ReadingTest {
 protected:
  void SetUp() override { open("game51:3"); }

  static std::string recording(const std::string& row) { return "game51_shi_3_" + row + ".mp3"; }

  // The row being read is known only by its colour, so the labels with that colour are collected
  // in the order of the screen.
  std::vector<std::string> highlighted() {
    std::vector<std::string> found;
    for (const Label* label : app.all<Label>()) {
      if (label->color() == Color{1, 96, 255}) found.push_back(label->text());
    }
    return found;
  }

  void tapControl(const std::string& picture) {
    app.tap(picture);
    EXPECT_THAT(app.takeSounds(), ElementsAre(kClick));
  }

  void expectReads(std::initializer_list<const char*> rows) {
    // Each literal becomes a std::string here, so that it can be joined to the prefix. The colour
    // is checked in the same step in which the recording starts.
    for (const std::string row : rows) {
      EXPECT_THAT(nextSounds(), ElementsAre(recording(row)));
      EXPECT_THAT(highlighted(), ElementsAre(texts().get("game51_shi_3_" + row)));
    }
  }
};

TEST_F(PoemReading, WaitsForPlayThenReadsEachRowToItsEndRoundAndRound) {
  EXPECT_THAT(nextSounds(), IsEmpty());
  tapControl(kPlay);
  expectReads({"title", "author", "content1"});
  // The row is still being read after 1.5 seconds, so the next one waits for its end. After
  // content4 the round begins again with the title.
  app.advance(1.5);
  EXPECT_EQ(app.music(), recording("content1"));
  expectReads({"content2", "content3", "content4", "title"});

  // Turning the page ends the reading: the new poem stays quiet and offers the play button.
  tapControl(kNext);
  EXPECT_THAT(nextSounds(), IsEmpty());
  EXPECT_TRUE(app.shows(kPlay));
}

TEST_F(PoemReading, AfterAPauseTheInterruptedRowIsReadAgain) {
  tapControl(kPlay);
  expectReads({"title", "author", "content1", "content2"});
  tapControl(kPause);
  EXPECT_EQ(app.music(), "");
  EXPECT_THAT(nextSounds(), IsEmpty());
  tapControl(kPlay);
  expectReads({"content2", "content3", "content4"});
  // A pause steps back one row and play moves on one, so the row that was cut short, content4,
  // comes again.
  tapControl(kPause);
  tapControl(kPlay);
  expectReads({"content4", "title"});
  // Two pauses before the next tick step back two rows.
  for (const std::string& control : {kPause, kPlay, kPause, kPlay}) tapControl(control);
  expectReads({"content4", "title"});
}

TEST_F(PoemReading, ATappedRowIsReadAloneAndPlayGoesOnFromIt) {
  // Leaves the automatic reading switched on, so that the tap on a row has something to end.
  for (const std::string& control : {kPlay, kPause, kPlay}) tapControl(control);
  app.tap(app.label("夜来风雨声，"));
  expectReads({"content3"});
  EXPECT_THAT(nextSounds(), IsEmpty());
  EXPECT_THAT(highlighted(), ElementsAre("夜来风雨声，"));
  // Play begins with the tapped row itself and not with the one after it.
  tapControl(kPlay);
  expectReads({"content3", "content4"});
}

class ClassicReading : public ReadingTest {};

TEST_F(ClassicReading, AnItemIsReadOnceASecondAfterItShows) {
  open("game53:7");
  EXPECT_EQ(app.label("释义").color(), kWhite);
  // Quiet at 0.9 seconds, reading at 1.0: the two steps enclose the moment of the start.
  app.advance(0.9);
  EXPECT_THAT(app.takeSounds(), IsEmpty());
  app.advance(0.1);
  EXPECT_THAT(app.takeSounds(), ElementsAre("game53_dzg_7.mp3"));
  // Without auto play the recording ends and nothing follows, and the page stays at 7.
  EXPECT_THAT(nextSounds(), IsEmpty());
  EXPECT_TRUE(app.showsText("7"));
}

TEST_F(ClassicReading, AutoPlayTurnsThePagesUntilItIsPaused) {
  open("game54:63");
  EXPECT_THAT(nextSounds(), ElementsAre("game54_qzw_63.mp3"));
  app.tap(kPlay);
  // Play starts the recording from the beginning, although it was already running.
  EXPECT_THAT(app.takeSounds(), ElementsAre(kClick, "game54_qzw_63.mp3"));
  // The page must not turn while its recording still sounds; the turn follows within a second of
  // the end. Item 63 is the last, so item 1 comes next.
  while (!app.music().empty()) {
    ASSERT_TRUE(app.showsText("63"));
    app.advance();
  }
  EXPECT_TRUE(app.advanceUntil([&] { return app.transition() == Transition::PageForward; }, 1));
  EXPECT_THAT(nextSounds(), ElementsAre("game54_qzw_1.mp3"));
  EXPECT_THAT(nextSounds(), ElementsAre("game54_qzw_2.mp3"));

  // Turning by hand does not end auto play here: item 3 is read and item 4 follows by itself.
  app.tap(kNext);
  EXPECT_THAT(app.takeSounds(), ElementsAre(kClick));
  EXPECT_THAT(nextSounds(), ElementsAre("game54_qzw_3.mp3"));
  EXPECT_THAT(nextSounds(), ElementsAre("game54_qzw_4.mp3"));

  app.tap(kPause);
  EXPECT_EQ(app.music(), "");
  app.advance(15);
  EXPECT_TRUE(app.showsText("4") && app.shows(kPlay));
}

TEST_F(ClassicReading, ATapOnTheWordsPulsesThemReadsThemAgainAndEndsAutoPlay) {
  open("game52:1");
  app.advance(1);
  app.tap(kPlay);
  app.takeSounds();
  const Label& words = app.label("人之初 性本善 性相近 习相远");
  app.tap(words);
  EXPECT_THAT(app.takeSounds(), ElementsAre("game52_szj_1.mp3"));
  app.advance(0.05);
  EXPECT_FLOAT_EQ(words.scale().x, 0.6f);
  // This stops the test if anything more is read, as a page may then have turned and `words` would
  // refer to a label of the page before.
  ASSERT_THAT(nextSounds(), IsEmpty());
  EXPECT_FLOAT_EQ(words.scale().x, 0.5f);
  EXPECT_TRUE(app.shows(kPlay));
}

}  // namespace
}  // namespace sprout
