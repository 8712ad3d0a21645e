#include <fmt/chrono.h>
#include <fmt/format.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "cards/number_cards.h"
#include "cards/record_screens.h"
#include "cards/write_sence.h"
#include "support/app_test.h"
#include "support/players/handwriter.h"

namespace sprout {
namespace {

using handwriter::write;
using handwriter::writeAndSave;

const std::string kSave = "game67write_btn_save.png";
const std::string kClear = "game67write_btn_clear.png";
const std::string kRecordItem = "game67record_list_item.png";
constexpr Vec2 kPadMiddle = percent(50, 31);
constexpr std::chrono::seconds kSomeTime{1'700'000'000};

bool isInked(const Image& image, Vec2 point) {
  const Color pixel = image.at(static_cast<int>(point.x), image.height - 1 - static_cast<int>(point.y));
  return pixel.a > 200 && pixel.r < 90 && pixel.b < 90;
}

class Handwriting : public AppTest {
 protected:
  void tapAndSettle(const std::string& image) {
    app.tap(image);
    app.settle();
  }
  void openPad() {
    app.open("game67");
    tapAndSettle("game67_btn_write.png");
  }
  void openRecords() {
    app.open("game67");
    tapAndSettle("game67_btn_record.png");
  }
  std::vector<std::string> soundsOfTap(const std::string& image) {
    app.takeSounds();
    app.tap(image);
    return app.takeSounds();
  }

  std::vector<std::string> column(const std::string& name, const std::string& table) {
    SqliteManager store;
    store.openOrCreateSqliteDatebase();
    std::vector<std::string> values;
    for (auto& row : store.searchData(fmt::format("select * from {} order by id", table)))
      values.push_back(row[name]);
    return values;
  }
  std::vector<std::string> imagePaths() { return column("file_path", "t_font"); }
  Path database() { return app.dataDir() / "user_record.db3"; }

  // Scrolls through the open record, and finds each character's strokes beside its model.
  void expectTenCharactersInTheDetail() {
    const std::vector<std::string> paths = imagePaths();
    ListView& list = *app.all<ListView>().at(0);
    ASSERT_EQ(list.itemCount(), 10);
    for (int character = 1; character <= 10; ++character) {
      list.jumpToItem(character - 1);
      const Sprite& writing = app.sprite(paths.at(character - 1));
      EXPECT_EQ(writing.parent(), app.sprite(numbered("game67_objbh_", character)).parent());
      const auto stroke = handwriter::strokesOf(character).front();
      EXPECT_TRUE(isInked(app.screenshot(), writing.toWindow().apply(lerp(stroke[0], stroke[1], 0.5))))
          << character;
      EXPECT_THAT(soundsOfTap(numbered("game67_objbh_", character)),
                  ElementsAre(numbered("game67_objcn_", character, ".mp3")));
    }
  }
};

TEST_F(Handwriting, TenCharactersBecomeOneRecordThatOutlastsARestart) {
  openPad();
  for (int character = 1; character <= 10; ++character) {
    EXPECT_TRUE(app.shows(numbered("game67_objbh_", character)));
    EXPECT_TRUE(app.heard(numbered("game67_objcn_", character, ".mp3")));
    write(app, character);
    EXPECT_THAT(soundsOfTap(kSave), ElementsAre("ef_btn.mp3", "ef_right.mp3"));
    app.advance(1.5);
  }
  EXPECT_EQ(app.transition(), Transition::Fade);
  EXPECT_THAT(app.takeSounds(), IsEmpty());
  app.settle();

  const std::vector<std::string> names = column("record_name", "t_record");
  ASSERT_THAT(names, ElementsAre(testing::StartsWith("练字-> 2")));
  EXPECT_THAT(column("font_index", "t_font"), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9", "10"));
  EXPECT_THAT(column("record_id", "t_font"), testing::Each("1"));
  for (int character = 1; const std::string& path : imagePaths()) {
    const Image image = Image::load(path).value();
    ASSERT_EQ(Size(image.width, image.height), kCanvas);
    for (const auto& stroke : handwriter::strokesOf(character++)) {
      for (const Vec2 corner : stroke) EXPECT_TRUE(isInked(image, corner)) << path;
    }
    EXPECT_GT(std::ranges::count(image.pixels, 0, &Color::a), image.pixels.size() * 0.93) << "more than ink";
  }
  EXPECT_EQ(app.labelTexts(), names);
  expectTenCharactersInTheDetail();

  app.quit();
  openRecords();
  EXPECT_EQ(app.labelTexts(), names);
  tapAndSettle(kRecordItem);
  expectTenCharactersInTheDetail();
}

TEST_F(Handwriting, OnlyAMoveThatEndsOnThePadLeavesInkAndClearTakesItAway) {
  openPad();
  app.tap(kPadMiddle);
  app.drag(kPadMiddle, kPadMiddle + Vec2(16, 0), 0.5);    // less than a pixel a move
  app.drag(kPadMiddle, percent(50, 70), Driver::kFrame);  // one move, off the pad
  EXPECT_FALSE(isInked(app.screenshot(), kPadMiddle));
  EXPECT_THAT(soundsOfTap(kSave), IsEmpty());
  EXPECT_THAT(soundsOfTap(kClear), IsEmpty());

  app.drag(percent(50, 70), kPadMiddle, Driver::kFrame);
  EXPECT_TRUE(isInked(app.screenshot(), kPadMiddle));
  EXPECT_TRUE(isInked(app.screenshot(), percent(50, 65)));
  EXPECT_THAT(soundsOfTap(kClear), ElementsAre("ef_btn.mp3"));
  EXPECT_FALSE(isInked(app.screenshot(), kPadMiddle));
  EXPECT_THAT(soundsOfTap(kSave), IsEmpty());
}

TEST_F(Handwriting, SaveWaitsForThePutAwayWhileThePadTakesInk) {
  openPad();
  write(app, 1);
  app.tap(kSave);
  write(app, 2);
  EXPECT_THAT(soundsOfTap(kSave), IsEmpty());
  app.advance(3);
  EXPECT_THAT(imagePaths(), SizeIs(1));
  app.tap(kSave);
  app.advance(1.5);
  ASSERT_THAT(column("font_index", "t_font"), ElementsAre("1", "2"));
  const Image second = Image::load(imagePaths()[1]).value();
  EXPECT_TRUE(isInked(second, handwriter::strokesOf(2)[0][0]));
  EXPECT_FALSE(isInked(second, handwriter::strokesOf(1)[0][0]));
}

TEST_F(Handwriting, AnEarlierImageIsNeverOverwritten) {
  openPad();
  const auto named = [&](int number) {
    return app.dataDir() / fmt::format("image_1700000000_{}.png", number);
  };
  for (int number = 1; number <= 100; ++number) writeFileAtomically(named(number), "earlier");
  write(app, 1);
  engine().setClock(Engine::WallTime(kSomeTime));
  app.tap(kSave);
  app.advance(1.5);
  EXPECT_THAT(imagePaths(), ElementsAre(named(101).string()));
  for (int number = 1; number <= 100; ++number) EXPECT_EQ(readFile(named(number)), "earlier");
}

TEST_F(Handwriting, AnImageThatCannotBeWrittenKeepsTheInkAndTheCharacter) {
  openPad();
  write(app, 1);
  const TemporaryFolder elsewhere;
  std::filesystem::rename(app.dataDir(), elsewhere.path() / "data");
  EXPECT_THAT(soundsOfTap(kSave), ElementsAre("ef_btn.mp3", "ef_wrong.mp3"));
  EXPECT_THAT(app.takeProblems(), ElementsAre(HasSubstr("cannot write")));
  app.advance(2);
  EXPECT_TRUE(app.shows("game67_objbh_1.png"));
  EXPECT_TRUE(isInked(app.screenshot(), kPadMiddle));

  std::filesystem::rename(elsewhere.path() / "data", app.dataDir());
  app.tap(kSave);
  app.advance(1.5);
  EXPECT_THAT(column("font_index", "t_font"), ElementsAre("1"));
}

// What is in the way of storing, made before the save and taken away after it (where it can be).
struct StoreFailure {
  const char* name;
  void (*spoil)(const Path& data);
  void (*mend)(const Path& data);
  const char* said;  // part of the one line that says what went wrong, or nothing where all is well
  bool isKept;
};

void PrintTo(const StoreFailure& failure, std::ostream* out) {
  *out << failure.name;
}

Path storeIn(const Path& data) {
  return data / "user_record.db3";
}

std::string rubbish() {
  std::mt19937 random(21);
  std::string bytes(20'000, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

rlimit usualFileSize() {
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  return usual;
}

// Root writes anywhere while it may override permissions; without that it meets them as anyone does.
void overridePermissions(bool may) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  std::array<__user_cap_data_struct, 2> capabilities{};
  syscall(SYS_capget, &header, capabilities.data());
  const unsigned override = 1u << CAP_DAC_OVERRIDE;
  if (may && (capabilities[0].permitted & override)) capabilities[0].effective |= override;
  if (!may) capabilities[0].effective &= ~override;
  syscall(SYS_capset, &header, capabilities.data());
}

void leaveAsItIs(const Path&) {}

// clang-format off
const StoreFailure kStoreFailures[] = {
    {"Rubbish", [](const Path& data) { writeFileAtomically(storeIn(data), rubbish()); }, leaveAsItIs,
     "is damaged: it is kept as", true},
    {"EmptyFile", [](const Path& data) { writeFileAtomically(storeIn(data), ""); }, leaveAsItIs, nullptr, true},
    {"FolderInItsPlace",
     [](const Path& data) { std::filesystem::remove(storeIn(data)); std::filesystem::create_directory(storeIn(data)); },
     [](const Path& data) { std::filesystem::remove(storeIn(data)); },
     "cannot use the record store", false},
    {"JournalBlocked",
     [](const Path& data) { std::filesystem::create_directory(storeIn(data).string() + "-journal"); },
     [](const Path& data) { std::filesystem::remove(storeIn(data).string() + "-journal"); },
     "cannot use the record store", false},
    {"ReadOnlyFolder",
     [](const Path& data) {
       std::filesystem::permissions(data, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
       overridePermissions(false);
     },
     [](const Path& data) {
       overridePermissions(true);
       std::filesystem::permissions(data, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
     },
     "cannot write", false},
    // Room for a picture of 一, but not for the store's journal beside it.
    {"FullDisk",
     [](const Path&) {
       std::signal(SIGXFSZ, SIG_IGN);
       const rlimit full{8 * 1024, usualFileSize().rlim_max};
       setrlimit(RLIMIT_FSIZE, &full);
     },
     [](const Path&) {
       const rlimit usual{usualFileSize().rlim_max, usualFileSize().rlim_max};
       setrlimit(RLIMIT_FSIZE, &usual);
     },
     "cannot store in the record store", false},
};
// clang-format on

class AStoreFailure : public Handwriting, public testing::WithParamInterface<StoreFailure> {
 protected:
  std::vector<Path> pictures() {
    std::vector<Path> found;
    for (const auto& file : std::filesystem::directory_iterator(app.dataDir())) {
      if (file.path().filename().string().starts_with("image_")) found.push_back(file);
    }
    return found;
  }
  std::vector<Path> setAside() {
    std::vector<Path> found;
    for (const auto& file : std::filesystem::directory_iterator(app.dataDir())) {
      if (file.path().filename().string().starts_with("user_record.db3.damaged-")) found.push_back(file);
    }
    return found;
  }
  void TearDown() override {
    GetParam().mend(app.dataDir());
    Handwriting::TearDown();
  }
};

// Praise comes only with a character that is kept; a refusal keeps the ink for another try and leaves
// nothing.
TEST_P(AStoreFailure, IsSaidOnceAndTheChildHearsOnlyOfWhatWasKept) {
  const StoreFailure& failure = GetParam();
  openPad();
  failure.spoil(app.dataDir());
  const std::optional<std::string> spoilt = readFile(database());
  write(app, 1);
  const std::vector<std::string> sounds = soundsOfTap(kSave);
  failure.mend(app.dataDir());
  using Lines = testing::Matcher<std::vector<std::string>>;
  EXPECT_THAT(app.takeProblems(),
              failure.said ? Lines(ElementsAre(HasSubstr(failure.said))) : Lines(IsEmpty()));
  app.advance(2);

  if (failure.isKept) {
    EXPECT_THAT(sounds, ElementsAre("ef_btn.mp3", "ef_right.mp3"));
    EXPECT_TRUE(app.shows("game67_objbh_2.png"));
  } else {
    EXPECT_THAT(sounds, ElementsAre("ef_btn.mp3", "ef_wrong.mp3"));
    EXPECT_THAT(pictures(), IsEmpty()) << "a picture that nothing shows";
    EXPECT_THAT(imagePaths(), IsEmpty()) << "half a record";
    EXPECT_TRUE(app.shows("game67_objbh_1.png"));
    EXPECT_TRUE(isInked(app.screenshot(), kPadMiddle));
    EXPECT_THAT(soundsOfTap(kSave), ElementsAre("ef_btn.mp3", "ef_right.mp3"));
    app.advance(2);
  }
  EXPECT_THAT(column("font_index", "t_font"), ElementsAre("1"));
  EXPECT_THAT(imagePaths(), ElementsAre(pictures().at(0).string()));
  if (failure.said && failure.isKept) {
    ASSERT_THAT(setAside(), SizeIs(1));
    EXPECT_TRUE(readFile(setAside()[0]) == spoilt) << "the damaged store is kept as it was";
  } else {
    EXPECT_THAT(setAside(), IsEmpty());
  }
  tapAndSettle("game67write_btn_back.png");
  tapAndSettle("game67_btn_record.png");
  EXPECT_THAT(app.sprites(kRecordItem), SizeIs(1));
}

INSTANTIATE_TEST_SUITE_P(Handwriting, AStoreFailure, testing::ValuesIn(kStoreFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// Found on the way in, before the child writes, and set aside beside what was set aside before.
TEST_F(Handwriting, ADamagedStoreIsSetAsideUnderAFreeNameAndAFreshOneIsUsedAtOnce) {
  app.launch();
  engine().setClock(Engine::WallTime(kSomeTime));
  writeFileAtomically(database(), rubbish());
  openRecords();
  ASSERT_THAT(app.takeProblems(), ElementsAre(HasSubstr("is damaged")));
  const Path aside =
      app.dataDir() / ("user_record.db3.damaged-" +
                       fmt::format("{:%Y%m%d-%H%M%S}", fmt::localtime(std::time_t{1'700'000'000})));
  EXPECT_TRUE(readFile(aside) == rubbish()) << "kept as it was";

  writeFileAtomically(database(), "not a store either");
  engine().setClock(Engine::WallTime(kSomeTime));
  app.back();
  app.settle();
  EXPECT_THAT(app.takeProblems(),
              ElementsAre(AllOf(HasSubstr(database().string()), HasSubstr(aside.string() + "-2"))));
  EXPECT_TRUE(readFile(aside) == rubbish()) << "never overwritten";
  EXPECT_EQ(readFile(aside.string() + "-2"), "not a store either");
  tapAndSettle("game67_btn_write.png");
  writeAndSave(app, 1, 1);
  EXPECT_THAT(column("font_index", "t_font"), ElementsAre("1"));
}

TEST_F(Handwriting, AnImageThatIsGoneOrDamagedLeavesItsModel) {
  openPad();
  writeAndSave(app, 1, 3);
  const std::vector<std::string> paths = imagePaths();
  app.quit();
  std::filesystem::remove(paths[0]);
  std::filesystem::resize_file(paths[1], 60);
  openRecords();
  tapAndSettle(kRecordItem);
  app.screenshot();
  // Not a file of the pack, which ./run would not bring back.
  EXPECT_THAT(app.takeProblems(),
              ElementsAre(AllOf(HasSubstr("cannot load the picture " + paths[1]), Not(HasSubstr("./run")))));
  for (int character = 1; character <= 3; ++character)
    EXPECT_TRUE(app.shows(numbered("game67_objbh_", character)));
  EXPECT_FALSE(app.shows(paths[0]));
  EXPECT_TRUE(app.shows(paths[2]));
}

TEST_F(Handwriting, EachVisitIsARecordNewestFirstAndTheWayBackIsAChain) {
  for (const int characters : {1, 2}) {
    openPad();
    writeAndSave(app, 1, characters);
    app.back();
    EXPECT_EQ(app.transition(), Transition::FadeDown);
    EXPECT_TRUE(app.isOn<Game67GateSence>());
  }
  openRecords();
  ASSERT_THAT(app.sprites(kRecordItem), SizeIs(2));
  app.tap(*app.sprites(kRecordItem).front());
  app.settle();
  EXPECT_EQ(app.screen<Game67RecordDetail>().recordId, 2);
  EXPECT_EQ(app.all<ListView>().at(0)->itemCount(), 2);

  app.press(app.centreOf(app.sprite("btn_fallback4.png")));
  EXPECT_TRUE(app.isOn<Game67RecordSence>());
  app.settle();
  app.back();
  EXPECT_EQ(app.transition(), Transition::Fade);
  EXPECT_TRUE(app.isOn<Game67GateSence>());
}

TEST_F(Handwriting, TheLongestRecordNameFitsItsItemAndItsTitle) {
  app.launch("game67");
  const std::string name = texts().get("write_record") + "-> 2088-10-28 20:48";
  SqliteManager store;
  ASSERT_TRUE(store.openOrCreateSqliteDatebase() && store.insertRecord(name, 1));
  store.closeDataBase();
  openRecords();
  EXPECT_LT(app.boxOf(app.label(name)).maxX(), app.boxOf(app.sprite(kRecordItem)).maxX() - 36);
  tapAndSettle(kRecordItem);
  EXPECT_GT(app.boxOf(app.label(name)).x, app.boxOf(app.sprite("btn_fallback4.png")).maxX() + 16);
}

TEST_F(Handwriting, ItsTwoButtonsRestWhileACardIsOpen) {
  app.launch("game67");
  app.tap("game67_obj_3.png");
  EXPECT_THAT(soundsOfTap("game67_btn_write.png"), IsEmpty());
  EXPECT_THAT(soundsOfTap("game67_btn_record.png"), IsEmpty());
  app.tap("dialog_close.png");
  EXPECT_THAT(soundsOfTap("game67_btn_write.png"), Contains("ef_btn.mp3"));
  EXPECT_EQ(app.transition(), Transition::FlipX);
}

}  // namespace
}  // namespace sprout
