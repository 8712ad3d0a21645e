/*
 * Drives the writing pad and its record list through the running app, and checks the ink on the
 * screen, the sounds of each tap, the rows in the SQLite store and the picture files in the data
 * folder. The fixture's helpers open the screens and read the store over a connection of their
 * own, so a test can compare what is shown with what was really stored. A second fixture runs one
 * and the same visit for each row of a table of failures, which spoils the store just before a
 * save and mends it just after. Global state that a failure touches, such as a lock or a limit of
 * the process, has to be put back before the next test.
 */
#include <fmt/chrono.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "cards/number_cards.h"
#include "cards/record_screens.h"
#include "cards/write_sence.h"
#include "support/app_test.h"
#include "support/players/handwriter.h"
#include "support/process.h"

namespace sprout {
namespace {

using handwriter::write;
using handwriter::writeAndSave;

const std::string kSave = "game67write_btn_save.png";
const std::string kClear = "game67write_btn_clear.png";
const std::string kRecordItem = "game67record_list_item.png";
constexpr Vec2 kPadMiddle = percent(50, 31);
// A fixed time lets a test spell out file names beforehand, since the second is part of them:
// image_1700000000_1.png.
constexpr std::chrono::seconds kSomeTime{1'700'000'000};

// Points count y from the bottom and image rows from the top, so the row is flipped: in an image
// 640 high, y = 10.7 is cut to 10 and read from row 629. The point must lie inside the image.
bool isInked(const Image& image, Vec2 point) {
  const Color pixel = image.at(static_cast<int>(point.x), image.height - 1 - static_cast<int>(point.y));
  // Green is left out of the test, so a dark green passes as well as black. The alpha bound
  // matters for saved pictures, whose empty ground is transparent.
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
  // Starts from the game's own entry and not from the screen in view, so it also serves after
  // app.quit().
  void openRecords() {
    app.open("game67");
    tapAndSettle("game67_btn_record.png");
  }
  // Sounds gathered earlier are thrown away first, so the result holds this tap's alone. Time is
  // not advanced afterwards: a caller that needs what follows the tap must do that itself.
  std::vector<std::string> soundsOfTap(const std::string& image) {
    app.takeSounds();
    app.tap(image);
    return app.takeSounds();
  }

  // Opens a new connection for each call and so sees only what has been committed. The rows come
  // in the order of their ids, which is the order of storing; the table's name is pasted into the
  // statement and must be a plain identifier.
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
      // The row has to be in view before its sprites are looked up and the screenshot is taken.
      list.jumpToItem(character - 1);
      // A picture's sprite goes by the path of its file, so the path from the store finds it.
      const Sprite& writing = app.sprite(paths.at(character - 1));
      // A shared parent means the same list item: a picture placed beside another character's
      // model fails here.
      EXPECT_EQ(writing.parent(), app.sprite(numbered("game67_objbh_", character)).parent());
      const auto stroke = handwriter::strokesOf(character).front();
      // Strokes are given in the pad's coordinates, and toWindow() carries them to where the list
      // has put the picture. The point tested is halfway along the stroke's first leg: from (10,
      // 20) to (30, 40) it is (20, 30).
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
    // Both sounds are there as soon as the tap returns, so the verdict on the save does not wait
    // for the character to be put away.
    EXPECT_THAT(soundsOfTap(kSave), ElementsAre("ef_btn.mp3", "ef_right.mp3"));
    app.advance(1.5);
  }
  // Looked at before settle(), which would let the transition run out. Nothing was tapped: the
  // tenth save leaves the pad by itself.
  EXPECT_EQ(app.transition(), Transition::Fade);
  // The last soundsOfTap emptied the list, so an eleventh character's sound, played during the 1.5
  // seconds, would show up here.
  EXPECT_THAT(app.takeSounds(), IsEmpty());
  app.settle();

  const std::vector<std::string> names = column("record_name", "t_record");
  // Exactly one name means that ten saves share one record. The 2 is the first digit of the year
  // in the name.
  ASSERT_THAT(names, ElementsAre(testing::StartsWith("练字-> 2")));
  EXPECT_THAT(column("font_index", "t_font"), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9", "10"));
  EXPECT_THAT(column("record_id", "t_font"), testing::Each("1"));
  // The counter moves on in the inner loop's range, which is evaluated once for each picture: the
  // first path is held against the strokes of 1, the second against those of 2.
  for (int character = 1; const std::string& path : imagePaths()) {
    const Image image = Image::load(path).value();
    // Only at this size can the corners of the strokes be used on the picture without scaling.
    ASSERT_EQ(Size(image.width, image.height), kCanvas);
    for (const auto& stroke : handwriter::strokesOf(character++)) {
      for (const Vec2 corner : stroke) EXPECT_TRUE(isInked(image, corner)) << path;
    }
    // Counts the wholly transparent pixels: of 100,000, more than 93,000 must be clear. A picture
    // saved together with the pad's background would fail.
    EXPECT_GT(std::ranges::count(image.pixels, 0, &Color::a), image.pixels.size() * 0.93) << "more than ink";
  }
  EXPECT_EQ(app.labelTexts(), names);
  expectTenCharactersInTheDetail();

  // After a restart nothing held in memory can answer for the store, and the detail is reached
  // through the list instead of straight from the pad.
  app.quit();
  openRecords();
  EXPECT_EQ(app.labelTexts(), names);
  tapAndSettle(kRecordItem);
  expectTenCharactersInTheDetail();
}

TEST_F(Handwriting, OnlyAMoveThatEndsOnThePadLeavesInkAndClearTakesItAway) {
  openPad();
  app.tap(kPadMiddle);
  // Spread over half a second, 16 units make very short moves: at 60 frames a second, 30 moves of
  // about 0.53 each.
  app.drag(kPadMiddle, kPadMiddle + Vec2(16, 0), 0.5);    // less than a pixel a move
  // A drag as long as one frame is a single move, so no point between its ends is ever reported on
  // the pad.
  app.drag(kPadMiddle, percent(50, 70), Driver::kFrame);  // one move, off the pad
  EXPECT_FALSE(isInked(app.screenshot(), kPadMiddle));
  // With no ink, both buttons stay silent, without even the click of a button.
  EXPECT_THAT(soundsOfTap(kSave), IsEmpty());
  EXPECT_THAT(soundsOfTap(kClear), IsEmpty());

  // The same line the other way round: its end is on the pad, so ink covers all of it, even at 65
  // percent, close to where it began.
  app.drag(percent(50, 70), kPadMiddle, Driver::kFrame);
  EXPECT_TRUE(isInked(app.screenshot(), kPadMiddle));
  EXPECT_TRUE(isInked(app.screenshot(), percent(50, 65)));
  EXPECT_THAT(soundsOfTap(kClear), ElementsAre("ef_btn.mp3"));
  EXPECT_FALSE(isInked(app.screenshot(), kPadMiddle));
  // After clearing, the pad counts as empty again and not merely as looking empty.
  EXPECT_THAT(soundsOfTap(kSave), IsEmpty());
}

TEST_F(Handwriting, SaveWaitsForThePutAwayWhileThePadTakesInk) {
  openPad();
  write(app, 1);
  app.tap(kSave);
  // Written while the first character is still being put away. This ink must survive until the
  // second save.
  write(app, 2);
  EXPECT_THAT(soundsOfTap(kSave), IsEmpty());
  app.advance(3);
  // Still one picture after three seconds: the silent tap was dropped, not kept for later.
  EXPECT_THAT(imagePaths(), SizeIs(1));
  app.tap(kSave);
  app.advance(1.5);
  // Fatal on failure, because the next line takes the second path.
  ASSERT_THAT(column("font_index", "t_font"), ElementsAre("1", "2"));
  const Image second = Image::load(imagePaths()[1]).value();
  // The first corner of each character's first stroke tells them apart: the second picture must
  // have its own and nothing left of the first.
  EXPECT_TRUE(isInked(second, handwriter::strokesOf(2)[0][0]));
  EXPECT_FALSE(isInked(second, handwriter::strokesOf(1)[0][0]));
}

TEST_F(Handwriting, AnEarlierImageIsNeverOverwritten) {
  openPad();
  const auto named = [&](int number) {
    return app.dataDir() / fmt::format("image_1700000000_{}.png", number);
  };
  // Takes the numbers 1 to 100 for the second that the clock is set to below, so the first free
  // one is 101.
  for (int number = 1; number <= 100; ++number) writeFileAtomically(named(number), "earlier");
  write(app, 1);
  // Set right before the save, so that the new picture's name carries the same second as those
  // already there.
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
  // Moving the folder away makes every write to its path fail, yet keeps its contents for the
  // second half of the test.
  std::filesystem::rename(app.dataDir(), elsewhere.path() / "data");
  EXPECT_THAT(soundsOfTap(kSave), ElementsAre("ef_btn.mp3", "ef_wrong.mp3"));
  EXPECT_THAT(app.takeProblems(), ElementsAre(HasSubstr("cannot write")));
  // Longer than the 1.5 seconds that the other tests allow for the next character, so a pad that
  // moved on by mistake would be seen.
  app.advance(2);
  EXPECT_TRUE(app.shows("game67_objbh_1.png"));
  EXPECT_TRUE(isInked(app.screenshot(), kPadMiddle));

  std::filesystem::rename(elsewhere.path() / "data", app.dataDir());
  // Nothing is written anew: the ink kept from the refused save is what gets stored. A single row
  // shows that the first try left none.
  app.tap(kSave);
  app.advance(1.5);
  EXPECT_THAT(column("font_index", "t_font"), ElementsAre("1"));
}

// What is in the way of storing, made before the save and taken away after it (where it can be).
struct StoreFailure {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture; what spoil has to hand
  // to mend goes through a global or the file system.
  void (*spoil)(const Path& data);
  // Runs twice in a test that reaches its end, after the save and again in TearDown, so it must
  // bear being repeated.
  void (*mend)(const Path& data);
  const char* said;  // part of the one line that says what went wrong, or nothing where all is well
  // Whether the save made during the failure succeeds. Where it is false, a second tap after
  // mending must store the same ink.
  bool isKept;
  bool isFresh;  // whether the store in use afterwards is a new one, without the earlier records
};

// GoogleTest finds this by its name and the argument's namespace; without it a parameter would be
// printed as raw bytes.
void PrintTo(const StoreFailure& failure, std::ostream* out) {
  *out << failure.name;
}

Path storeIn(const Path& data) {
  return data / "user_record.db3";
}

// The seed is fixed, so each call gives the same bytes and a test can compare a file with a fresh
// call.
std::string rubbish() {
  std::mt19937 random(21);
  std::string bytes(20'000, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

// Takes several statements parted by semicolons. The error text belongs to the connection and has
// to be read before the close.
void runOnTheStore(const Path& data, const char* statement) {
  sqlite3* store = nullptr;
  sqlite3_open(storeIn(data).c_str(), &store);
  EXPECT_EQ(sqlite3_exec(store, statement, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(store);
  sqlite3_close(store);
}

// Random bytes where the rows of the table lie in its first page, as a bad sector leaves them.
void spoilTheRowsOf(const Path& data, const std::string& table) {
  // SQLite itself is asked where the table begins; the connection is closed before the file is
  // read and replaced as bytes.
  SqliteManager store;
  store.openOrCreateSqliteDatebase();
  const auto rows = store.searchData("select rootpage from sqlite_master where name = '" + table + "'");
  store.closeDataBase();
  std::string bytes = readFile(storeIn(data)).value();
  // Two bytes, the high one first: 0x10 0x00 gives 4096.
  const auto number = [&](size_t at) {
    return static_cast<uint8_t>(bytes[at]) << 8 | static_cast<uint8_t>(bytes[at + 1]);
  };
  const size_t pageSize = number(16);
  // Pages count from 1, so with pages of 4096 bytes root page 2 begins at byte 4096.
  const size_t page = (std::stoul(rows.at(0).at("rootpage")) - 1) * pageSize;
  std::mt19937 random(21);
  // The page's own header says at offset 5 where its rows begin; they run to the page's end. With
  // 4048 there, the last 48 of 4096 bytes are spoilt, while the header and the schema stay
  // readable.
  for (size_t at = page + number(page + 5); at < page + pageSize; ++at)
    bytes[at] = static_cast<char>(random());
  writeFileAtomically(storeIn(data), bytes);
}

// Another connection that holds the store for itself.
sqlite3* lockingStore = nullptr;

// Gives the limits now in force. Once the full disk is set up, rlim_cur is the lowered one and
// only rlim_max still has its earlier value.
rlimit usualFileSize() {
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  return usual;
}

// For failures that the app gets over by itself with a new store, where nothing stands in the way
// afterwards.
void leaveAsItIs(const Path&) {}

// Expected just where the old file is moved aside; an empty or a missing store is replaced without
// a word.
constexpr auto kSetAside = "is damaged: it is kept as";

// clang-format off
const StoreFailure kStoreFailures[] = {
    {"Rubbish", [](const Path& data) { writeFileAtomically(storeIn(data), rubbish()); }, leaveAsItIs,
     kSetAside, true, true},
    {"EmptyFile", [](const Path& data) { writeFileAtomically(storeIn(data), ""); }, leaveAsItIs, nullptr, true, true},
    {"Removed", [](const Path& data) { std::filesystem::remove(storeIn(data)); }, leaveAsItIs, nullptr, true, true},
    {"CutShort", [](const Path& data) { std::filesystem::resize_file(storeIn(data), 13'000); }, leaveAsItIs,
     kSetAside, true, true},
    {"RubbishOverTheCharacters", [](const Path& data) { spoilTheRowsOf(data, "t_font"); }, leaveAsItIs,
     kSetAside, true, true},
    {"RubbishOverTheRecords", [](const Path& data) { spoilTheRowsOf(data, "t_record"); }, leaveAsItIs,
     kSetAside, true, true},
    {"ACharacterColumnMore",
     [](const Path& data) { runOnTheStore(data, "alter table t_font add column note text"); }, leaveAsItIs,
     kSetAside, true, true},
    {"RecordsAView",
     [](const Path& data) {
       // The file stays well formed and t_record still answers a select, but a view takes no
       // insert. Such a store has to count as damaged too.
       runOnTheStore(data, "alter table t_record rename to t_kept; create view t_record as select * from t_kept");
     },
     leaveAsItIs, kSetAside, true, true},
    {"FolderInItsPlace",
     [](const Path& data) { std::filesystem::remove(storeIn(data)); std::filesystem::create_directory(storeIn(data)); },
     [](const Path& data) { std::filesystem::remove(storeIn(data)); },
     "cannot use the record store", false, true},
    {"JournalBlocked",
     [](const Path& data) { std::filesystem::create_directory(storeIn(data).string() + "-journal"); },
     [](const Path& data) { std::filesystem::remove(storeIn(data).string() + "-journal"); },
     "cannot use the record store", false, false},
    {"Locked",
     [](const Path& data) {
       sqlite3_open(storeIn(data).c_str(), &lockingStore);
       // The transaction is left open on purpose: it blocks other writers until mend closes the
       // connection, which rolls it back.
       sqlite3_exec(lockingStore, "begin exclusive", nullptr, nullptr, nullptr);
     },
     [](const Path&) { sqlite3_close(std::exchange(lockingStore, nullptr)); },
     "database is locked", false, false},
    {"ReadOnlyStore",
     [](const Path& data) {
       std::filesystem::permissions(storeIn(data), std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
       // Comes after the change of permissions; mend undoes the two steps in the reverse order.
       overridePermissions(false);
     },
     [](const Path& data) {
       overridePermissions(true);
       std::filesystem::permissions(storeIn(data), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
     },
     "readonly", false, false},
    {"ReadOnlyFolder",
     [](const Path& data) {
       // Without write permission on the folder no file can be created in it, so neither a picture
       // nor a journal can appear, though the store's own file is still writable.
       std::filesystem::permissions(data, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
       overridePermissions(false);
     },
     [](const Path& data) {
       overridePermissions(true);
       std::filesystem::permissions(data, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
     },
     "cannot write", false, false},
    // Room for a picture of 一, but not for the store's journal beside it.
    {"FullDisk",
     [](const Path&) {
       // By default this signal ends the process; ignored, it lets a write past the limit fail
       // with an error that the app can report.
       std::signal(SIGXFSZ, SIG_IGN);
       // Only the soft limit is lowered. The hard one stays, so mend may raise the soft limit
       // again without privileges.
       const rlimit full{8 * 1024, usualFileSize().rlim_max};
       setrlimit(RLIMIT_FSIZE, &full);
     },
     [](const Path&) {
       // The earlier soft limit is not remembered, so it goes up to the hard one.
       const rlimit usual{usualFileSize().rlim_max, usualFileSize().rlim_max};
       setrlimit(RLIMIT_FSIZE, &usual);
     },
     "cannot store in the record store", false, false},
};
// clang-format on

// When it comes in a visit: before its first character, or after it.
enum class Moment { AtTheStart, AfterACharacter };

class AStoreFailure : public Handwriting,
                      public testing::WithParamInterface<std::tuple<StoreFailure, Moment>> {
 protected:
  const StoreFailure& failure() const { return std::get<0>(GetParam()); }
  // Goes by the start of the name alone, so a draft left behind with .png.new at its end counts as
  // well. The order is that of the directory, so only the number is of use.
  std::vector<Path> pictures() {
    std::vector<Path> found;
    for (const auto& file : std::filesystem::directory_iterator(app.dataDir())) {
      if (file.path().filename().string().starts_with("image_")) found.push_back(file);
    }
    return found;
  }
  std::vector<Path> setAside() {
    std::vector<Path> found;
    for (const Path& file : filesIn(app.dataDir())) {
      if (file.filename().string().starts_with("user_record.db3" + std::string(kDamagedMark)))
        found.push_back(file);
    }
    return found;
  }
  // The condition goes into the statement as it is, which lets the callers use subqueries.
  std::vector<std::string> charactersWhere(const std::string& condition) {
    SqliteManager store;
    store.openOrCreateSqliteDatebase();
    std::vector<std::string> characters;
    for (auto& row : store.searchData("select font_index from t_font where " + condition + " order by id"))
      characters.push_back(row["font_index"]);
    return characters;
  }
  // Of the newest record, which is this visit's.
  std::vector<std::string> charactersOfTheVisit() {
    return charactersWhere("record_id = (select max(id) from t_record)");
  }
  std::vector<std::string> charactersInNoRecord() {
    return charactersWhere("record_id not in (select id from t_record)");
  }
  // Mends once more for a test that stopped between spoiling and mending, and does so before the
  // base class tears down, which may need the folder writable and the limits raised.
  void TearDown() override {
    failure().mend(app.dataDir());
    Handwriting::TearDown();
  }
};

// Praise comes only with a character that is kept; a refusal keeps the ink for another try and leaves
// nothing. Every character stored lies in a record of the same store, the visit's own.
TEST_P(AStoreFailure, IsSaidOnceAndTheChildHearsOnlyOfWhatWasKept) {
  const StoreFailure& failure = this->failure();
  openPad();
  // Leaves a record from before, so the end result tells a store that was kept (two records) from
  // a new one (one record).
  writeAndSave(app, 1, 1);  // an earlier visit
  app.back();
  app.settle();
  tapAndSettle("game67_btn_write.png");
  const int character = std::get<1>(GetParam()) == Moment::AtTheStart ? 1 : 2;
  if (character == 2) writeAndSave(app, 1, 1);
  const size_t picturesBefore = pictures().size();
  failure.spoil(app.dataDir());
  // Taken after the spoiling, to be compared with the file set aside. It may hold nothing, as some
  // failures remove the file.
  const std::optional<std::string> spoilt = readFile(database());
  write(app, character);
  const std::vector<std::string> sounds = soundsOfTap(kSave);
  // Mended before anything is checked, since the checks open the store and list the folder
  // themselves.
  failure.mend(app.dataDir());
  using Lines = testing::Matcher<std::vector<std::string>>;
  // The list must hold one line exactly, so a problem reported twice fails. The two matchers
  // differ in type, and Lines gives both arms of the choice the same one.
  EXPECT_THAT(app.takeProblems(),
              failure.said ? Lines(ElementsAre(HasSubstr(failure.said))) : Lines(IsEmpty()));
  app.advance(2);

  if (failure.isKept) {
    EXPECT_THAT(sounds, ElementsAre("ef_btn.mp3", "ef_right.mp3"));
  } else {
    EXPECT_THAT(sounds, ElementsAre("ef_btn.mp3", "ef_wrong.mp3"));
    // The picture is a file of its own beside the store; when its row is refused, it has to be
    // gone again.
    EXPECT_THAT(pictures(), SizeIs(picturesBefore)) << "a picture that nothing shows";
    EXPECT_TRUE(app.shows(numbered("game67_objbh_", character)));
    const auto stroke = handwriter::strokesOf(character).front();
    EXPECT_TRUE(isInked(app.screenshot(), lerp(stroke[0], stroke[1], 0.5)));
    // The same ink, saved with the store mended: only now comes the praise.
    EXPECT_THAT(soundsOfTap(kSave), ElementsAre("ef_btn.mp3", "ef_right.mp3"));
    app.advance(2);
  }
  // From here both ways meet: the character is stored once, and the pad shows the next.
  EXPECT_TRUE(app.shows(numbered("game67_objbh_", character + 1)));
  EXPECT_THAT(pictures(), SizeIs(picturesBefore + 1));
  // This visit's characters from the first, or, in a new store, from the failure on.
  std::vector<std::string> written;
  // With Rubbish after a character, the new store holds only "2"; with Locked the old one holds
  // "1" and "2". At the start, both give "1".
  for (int stored = failure.isFresh ? character : 1; stored <= character; ++stored)
    written.push_back(std::to_string(stored));
  EXPECT_EQ(charactersOfTheVisit(), written);
  EXPECT_THAT(column("id", "t_record"), SizeIs(failure.isFresh ? 1 : 2));
  EXPECT_THAT(charactersInNoRecord(), IsEmpty());
  for (const std::string& path : imagePaths()) EXPECT_TRUE(fileExists(path)) << path;
  // A line said although the character was kept means the store was set aside; in all other cases
  // no such file may exist.
  if (failure.said && failure.isKept) {
    ASSERT_THAT(setAside(), SizeIs(1));
    EXPECT_TRUE(readFile(setAside()[0]) == spoilt) << "the damaged store is kept as it was";
  } else {
    EXPECT_THAT(setAside(), IsEmpty());
  }

  tapAndSettle("game67write_btn_back.png");
  tapAndSettle("game67_btn_record.png");
  ASSERT_THAT(app.sprites(kRecordItem), SizeIs(failure.isFresh ? 1 : 2));
  // The first item is the newest record, so this opens the visit under test.
  app.tap(*app.sprites(kRecordItem).front());
  app.settle();
  EXPECT_EQ(app.all<ListView>().at(0)->itemCount(), static_cast<int>(written.size()));
  EXPECT_THAT(app.labelTexts(), ElementsAre(testing::StartsWith("练字-> 2")));
}

INSTANTIATE_TEST_SUITE_P(Handwriting, AStoreFailure,
                         testing::Combine(testing::ValuesIn(kStoreFailures),
                                          testing::Values(Moment::AtTheStart, Moment::AfterACharacter)),
                         [](const auto& info) {
                           // Gives names such as LockedAfterACharacter, by which a single case can
                           // be run.
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == Moment::AtTheStart ? "AtTheStart"
                                                                                 : "AfterACharacter");
                         });

// Found on the way in, before the child writes, and set aside beside what was set aside before.
TEST_F(Handwriting, ADamagedStoreIsSetAsideUnderAFreeNameAndAFreshOneIsUsedAtOnce) {
  app.launch();
  engine().setClock(Engine::WallTime(kSomeTime));
  writeFileAtomically(database(), rubbish());
  openRecords();
  ASSERT_THAT(app.takeProblems(), ElementsAre(HasSubstr("is damaged")));
  // The name holds local time, so it is worked out here; a fixed text would hold in one time zone
  // only.
  const Path aside =
      app.dataDir() / ("user_record.db3.damaged-" +
                       fmt::format("{:%Y%m%d-%H%M%S}", fmt::localtime(std::time_t{1'700'000'000})));
  EXPECT_TRUE(readFile(aside) == rubbish()) << "kept as it was";

  writeFileAtomically(database(), "not a store either");
  // The same second again, so the name is already taken and the second store has to get "-2" at
  // its end.
  engine().setClock(Engine::WallTime(kSomeTime));
  app.back();
  app.settle();
  // Going back to the game's first screen is enough to find the damage; the line names both the
  // store and where it went.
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
  // Quitting first means the pictures must be read from their files again.
  app.quit();
  std::filesystem::remove(paths[0]);
  // This file still exists, so it is found and then fails to load, which is reported differently
  // from the one removed.
  std::filesystem::resize_file(paths[1], 60);
  openRecords();
  tapAndSettle(kRecordItem);
  app.screenshot();
  // Not a file of the pack, which ./run would not bring back.
  EXPECT_THAT(app.takeProblems(),
              ElementsAre("cannot find the picture " + paths[0],
                          AllOf(HasSubstr("cannot load the picture " + paths[1]), Not(HasSubstr("./run")))));
  for (int character = 1; character <= 3; ++character)
    EXPECT_TRUE(app.shows(numbered("game67_objbh_", character)));
  EXPECT_FALSE(app.shows(paths[0]));
  EXPECT_TRUE(app.shows(paths[2]));
}

// The store keeps each picture's whole path, which points to where the data folder was.
TEST_F(Handwriting, APictureIsFoundInTheDataFolderInUseWhenTheFolderHasMoved) {
  app.launch();
  const TemporaryFolder before;
  // The visit is written in another folder, so the stored paths point there and not to
  // app.dataDir().
  engine().files.writableFolder = before.path();
  openPad();
  writeAndSave(app, 1, 3);
  const std::vector<std::string> stored = imagePaths();
  app.quit();
  for (const Path& file : filesIn(before.path()))
    std::filesystem::rename(file, app.dataDir() / file.filename());
  // One picture is missing in both places, and the problem then names the stored path, not the one
  // tried in its stead.
  std::filesystem::remove(app.dataDir() / Path(stored[2]).filename());

  openRecords();
  tapAndSettle(kRecordItem);
  EXPECT_THAT(app.takeProblems(), ElementsAre("cannot find the picture " + stored[2]));
  for (int character = 1; character <= 2; ++character) {
    // Only the file's name is taken from the stored path and looked for in the folder in use.
    const Sprite& writing = app.sprite((app.dataDir() / Path(stored.at(character - 1)).filename()).string());
    const auto stroke = handwriter::strokesOf(character).front();
    EXPECT_TRUE(isInked(app.screenshot(), writing.toWindow().apply(lerp(stroke[0], stroke[1], 0.5))));
  }
  EXPECT_THAT(app.spritesStartingWith(app.dataDir().string()), SizeIs(2));
  EXPECT_EQ(imagePaths(), stored) << "what is stored stays as it was";
}

// A kill between a picture's write and the store's commit leaves the picture, or its draft, that no row
// names; they go at the next visit, while other files stay.
TEST_F(Handwriting, PicturesThatNoRowNamesAreRemovedAtTheNextVisitAndNothingElse) {
  openPad();
  writeAndSave(app, 1, 2);
  const std::vector<std::string> stored = imagePaths();
  app.quit();
  // A picture without a row, a draft without a row, and a draft of a picture that has one: of the
  // last, the draft must go and the picture stay.
  const std::vector<std::string> leftovers = {"image_1700000000_5.png", "image_1700000000_6.png.new",
                                              Path(stored[0]).filename().string() + ".new"};
  // Each misses the pattern in one way: something after or before it, no number for the time, no
  // count, or another ending, where capitals matter too.
  const std::vector<std::string> others = {
      "image_1700000000_7.png.bak", "image_x_7.png", "image_1700000000_.png",
      "image_1700000000_7.jpg",     "photo.png",     "image_1700000000_7.PNG",
      "my_image_1700000000_7.png"};
  for (const auto& names : {leftovers, others}) {
    for (const std::string& name : names) writeFileAtomically(app.dataDir() / name, "ink");
  }
  // A folder with a picture's name must be left alone.
  std::filesystem::create_directory(app.dataDir() / "image_1700000000_8.png");
  const auto isThere = [&](const std::string& name) { return std::filesystem::exists(app.dataDir() / name); };

  // Its pictures are not known while a store set aside as damaged lies beside it.
  const Path aside = app.dataDir() / "user_record.db3.damaged-20231114-221320";
  writeFileAtomically(aside, "earlier");
  app.launch("game67");
  for (const std::string& name : leftovers) EXPECT_TRUE(isThere(name)) << name;
  // The second launch differs from the first only in that the set-aside store is gone.
  app.quit();
  std::filesystem::remove(aside);
  app.launch("game67");
  for (const std::string& name : leftovers) EXPECT_FALSE(isThere(name)) << name;
  for (const std::string& name : others) EXPECT_TRUE(isThere(name)) << name;
  EXPECT_TRUE(isThere("image_1700000000_8.png"));
  for (const std::string& path : stored) EXPECT_TRUE(fileExists(path));
}

TEST_F(Handwriting, EachVisitIsARecordNewestFirstAndTheWayBackIsAChain) {
  // One character, then two: the number of items in the detail shows which record was opened.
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
  // Months, days, hours and minutes lose their leading zero, so two digits in each make the
  // longest name.
  const std::string name = texts().get("write_record") + "-> 2088-10-28 20:48";
  SqliteManager store;
  // Written straight into the store, which works only because the launch above has created its
  // tables.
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
  // Silence shows that the tap did not reach the button, which clicks once the card is closed.
  EXPECT_THAT(soundsOfTap("game67_btn_write.png"), IsEmpty());
  EXPECT_THAT(soundsOfTap("game67_btn_record.png"), IsEmpty());
  app.tap("dialog_close.png");
  EXPECT_THAT(soundsOfTap("game67_btn_write.png"), Contains("ef_btn.mp3"));
  EXPECT_EQ(app.transition(), Transition::FlipX);
}

}  // namespace
}  // namespace sprout
