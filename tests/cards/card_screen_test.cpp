/*
 * Tests the picture card screens, whose cards lie on pages and open in a dialog that shows and
 * speaks their names. One group of tests runs for each of seven card sets: it opens the cards page
 * by page, taps the picture and both name plates and compares the sounds, then steps round the
 * ends of the set. The rest check what the sets share, namely turning pages by arrow or drag, what
 * the dialog holds back from the page, and when music stops. Sounds are collected until taken, so
 * the tests clear them before the tap they want to hear.
 */
#include "cards/card_screen.h"

#include <fmt/format.h>

#include <set>

#include "support/app_test.h"

namespace sprout {
namespace {

constexpr Vec2 kDialogPicture = percent(50, 55);
// The plates' centres are both where the tests tap for the spoken names and the heights at which
// the written names are expected.
constexpr Vec2 kChinesePlate = percent(51, 32);
constexpr Vec2 kEnglishPlate = percent(51, 22);
constexpr Vec2 kNextCard = percent(85, 55);
constexpr Vec2 kPreviousCard = percent(15, 55);
constexpr Vec2 kPreviousPage = percent(70, 8);
constexpr Vec2 kNextPage = percent(90, 8);

class PictureCards : public AppTest {
 protected:
  int page() { return app.screen<CardScreen>().curentPageNo; }
  bool isDialogShown() { return app.shows("dialog_close.png"); }

  std::vector<std::string> soundsOfTap(Vec2 point) {
    app.advance(0.15);  // until the last pulse is over
    // Throws away what was heard earlier, so the result holds the sounds of this tap alone.
    app.takeSounds();
    app.tap(point);
    return app.takeSounds();
  }
};

// The two sounds are kinds that go into an asset key, such as cn for the Chinese name, rather than
// whole file names.
struct SetFacts {
  int number;
  int cards;
  int cardsPerPage;
  const char* openingSound;
  const char* pictureSound;
};

// GoogleTest finds this by the namespace of its argument, so it must stay beside SetFacts.
// Failures then name the set instead of dumping its bytes.
void PrintTo(const SetFacts& facts, std::ostream* out) {
  *out << "set " << facts.number;
}

class EveryCardSet : public PictureCards, public testing::WithParamInterface<SetFacts> {
 protected:
  const SetFacts& facts = GetParam();
  // Must come after facts, since members are initialised in the order of their declaration.
  const Game& game = gameNumbered(facts.number);

  // Pictures, sounds and texts share this pattern: for card 1 of set 61, an empty kind gives
  // game61_obj_1 and cn gives game61_objcn_1.
  std::string key(const std::string& kind, int id) { return game.asset(fmt::format("_obj{}_{}", kind, id)); }
  std::string picture(int id) { return key("", id) + ".png"; }
  auto JustTheSound(const std::string& kind, int id) { return ElementsAre(key(kind, id) + ".mp3"); }

  void expectNameOnPlate(const std::string& name, Vec2 plateCentre) {
    // Stops this helper alone, before an empty name is looked up as a label. The calling test goes
    // on.
    ASSERT_THAT(name, Not(IsEmpty()));
    const Rect text = app.boxOf(app.label(name));
    const Rect plate = app.boxOf(app.sprite(cardSet(facts.number).dialog.namePlate));
    EXPECT_NEAR(text.centre().y, plateCentre.y, 3) << name;
    // The loudspeaker at the plate's left end is taken to be as wide as the plate is high.
    EXPECT_GT(text.x, plate.x + plate.height) << name << " covers the loudspeaker";
    EXPECT_LT(text.maxX(), plate.maxX() - 10) << name;
  }

  // Needs the card's page open with no dialog, and leaves it so for the next card.
  void tryCard(int id) {
    SCOPED_TRACE(picture(id));
    EXPECT_THAT(soundsOfTap(app.centreOf(app.sprite(picture(id)))), JustTheSound(facts.openingSound, id));
    EXPECT_THAT(app.centreOf(app.sprite(picture(id))), IsAt(kDialogPicture));
    expectNameOnPlate(texts().get(key("cn", id)), kChinesePlate);
    expectNameOnPlate(texts().get(key("en", id)), kEnglishPlate);
    EXPECT_THAT(soundsOfTap(kDialogPicture), JustTheSound(facts.pictureSound, id));
    EXPECT_THAT(soundsOfTap(kChinesePlate), JustTheSound("cn", id));
    EXPECT_THAT(soundsOfTap(kEnglishPlate), JustTheSound("en", id));
    app.tap("dialog_close.png");
    EXPECT_FALSE(isDialogShown());
    // A card's sound can play as music, as the call of set 62 does in the last test, and must not
    // outlast the dialog.
    EXPECT_EQ(app.music(), "");
  }
};

TEST_P(EveryCardSet, EveryCardOpensShowsItsNamesAndPlaysItsSounds) {
  // For set 61, 5 pages of 8 cards make 40. The page turns below rely on this, so a mismatch ends
  // the test.
  ASSERT_EQ(game.count * facts.cardsPerPage, facts.cards);
  app.launch(game.asset(""));
  std::set<std::string> names;
  for (int id = 1; id <= facts.cards; ++id) {
    tryCard(id);
    // Both languages share one set, so 40 cards must give 80 different names.
    names.insert({texts().get(key("cn", id)), texts().get(key("en", id))});
    // With 8 cards a page this turns after cards 8, 16, 24 and 32. After the last card there is no
    // turn, as it would lead round to page 1.
    if (id % facts.cardsPerPage == 0 && id < facts.cards) {
      app.tap(kNextPage);
      app.settle();
    }
  }
  EXPECT_THAT(names, SizeIs(2 * facts.cards)) << "two cards share a name";
  EXPECT_FALSE(fileExists(Driver::pack() / picture(facts.cards + 1))) << "a card that no page shows";
}

TEST_P(EveryCardSet, NoCardCoversANeighbourOrAnArrowAndTheDialogWraps) {
  app.launch(game.asset(""));
  for (int id = 1; id <= facts.cardsPerPage; ++id) {
    // Taking just the lower numbers compares each pair once and no card with itself.
    for (int other = 1; other < id; ++other) {
      EXPECT_FALSE(app.boxOf(app.sprite(picture(id))).intersects(app.boxOf(app.sprite(picture(other)))))
          << id;
    }
  }
  app.tap(picture(1));
  const Sprite& next = app.sprite(cardSet(facts.number).dialog.nextButton);
  EXPECT_FALSE(app.boxOf(app.sprite(picture(1))).intersects(app.boxOf(next)));

  EXPECT_THAT(soundsOfTap(kPreviousCard), JustTheSound(facts.openingSound, facts.cards));
  EXPECT_TRUE(app.showsText(texts().get(key("en", facts.cards))));
  EXPECT_THAT(soundsOfTap(kNextCard), JustTheSound(facts.openingSound, 1));
  EXPECT_THAT(soundsOfTap(kNextCard), JustTheSound(facts.openingSound, 2));
  EXPECT_THAT(soundsOfTap(kPreviousCard), JustTheSound(facts.openingSound, 1));
  // The dialog went to the last card and back, yet the page beneath it did not turn.
  EXPECT_EQ(page(), 1);
}

// The closing lambda names each case by its set number, which GoogleTest needs to be unique.
INSTANTIATE_TEST_SUITE_P(Cards, EveryCardSet,
                         testing::Values(SetFacts{61, 40, 8, "cn", "call"},
                                         SetFacts{62, 32, 8, "call", "call"}, SetFacts{63, 28, 7, "cn", "cn"},
                                         SetFacts{64, 40, 8, "cn", "call"},
                                         SetFacts{65, 9, 9, "call", "call"},
                                         SetFacts{66, 10, 10, "call", "call"},
                                         SetFacts{67, 10, 10, "cn", "cn"}),
                         [](const auto& info) { return std::to_string(info.param.number); });

TEST_F(PictureCards, PagesFormARingAndTheLastOneSeenIsRemembered) {
  // The sound and the transition are checked while the page is turning, the page number and its
  // ball after it has settled. The balls stand 8 percent apart, from 34 for page 1 to 66 for page
  // 5.
  const auto expectTurn = [&](Transition transition, int expected) {
    EXPECT_THAT(app.takeSounds(), ElementsAre("ef_btn.mp3"));
    EXPECT_EQ(app.transition(), transition);
    app.settle();
    EXPECT_EQ(page(), expected);
    EXPECT_THAT(app.centreOf(app.sprite("ball_selected2.png")), IsAt(percent(26 + 8 * expected, 15)));
  };
  app.launch("game61");
  app.tap(kPreviousPage);
  expectTurn(Transition::SlideFromLeft, 5);
  app.tap(kNextPage);
  expectTurn(Transition::SlideFromRight, 1);
  // A move of 21 turns the page, while 20 is still a tap in the next test. The finger lifts over a
  // card, which must not open.
  app.drag(percent(25, 75) + Vec2(21, 0), percent(25, 75));  // ends on a card
  expectTurn(Transition::SlideFromRight, 2);
  app.drag(percent(10, 8) - Vec2(21, 0), percent(10, 8));  // ends on the back button
  expectTurn(Transition::SlideFromLeft, 1);
  app.tap(kPreviousPage);
  // Launches again without waiting for the turn to settle, and page 5 must still be remembered.
  app.launch("game61");
  EXPECT_EQ(page(), 5);
}

TEST_F(PictureCards, AShortMoveIsATapAndSoIsAnyMoveInASetOfOnePage) {
  app.launch("game61");
  app.drag(percent(25, 75) + Vec2(20, 0), percent(25, 75));
  EXPECT_THAT(app.labelTexts(), ElementsAre("小狗", "dog"));
  app.open("game65");
  // All nine cards of set 65 fit on one page, so there is nothing to turn to and even this long
  // move opens a card.
  app.drag(percent(90, 60), percent(30, 60));
  EXPECT_THAT(app.labelTexts(), ElementsAre("下雨", "rain"));
}

TEST_F(PictureCards, TheDialogShieldsThePageButNotFromTheBackKey) {
  // The back key must lead to the catalogue page that holds this item.
  app.store("savedItemNo", 5);
  app.launch("game61");
  app.tap("game61_obj_1.png");
  for (const Vec2 point : {percent(25, 78), percent(10, 8), kPreviousPage, kNextPage}) {
    EXPECT_THAT(soundsOfTap(point), IsEmpty());
  }
  // Long enough to turn the page if the dialog were not open.
  app.drag(percent(80, 90), percent(20, 90));
  EXPECT_TRUE(isDialogShown());
  app.back();
  EXPECT_EQ(app.transition(), Transition::FlipX);
  EXPECT_TRUE(app.shows("gatebg_5.png"));
}

TEST_F(PictureCards, TheCatalogueMusicStopsAndACardSpeaksOnce) {
  app.store("savedItemNo", 6);
  app.launch("game62");
  app.tap("btn_fallback3.png");
  app.settle();
  // The music has to be running here, or its silence after the set opens would prove nothing.
  ASSERT_EQ(app.music(), "bgmusic_gate.mp3");
  app.tap("gatebg_6.png");
  app.settle();
  EXPECT_EQ(app.music(), "");
  app.tap("game62_obj_5.png");
  EXPECT_EQ(app.music(), "game62_objcall_5.mp3");
  // A call that looped would keep the music from falling silent in this time.
  EXPECT_TRUE(app.advanceUntil([&] { return app.music().empty(); }, 4.2));
}

}  // namespace
}  // namespace sprout
