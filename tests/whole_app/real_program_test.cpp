// The real program in a real window. The app inside the test gets the same input, and so tells where
// things are and what the window should show.
#include <sys/resource.h>

#include <set>
#include <thread>

#include "cards/sqlite_manager.h"
#include "support/app_test.h"
#include "support/players/lights_player.h"
#include "support/real_window.h"

namespace sprout {
namespace {

constexpr auto kProgress = "finishGateId_game31";
constexpr auto kSave = "game67write_btn_save.png";

class RealProgram : public AppTest {
 protected:
  int storedByProgram(const std::string& key) { return Settings(data.path() / "settings.txt").get(key); }

  void start(const std::string& open = "") {
    app.launch(open);
    window.start(data.path(),
                 open.empty() ? std::vector<std::string>() : std::vector<std::string>{"--open", open});
    expectTheSameScreen();
  }
  void expectTheSameScreen() {
    app.settle();
    ASSERT_TRUE(window.comesToShow(app.screenshot()));
  }
  void click(Vec2 point) {
    app.tap(point);
    window.click(point);
  }
  void follow(Vec2 point) {
    click(point);
    expectTheSameScreen();
  }
  void follow(const std::string& image) { follow(app.centreOf(app.sprite(image))); }
  void solveTheLights() {
    for (const Vec2 light : fewestLightTaps(app)) click(light);
  }

  // The save button fades when a character is praised, and is lit while there is ink to save.
  bool showsPraise(const Image& emptyPad) {
    constexpr double kFaint = 0.95;
    return window.likeness(emptyPad, app.boxOf(app.sprite(kSave))) > kFaint;
  }

  // Gives the pad as it looks before the ink.
  Image inkACharacter() {
    start("game67");
    follow("game67_btn_write.png");
    const Image emptyPad = app.screenshot();
    window.stroke({percent(30, 30), percent(50, 33), percent(70, 30)});
    EXPECT_TRUE(eventually([&] { return !showsPraise(emptyPad); }, 5)) << "the ink lights the save button";
    return emptyPad;
  }
  // Gives the pad as it looks before the ink, and again once the character is praised.
  Image writeACharacter() {
    const Image emptyPad = inkACharacter();
    window.click(app.centreOf(app.sprite(kSave)));
    return emptyPad;
  }

  SqliteManager::Rows storedRows() {
    engine().files.writableFolder = data.path();
    SqliteManager store;
    store.openOrCreateSqliteDatebase();
    return store.searchData("select * from t_font");
  }
  // How many characters the program has stored; each must have its picture.
  size_t storedCharacters() {
    const SqliteManager::Rows rows = storedRows();
    for (const SqliteManager::Row& row : rows) EXPECT_TRUE(Image::load(row.at("file_path")));
    return rows.size();
  }

  TemporaryFolder data;
  RealWindow window;
};

TEST_F(RealProgram, GoesFromConsentToAWonLevelAndFindsItAtTheNextStart) {
  constexpr int kEntryBeforeTheLights = 14;
  app.store("savedItemNo", kEntryBeforeTheLights);
  Settings(data.path() / "settings.txt").set("savedItemNo", kEntryBeforeTheLights);
  start();
  follow("yszc_btn_ok.png");
  EXPECT_EQ(readFile(data.path() / "consent.txt"), "agreed\n");
  follow("btn_start1.png");
  follow(percent(95, 45));  // the next card, which peeks in from the right
  follow("game31_gate_open.png");
  solveTheLights();
  app.advance(1);
  expectTheSameScreen();
  EXPECT_EQ(storedByProgram(kProgress), 1);

  for (int screens = 0; screens < 3; ++screens) {
    app.back();
    window.pressEscape();
    expectTheSameScreen();
  }
  window.pressEscape();
  EXPECT_EQ(window.program().output(), "");
  EXPECT_EQ(window.program().wait(), EXIT_SUCCESS);

  start();
  follow("btn_start1.png");
  follow("gatebg_15.png");
  follow(app.centreOf(app.label("2")));
  EXPECT_TRUE(app.shows("game31_gamebg.png")) << "level 2 has opened, here and in the window";
}

// Where the window keeps its picture, a frame copies only what it changed to the screen.
TEST_F(RealProgram, ShowsWhatEachFrameChangesAndKeepsTheRest) {
  constexpr float kAround = 90;
  constexpr double kAlike = 0.99;
  start("game31:10");
  const std::vector<Vec2> taps = fewestLightTaps(app);
  ASSERT_GT(taps.size(), 2u) << "two taps leave it unsolved";
  for (const Vec2 light : {taps[0], taps[1]}) {
    click(light);
    app.advance(1);  // the lights turn
    const Image shot = app.screenshot();
    const Rect around(light - Vec2(kAround, kAround), {2 * kAround, 2 * kAround});
    EXPECT_TRUE(eventually([&] { return window.likeness(shot, around) > kAlike; }))
        << light.x << ", " << light.y;
    EXPECT_GT(window.likeness(shot), kAlike) << "the lights and all around them";
  }
}

// The window's new back buffer comes with a swap of the buffers; frames copied before it would be lost.
TEST_F(RealProgram, ShowsAllOfAWindowOfANewSize) {
  start("game31:10");
  window.growTaller(100);
  expectTheSameScreen();
  click(fewestLightTaps(app).front());
  app.advance(1);  // the lights turn
  expectTheSameScreen();
}

// A write past the limit on a file's size fails, as on a full disk, in place of ending the program.
TEST_F(RealProgram, RefusesACharacterPastTheLimitOnAFilesSizeAndStoresItOnceThereIsRoom) {
  const Image emptyPad = inkACharacter();
  rlimit usual{};
  ASSERT_EQ(prlimit(window.program().id(), RLIMIT_FSIZE, nullptr, &usual), 0);
  const rlimit small{8 * 1024, usual.rlim_max};
  ASSERT_EQ(prlimit(window.program().id(), RLIMIT_FSIZE, &small, nullptr), 0);
  window.click(app.centreOf(app.sprite(kSave)));
  EXPECT_THAT(window.program().readLine(), HasSubstr("sprout: cannot store in the record store"));
  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_FALSE(showsPraise(emptyPad)) << "the ink stays for another try";

  ASSERT_EQ(prlimit(window.program().id(), RLIMIT_FSIZE, &usual, nullptr), 0);
  window.click(app.centreOf(app.sprite(kSave)));
  EXPECT_TRUE(eventually([&] { return showsPraise(emptyPad); }, 5));
  EXPECT_EQ(storedCharacters(), 1u);
  window.program().signal(SIGKILL);
  EXPECT_EQ(window.program().output(), "") << "one line for the one refusal";
}

// A game, the picture that a tap on it animates, and one that then stays where it is.
struct TappedGame {
  const char* open;
  const char* picture;
  const char* stillPicture;
};

void PrintTo(const TappedGame& game, std::ostream* out) {
  *out << game.open;
}

// A window manager passes on every size that the window is given. Given two at once, the window has the
// second while the program may still paint a frame for the first; the child's game must go on all the same.
class QuickResizes : public AppTest, public testing::WithParamInterface<TappedGame> {
 protected:
  TemporaryFolder data;
  RealWindow window{Desk::Managed};
};

// Each burst of changes ends at the canvas's size, which the window then shows whole.
TEST_P(QuickResizes, LeaveTheGameRunningAndShownWhole) {
  constexpr int kBursts = 10, kRoundsABurst = 20;
  constexpr double kMostSecondsToQuit = 10, kMostSecondsToShow = 2;
  constexpr double kAlike = 0.9;
  app.launch(GetParam().open);
  const Vec2 tap = app.centreOf(app.sprite(GetParam().picture));
  app.tap(tap);
  app.settle();
  const Image shot = app.screenshot();
  const Rect still = app.boxOf(app.sprite(GetParam().stillPicture));
  window.start(data.path(), {"--open", GetParam().open});
  for (int burst = 0; burst < kBursts; ++burst) {
    window.resizeQuickly(kRoundsABurst, tap);
    ASSERT_TRUE(window.program().isRunning()) << window.program().output();
    ASSERT_TRUE(eventually([&] { return window.likeness(shot, still) > kAlike; }, kMostSecondsToShow))
        << "after burst " << burst;
  }
  window.program().signal(SIGTERM);  // a request to quit, as from the desktop
  ASSERT_TRUE(eventually([&] { return !window.program().isRunning(); }, kMostSecondsToQuit));
  EXPECT_EQ(window.program().wait(), EXIT_SUCCESS);
  EXPECT_EQ(window.program().output(), "");
}

INSTANTIATE_TEST_SUITE_P(, QuickResizes,
                         testing::Values(TappedGame{"game66:1", "game66_obj_6.png", "dialog_close.png"},
                                         TappedGame{"game4:1", "game4_hero_1.png", "btn_fallback.png"}),
                         [](const auto& game) {
                           const std::string open = game.param.open;
                           return open.substr(0, open.find(':'));
                         });

class KillingTheProgram : public RealProgram {
 protected:
  std::vector<Path> filesEndingIn(const std::string& ending) {
    std::vector<Path> found;
    for (const auto& file : std::filesystem::directory_iterator(data.path())) {
      if (file.path().string().ends_with(ending)) found.push_back(file);
    }
    return found;
  }

  // Kills it shortly after a draft or the database's journal appears. True if that was still there.
  bool killWhileItWrites(const std::string& ending, std::chrono::microseconds delay) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (filesEndingIn(ending).empty() && std::chrono::steady_clock::now() < deadline) {
    }
    std::this_thread::sleep_for(delay);
    window.program().signal(SIGKILL);
    window.program().wait();
    return !filesEndingIn(ending).empty();
  }

  void winALevel() {
    start("game31:" + std::to_string(storedByProgram(kProgress) % 60 + 1));
    solveTheLights();
  }

  // Kills it once the praise shows, or after a while; true if it had praised the character by then.
  bool killAfterASave(std::chrono::milliseconds delay) {
    const Image emptyPad = writeACharacter();
    if (delay == delay.zero()) {
      eventually([&] { return showsPraise(emptyPad); }, 3);
    } else {
      std::this_thread::sleep_for(delay);
    }
    const bool isPraised = showsPraise(emptyPad);
    window.program().signal(SIGKILL);
    window.program().wait();
    return isPraised;
  }
};

// SPROUT_KILLS sets how often. A kill after a save comes as soon as the child hears the praise, or later.
TEST_F(KillingTheProgram, LosesNothingThatWasStoredBefore) {
  winALevel();
  ASSERT_TRUE(eventually([&] { return storedByProgram(kProgress) == 1; }));
  const Image emptyPad = writeACharacter();
  ASSERT_TRUE(
      eventually([&] { return showsPraise(emptyPad); }));  // a reader before it could lock the writer out
  ASSERT_EQ(storedCharacters(), 1u);

  const std::string kPraise = "praise";
  const std::array<std::string, 4> targets = {"settings.txt.new", ".png.new", "-journal", kPraise};
  const int kills = numberFromEnvironment("SPROUT_KILLS", targets.size());
  std::map<std::string, int> midWrite;
  for (int kill = 0; kill < kills; ++kill) {
    const int levels = storedByProgram(kProgress);
    const size_t characters = storedCharacters();
    const std::string& target = targets[kill % targets.size()];
    const int round = kill / targets.size();
    for (const Path& draft : filesEndingIn(".new")) std::filesystem::remove(draft);
    if (target == kPraise) {
      constexpr int kLongerThanThePutAway = 1700;
      const bool isPraised = killAfterASave(std::chrono::milliseconds(round * 173 % kLongerThanThePutAway));
      midWrite[target] += isPraised;
      if (isPraised) {
        ASSERT_EQ(storedCharacters(), characters + 1) << "kill " << kill << " came after the praise";
      }
    } else {
      target == targets[0] ? winALevel() : (void)writeACharacter();
      midWrite[target] += killWhileItWrites(target, std::chrono::microseconds(round % 4 * 700));
    }
    ASSERT_GE(storedByProgram(kProgress), levels) << "kill " << kill;
    ASSERT_GE(storedCharacters(), characters) << "kill " << kill;
  }
  std::cout << "of " << kills << " kills, these came in the middle of a write or after a praise:";
  for (const auto& [target, count] : midWrite) std::cout << ' ' << count << " of a " << target;
  std::cout << '\n';

  // The pictures and drafts that a kill left without a row go at the next visit to the cards.
  start("game67");
  std::set<std::string> named;
  for (const SqliteManager::Row& row : storedRows()) named.insert(Path(row.at("file_path")).filename());
  std::vector<std::string> leftovers;
  for (const Path& file : filesIn(data.path())) {
    const std::string name = file.filename();
    if (name.starts_with("image_") && (name.ends_with(".png.new") || !named.contains(name)))
      leftovers.push_back(name);
  }
  EXPECT_THAT(leftovers, IsEmpty());
}

}  // namespace
}  // namespace sprout
