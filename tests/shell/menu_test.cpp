/*
 * Takes the app from the loading screen through the consent dialogs to the menu and checks what
 * each lets through. The stored "appUseTime_new" decides whether consent is asked: the tests of
 * Consent start without it, and those of Menu store 1 first to get past the dialog. Answers and
 * opened links are recorded by the test's host, where the tests read them.
 */
#include "shell/menu_sence.h"

#include <thread>

#include "host/desktop_host.h"
#include "shell/gate_sence.h"
#include "support/app_test.h"
#include "support/players/handwriter.h"

namespace sprout {
namespace {

class Loading : public AppTest {};

TEST_F(Loading, CountsToAHundredThenShowsTheMenuWithoutATransition) {
  app.beginLaunch();
  EXPECT_THAT(app.labelTexts(), ElementsAre("正在加载……", "0%"));
  const Label& percentage = app.label("0%");
  // The key must do nothing while the app loads; that it has not ended is checked at the end.
  app.back();
  // Yields so that the threads that load pictures can get on, then hands over what they have
  // finished, until the menu takes the place of the loading screen.
  while (app.isOn<LoadingSence>()) {
    std::this_thread::yield();
    textures().deliverLoaded();  // without a frame, so that the loading screen outlives its last report
  }
  EXPECT_EQ(percentage.text(), "100%");
  EXPECT_TRUE(app.isOn<MenuSence>());
  EXPECT_EQ(app.transition(), Transition::None);
  EXPECT_FALSE(director().hasEnded());
}

TEST_F(Loading, ADamagedPictureDoesNotStopTheStart) {
  // One picture that cannot be decoded is reported by name, and the start goes on without it.
  app.overrideAsset("fog_2.png", "not a picture");
  app.launch();
  EXPECT_TRUE(app.isOn<MenuSence>());
  EXPECT_THAT(app.takeProblems(), ElementsAre(HasSubstr("fog_2.png")));
}

class Consent : public AppTest {
 protected:
  void SetUp() override { app.launch(); }
  bool isAsking() { return app.shows("yszc_bg.png"); }
};

TEST_F(Consent, IsAskedOnlyAtTheFirstStartAndBlocksTheMenu) {
  ASSERT_TRUE(isAsking());
  // These buttons lie under the dialog. If one got through, the app would leave the menu, end, or
  // switch the sound off.
  for (const char* button : {"btn_start1.png", "btn_exit.png", "btn_sound_open.png"}) app.tap(button);
  EXPECT_TRUE(app.isOn<MenuSence>() && !director().hasEnded() && GameUtil::isSoundOpen);

  app.tap("yszc_btn_ok.png");
  EXPECT_FALSE(isAsking());
  EXPECT_THAT(app.host.answers, ElementsAre(true));

  app.launch();
  EXPECT_FALSE(isAsking());
  EXPECT_EQ(app.stored("appUseTime_new"), 2);
  // Both buttons bring the dialog back later. Each new consent is reported to the host again,
  // which makes three, but the count stays at 2 because only a launch raises it.
  for (const char* button : {"yszc_showbtn1.png", "yszc_showbtn2.png"}) {
    app.tap(button);
    EXPECT_TRUE(isAsking()) << button;
    app.tap("yszc_btn_ok.png");
  }
  EXPECT_THAT(app.host.answers, ElementsAre(true, true, true));
  EXPECT_EQ(app.stored("appUseTime_new"), 2);
}

TEST_F(Consent, LinksOpenPagesOfThePackAndKeepTheDialog) {
  app.tap(app.label("隐私政策"));
  app.tap(app.label("用户协议"));
  EXPECT_TRUE(isAsking());
  EXPECT_THAT(app.host.openedUrls, ElementsAre("http://consent.test/html/yszc/yszc_zorpavellin.html",
                                               "http://consent.test/html/yhxy/yhxy_zorpavellin.html"));
  for (const std::string& url : app.host.openedUrls) {
    // Without the server's address the link is a path inside the pack, where the page has to
    // exist.
    EXPECT_TRUE(fileExists(app.pack().string() + url.substr(app.host.consentServer().size()))) << url;
  }
}

TEST_F(Consent, CanStillBeGivenInTheSecondDialog) {
  app.tap("yszc_btn_cancel.png");
  // The first refusal only leads to the second dialog; nothing is reported until that one is
  // answered.
  EXPECT_THAT(app.host.answers, IsEmpty());
  app.tap("yszc_btn_second_ok.png");
  EXPECT_FALSE(isAsking());
  EXPECT_THAT(app.host.answers, ElementsAre(true));
  EXPECT_EQ(app.stored("appUseTime_new"), 1);
}

TEST_F(Consent, DecliningEndsTheAppAndAsksAgainNextTime) {
  app.tap("yszc_btn_cancel.png");
  app.tap("yszc_btn_second_exit.png");
  app.tap("btn_start1.png");
  // The app ends a moment after the button and not at once: still running here, ended 0.2 seconds
  // later.
  EXPECT_FALSE(director().hasEnded());
  app.advance(0.2);
  EXPECT_TRUE(director().hasEnded());
  EXPECT_THAT(app.host.answers, ElementsAre(false));
  app.launch();
  EXPECT_TRUE(isAsking());
}

TEST_F(Consent, EachDialogsTextFitsItsPanelAboveWhatFollowsIt) {
  const auto expectFits = [&](const char* key, const Node& below) {
    const Label& text = app.label(texts().get(key));
    const Rect box = app.boxOf(text);
    const Rect panel = app.boxOf(app.sprite("yszc_bg.png"));
    EXPECT_LE(text.textSize().width, text.contentSize().width) << key;
    // The text is measured before scaling, the box after it, so their heights give the scale. Text
    // 400 high in a label of 500 whose box is 250 high takes up 200, counted down from the top of
    // the box.
    const float textBottom = box.maxY() - text.textSize().height * box.height / text.contentSize().height;
    EXPECT_GT(textBottom, app.boxOf(below).maxY()) << key;
    EXPECT_TRUE(panel.x < box.x && box.maxX() < panel.maxX() && box.maxY() < panel.maxY()) << key;
  };
  expectFits("yszc_yyxy_content", app.label(texts().get("yszc_yyxy_dianjichakan")));
  app.tap("yszc_btn_cancel.png");
  expectFits("second_yszc_yyxy_content", app.sprite("yszc_btn_second_ok.png"));
}

TEST_F(Consent, ThePrivacyPageNamesEveryFileThatTheAppKeeps) {
  app.tap("yszc_btn_ok.png");
  // The test's host only notes the answers in a list, so the desktop host is called as well, to
  // leave its own file in the directory.
  DesktopHost({}, {{app.pack()}, app.dataDir()}).isUserAgreeYszc(true);
  app.open("game67");
  app.tap("game67_btn_write.png");
  app.settle();
  handwriter::writeAndSave(app, 1, 10);
  app.settle();
  // Quits before the directory is read, so that what is written at the end is there too.
  app.quit();

  const std::string page = readFile(app.pack() / "html/yszc/yszc_zorpavellin.html").value();
  std::set<std::string> kept;
  for (const auto& file : std::filesystem::directory_iterator(app.dataDir())) {
    const std::string name = file.path().filename().string();
    // The saved pictures have differing names, so they count together under their common
    // beginning, which is also what the page must mention.
    kept.insert(name.starts_with("image_") ? "image_" : name);
  }
  EXPECT_THAT(kept, ElementsAre("consent.txt", "image_", "settings.txt", "user_record.db3"));
  for (const std::string& name : kept) EXPECT_THAT(page, HasSubstr(name));
}

class Menu : public AppTest {
 protected:
  void SetUp() override {
    app.store("appUseTime_new", 1);
    app.launch();
  }
};

TEST_F(Menu, TheSoundSwitchSilencesMusicEverywhereButNotEffects) {
  EXPECT_EQ(app.music(), "bgmusic_menu.mp3");
  EXPECT_EQ(audio().musicVolume(), 0.5);
  app.tap("btn_sound_open.png");
  EXPECT_EQ(app.music(), "");

  app.takeSounds();
  app.tap("btn_start1.png");
  app.settle();
  ASSERT_TRUE(app.isOn<GateSence>());
  app.back();
  app.settle();
  // Both clicks, for the start button and the back key, still sound with the music off.
  EXPECT_THAT(app.takeSounds(), ElementsAre("ef_btn.mp3", "ef_btn.mp3"));

  app.tap("btn_sound_close.png");
  EXPECT_EQ(app.music(), "bgmusic_menu.mp3");
}

TEST_F(Menu, AStoredCountOutOfRangeAsksNothingAndDoesNotOverflow) {
  // The largest int has to stay as it is, since one more would overflow; -5 counts up to -4.
  // Neither is taken for a first start.
  for (const auto& [stored, next] :
       {std::pair{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()}, {-5, -4}}) {
    app.store("appUseTime_new", stored);
    app.launch();
    EXPECT_FALSE(app.shows("yszc_bg.png"));
    EXPECT_EQ(app.stored("appUseTime_new"), next);
  }
}

TEST_F(Menu, TheExitButtonAndTheBackKeyEndTheAppSilently) {
  app.takeSounds();
  app.tap("btn_exit.png");
  EXPECT_TRUE(director().hasEnded());
  EXPECT_THAT(app.takeSounds(), IsEmpty());
  app.launch();
  app.back();
  EXPECT_TRUE(director().hasEnded());
}

TEST_F(Menu, TitlePiecesJumpOneAfterAnotherForEver) {
  // Starts in the middle of a jump, so that each later step of 0.6 seconds finds the next piece at
  // its height.
  app.advance(0.3);
  for (int turn = 0; turn < 10; ++turn, app.advance(0.6)) {
    for (int piece = 1; piece <= 8; ++piece) {
      // The lift is measured from the resting place: pieces 1 to 4 rest at 80 percent of the
      // height, 5 to 8 at 65.
      const float lift =
          app.sprite(numbered("title_", piece)).position().y - percent(0, piece <= 4 ? 80 : 65).y;
      // In turn 0 piece 1 is up, in turn 7 piece 8, and in turn 8 piece 1 again, as 8 % 8 + 1 is
      // 1. The ten turns thus go past the end of the round.
      EXPECT_NEAR(lift, piece == turn % 8 + 1 ? 35 : 0, 0.5) << "turn " << turn << ", piece " << piece;
    }
  }
}

TEST_F(Menu, TheBackgroundStopsTimeButNotTheMusic) {
  app.goToBackground();
  // A second in the background brings no firework, yet half a second after the return the first
  // one shows.
  app.advance(1);
  EXPECT_FALSE(app.shows("firework1.png") || app.shows("firework3.png"));
  EXPECT_EQ(app.music(), "bgmusic_menu.mp3");
  app.comeBack();
  app.advance(0.5);
  EXPECT_TRUE(app.shows("firework1.png"));
}

}  // namespace
}  // namespace sprout
