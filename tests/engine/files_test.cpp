/*
 * Puts damaged files in the way of the settings store and of the asset loaders, and checks that
 * only the damaged part is lost and that each fault is reported once. The store's tests write raw
 * bytes, load them, set a value and then compare the values, the file on disk, the copy kept of it
 * and the reports. A rewritten file is sorted by key, which the expected contents rely on. Taking
 * the reports also empties them, so every check covers what came since the one before. The later
 * tests cut or replace assets and then load them as the game does.
 */
#include <fmt/chrono.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/stage.h"
#include "engine/tile_map.h"
#include "support/process.h"

namespace sprout {
namespace {

using namespace std::string_literals;

constexpr std::chrono::seconds kSomeTime{1'700'000'000};

// Where a damaged file is kept at `kSomeTime`.
Path copyOf(const Path& file) {
  // The time is in the local zone, as in the store's own names, so the test holds in any zone. It
  // goes down to seconds only, so two copies within one second want the same name.
  return file.string() + ".damaged-" + fmt::format("{:%Y%m%d-%H%M%S}", fmt::localtime(kSomeTime.count()));
}

// As on a disk that is nearly full.
void whileFilesCanHold(rlim_t bytes, const std::function<void()>& work) {
  // The limit counts for the whole process, and so for every file written by `work`.
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Only the soft limit is lowered. An ordinary process could not raise the hard one again
  // afterwards.
  const rlimit full{bytes, usual.rlim_max};
  // By default this signal ends a process that writes past the limit. Ignored, it lets the write
  // fail with an error, which is what the store has to handle.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  work();
  setrlimit(RLIMIT_FSIZE, &usual);
}

class Store : public AppTest {
 protected:
  // As the app's store, on a clock that stands still.
  static Settings storeOn(const Path& file) {
    // The app's rule for rising keys goes in, because it decides which of two lines with one key
    // counts: the higher for a rising key, the later for others.
    return Settings(file, AppLauncher::engineConfig({}).isRisingKey,
                    [] { return Engine::WallTime(kSomeTime); });
  }

  const Path file = app.dataDir() / "settings.txt";
  // Made from `file`, so it has to be declared after it.
  const Path copy = copyOf(file);
};

TEST_F(Store, ADamagedLineCostsThatLineOnly) {
  // In turn: a sound line, bytes that are no text, a number too large for an int, a number with a
  // letter after it, a line without a key, and a negative number. Where a line is refused, `get`
  // gives the default of 7.
  writeFileAtomically(file, "a=1\n\xff\xfe\nb=99999999999\nc=3x\n=7\nd=-4");
  Settings loaded(file);
  EXPECT_THAT((std::array{loaded.get("a"), loaded.get("b", 7), loaded.get("c", 7), loaded.get("", 7),
                          loaded.get("d")}),
              ElementsAre(1, 7, 7, 7, -4));
  EXPECT_THAT(app.takeProblems(), IsEmpty()) << "nothing is lost until the file is rewritten";
  loaded.set("a", 2);
  EXPECT_THAT(app.takeProblems(), ElementsAre(HasSubstr("kept as it was")));
  // Setting one value writes all that was read, so the refused lines are gone from the file and
  // the report has to come first.
  EXPECT_EQ(readFile(file), "a=2\nd=-4\n");
}

// What a line plainly means is read. A file that held more than is read is kept as it was, with one line,
// before the store first rewrites it; otherwise nothing is said or kept.
TEST_F(Store, ReadsWhatALineMeansAndKeepsAFileItCannotReadWholeBeforeRewritingIt) {
  using Values = std::map<std::string, int>;
  // A file is kept if any line of it is dropped, and that includes a repeated key, whichever of
  // its lines wins. Spaces, a plus sign and a byte-order mark lose nothing. The literals with NUL
  // bytes end in `s`, since a plain one would be cut at the first NUL.
  const struct {
    const char* name;
    std::string content;
    Values read;
    bool isKept;
  } kFiles[] = {
      {"space after",
       "finishGateId_game55=12 \nsavedItemNo=3",
       {{"finishGateId_game55", 12}, {"savedItemNo", 3}},
       false},
      {"spaces around", " finishGateId_game55 = 12\t\r\n", {{"finishGateId_game55", 12}}, false},
      {"plus", "finishGateId_game55=+12", {{"finishGateId_game55", 12}}, false},
      {"byte-order mark",
       "\xEF\xBB\xBF"
       "finishGateId_game55=12\nsavedItemNo=3",
       {{"finishGateId_game55", 12}, {"savedItemNo", 3}},
       false},
      {"blank lines", "\n  \nsavedItemNo=3\n\r\n", {{"savedItemNo", 3}}, false},
      {"largest",
       "finishGateId_game55=2147483647\nsavedItemNo=-2147483648",
       {{"finishGateId_game55", 2147483647}, {"savedItemNo", -2147483648}},
       false},
      {"NUL bytes", "finishGateId_game55=12\0\0\nsavedItemNo=3"s, {{"savedItemNo", 3}}, true},
      {"NUL bytes alone", "\0\0\0\0"s, {}, true},
      {"past the largest", "finishGateId_game55=2147483648\nsavedItemNo=3", {{"savedItemNo", 3}}, true},
      {"two signs", "finishGateId_game55=+-12", {}, true},
      {"no equals sign", "finishGateId_game55 12", {}, true},
      {"no key", " =12", {}, true},
      {"byte-order mark later",
       "savedItemNo=3\n\xEF\xBB\xBF"
       "finishGateId_game55=12",
       {{"finishGateId_game55", 12}, {"savedItemNo", 3}},
       false},
      {"progress twice, lower later",
       "finishGateId_game55=12\nfinishGateId_game55=3",
       {{"finishGateId_game55", 12}},
       true},
      {"progress twice, higher later",
       "finishGateId_game55=3\nfinishGateId_game55=12",
       {{"finishGateId_game55", 12}},
       true},
      {"a place twice",
       "savedItemNo=9\nfinishGateId_game4=1\nsavedItemNo=5",
       {{"finishGateId_game4", 1}, {"savedItemNo", 5}},
       true},
  };
  for (const auto& [name, content, read, isKept] : kFiles) {
    SCOPED_TRACE(name);
    // A folder of its own, since a line that was said before is not said again.
    const Path file = app.dataDir() / name / "settings.txt";
    const Path copy = copyOf(file);
    std::filesystem::create_directory(file.parent_path());
    writeFileAtomically(file, content);
    Settings store = storeOn(file);
    // No row holds a 7, so a key that was not read cannot pass by its default.
    for (const auto& [key, value] : read) EXPECT_EQ(store.get(key, 7), value) << key;
    EXPECT_THAT(app.takeProblems(), IsEmpty()) << "nothing is lost while nothing is written";
    EXPECT_EQ(readFile(file), content);

    // This first write is what makes the store keep a copy. The key sorts after all others, so its
    // line is the last.
    store.set("zz", 1);
    std::string rewritten;
    for (const auto& [key, value] : read) rewritten += fmt::format("{}={}\n", key, value);
    EXPECT_EQ(readFile(file), rewritten + "zz=1\n");
    if (isKept) {
      EXPECT_THAT(app.takeProblems(),
                  ElementsAre(AllOf(HasSubstr(file.string() + " held"), HasSubstr(copy.string()))));
      EXPECT_EQ(readFile(copy), content) << "kept as it was";
    } else {
      EXPECT_THAT(app.takeProblems(), IsEmpty());
      EXPECT_FALSE(std::filesystem::exists(copy));
    }
    // The file on disk is the store's own now, so another write has nothing to keep.
    store.set("zz", 2);
    EXPECT_THAT(app.takeProblems(), IsEmpty()) << "kept once";
  }
}

// Of a day's copies, none is written over, and the app's store names them by its own clock.
TEST_F(Store, AKeptFileTakesAFreeNameByTheAppsClock) {
  // This takes the very name that the clock set below leads to, so the store must go on to the one
  // ending in -2.
  writeFileAtomically(copy, "an earlier copy");
  writeFileAtomically(file, "finishGateId_game55=12\nfinishGateId_game55=3\n");
  app.startEngine();
  engine().setClock(Engine::WallTime(kSomeTime));
  settings().set("savedItemNo", 2);
  EXPECT_THAT(app.takeProblems(), ElementsAre(HasSubstr(copy.string() + "-2")));
  EXPECT_EQ(readFile(copy), "an earlier copy");
  EXPECT_EQ(readFile(copy.string() + "-2"), "finishGateId_game55=12\nfinishGateId_game55=3\n");
  // Of the two lines for the rising key the higher, 12, survives, although 3 came later.
  EXPECT_EQ(readFile(file), "finishGateId_game55=12\nsavedItemNo=2\n");
}

// Where the file cannot be kept, it is not rewritten either, so that no line of it is lost; what this run
// stores holds for the run, and goes to disk once the file could be kept.
TEST_F(Store, AFileThatCannotBeKeptIsNotRewritten) {
  // 23 bytes and 201 more make 224, too many for a copy under the limit of 100. The rewritten
  // store would take only 37, so it is not for want of room that the file stays as it is.
  const std::string damaged = "finishGateId_game55=12\n" + std::string(200, '?') + "\n";
  writeFileAtomically(file, damaged);
  Settings store = storeOn(file);

  constexpr rlim_t kRoomForTheStoreAlone = 100;
  whileFilesCanHold(kRoomForTheStoreAlone, [&] {
    store.set("savedItemNo", 2);
    store.set("savedItemNo", 3);
  });

  // Two values were set, but the failure is told once.
  EXPECT_THAT(app.takeProblems(), ElementsAre(HasSubstr("cannot be kept")));
  EXPECT_EQ(readFile(file), damaged);
  EXPECT_EQ(store.get("savedItemNo"), 3);
  // The attempt must not leave part of a copy behind either.
  EXPECT_FALSE(std::filesystem::exists(copy));
  // With room again, this one write first keeps the file and then stores all three values, those
  // set during the shortage included.
  store.set("finishGateId_game4", 1);
  EXPECT_THAT(app.takeProblems(), ElementsAre(HasSubstr("kept as it was")));
  EXPECT_EQ(readFile(copy), damaged);
  EXPECT_EQ(readFile(file), "finishGateId_game4=1\nfinishGateId_game55=12\nsavedItemNo=3\n");
}

// Nothing would be lost by writing in its place only what the store holds now.
TEST_F(Store, AFileThatCannotBeReadIsNeverWrittenOver) {
  namespace fs = std::filesystem;
  // Each way to spoil the path comes with its way back, so that the file's content can be compared
  // at the end. A folder needs none.
  const struct {
    const char* name;
    std::function<void(const Path&)> spoil, mend;
  } kFiles[] = {
      {"not to be read",
       [](const Path& store) {
         writeFileAtomically(store, "finishGateId_game55=12\n");
         fs::permissions(store, fs::perms::none);
       },
       [](const Path& store) { fs::permissions(store, fs::perms::owner_read | fs::perms::owner_write); }},
      {"a folder", [](const Path& store) { fs::create_directory(store); }, [](const Path&) {}},
  };
  for (const auto& [name, spoil, mend] : kFiles) {
    SCOPED_TRACE(name);
    const Path file = app.dataDir() / name / "settings.txt";
    fs::create_directory(file.parent_path());
    spoil(file);
    overridePermissions(false);
    Settings store(file);
    // The store could not read what is there, so it must not write either, even where replacing
    // the file would be possible.
    store.set("savedItemNo", 2);
    overridePermissions(true);
    mend(file);
    // Failing to read is reported once, and the refused write adds no report of its own.
    EXPECT_THAT(app.takeProblems(), ElementsAre(HasSubstr("cannot read " + file.string())));
    EXPECT_EQ(store.get("savedItemNo"), 2) << "for this run";
    // A folder has no content to read, so nothing at all shows that no file has taken its place.
    EXPECT_EQ(readFile(file),
              fs::is_directory(file) ? std::nullopt : std::optional("finishGateId_game55=12\n"s));
  }
}

TEST_F(Store, WhatAKilledWriteLeftIsRemovedAtTheNextStart) {
  const Path draft = file.string() + ".new";
  app.store("kept", 1);
  // The draft begins with a whole line and breaks off in the next, as when the writer is killed
  // before the draft replaces the file.
  writeFileAtomically(draft, "kept=1\nhalf");
  EXPECT_EQ(Settings(file).get("kept"), 1) << "a store that only reads leaves it to its writer";
  EXPECT_TRUE(fileExists(draft));
  // The engine's own store is the writer, so it may clear the draft away. It does so silently and
  // keeps the value from the finished file.
  app.startEngine();
  EXPECT_FALSE(fileExists(draft));
  EXPECT_EQ(settings().get("kept"), 1);
  EXPECT_THAT(app.takeProblems(), IsEmpty());
}

TEST_F(Store, AFullDiskLeavesTheOldFileAndTheNextWriteCatchesUp) {
  Settings store(file);
  store.set("kept", 1);

  // The new content, two lines of 13 bytes in all, cannot fit into 4, so the write fails part of
  // the way.
  whileFilesCanHold(4, [&] { store.set("new", 2); });

  EXPECT_EQ(readFile(file), "kept=1\n");
  EXPECT_EQ(store.get("new"), 2);
  EXPECT_THAT(app.takeProblems(), SizeIs(1));
  // The value is the one the store already holds. A store that skipped equal values would never
  // bring the file up to date after a failed write.
  store.set("new", 2);
  EXPECT_EQ(app.stored("new"), 2);
}

TEST_F(Store, AKillAtAnyMomentLeavesAWholeFile) {
  // This key sorts after `count`, so its line stands last and is the first to be missing from a
  // file cut short.
  app.store("z_last_line", 42);
  for (int attempt = 0; attempt < 30; ++attempt) {
    // The child writes without end and never leaves the loop, so it cannot run on into the rest of
    // the tests.
    const pid_t writer = fork();
    if (writer == 0) {
      Settings store(file);
      for (int count = 0;; ++count) store.set("count", count);
    }
    // From 500 microseconds up to 4473 at the last attempt, so that the kills fall at different
    // points of a write.
    std::this_thread::sleep_for(std::chrono::microseconds(500 + 137 * attempt));
    kill(writer, SIGKILL);
    // Only when the child is really gone is the file at rest and can be read.
    waitpid(writer, nullptr, 0);
    ASSERT_EQ(app.stored("z_last_line"), 42);
  }
}

class BadFiles : public Stage {};

// Each is a file of the pack, whose report says how to have it made again.
TEST_F(BadFiles, EachCostsOneReportAndNothingElse) {
  // The use takes the asset's name, so the same code can be given a missing, a cut and a garbled
  // version of the sample.
  struct Kind {
    std::string sample;
    std::function<void(const std::string&)> use;
  };
  const std::string map =
      R"(<map orientation="orthogonal" width="2" height="1" tilewidth="9" tileheight="9">)";
  // This sample is made here, since its first bytes are read below like those of the others.
  app.overrideAsset("sample.tmx", map + "<layer><data>0,0</data></layer></map>");
  const Kind kinds[] = {
      {"menubg.png", [&](const std::string& name) { scene.add<Sprite>(name); }},
      {"ef_btn.mp3", [](const std::string& name) { playEffect(name); }},
      {"bgmusic_menu.mp3",
       [](const std::string& name) {
         // Sound that cannot be loaded must not count as playing, or whoever waits for its end
         // would wait in vain.
         speak(name);
         EXPECT_FALSE(audio().isMusicPlaying());
       }},
      {"sample.tmx", [](const std::string& name) { EXPECT_EQ(TileMap::load(name), nullptr); }},
      {"fonts/huawenyuanti.ttf",
       [&](const std::string& name) { scene.add<Label>("芽", TextStyle{.font = name}); }},
      {"num.fnt", [&](const std::string& name) { scene.add<BitmapLabel>("12", name); }},
      {"strings.plist",
       [](const std::string& name) {
         texts().load(files().asset(name));
         texts().get("loading");
       }},
  };
  for (const auto& [sample, use] : kinds) {
    // The folder is dropped, so a prefix can go in front: the font becomes
    // truncated-huawenyuanti.ttf.
    const std::string name = Path(sample).filename();
    // The first 60 bytes leave the start of the format in place, so the loader gets further than
    // with garbage. For the missing kind no file is made at all.
    app.overrideAsset("truncated-" + name, readFile(files().asset(sample))->substr(0, 60));
    app.overrideAsset("garbage-" + name, std::string(3000, '\x93'));
    for (const char* fault : {"missing-", "truncated-", "garbage-"}) {
      // Used twice and then drawn, the same bad asset must still give a single report.
      use(fault + name);
      use(fault + name);
      app.screenshot();
      EXPECT_THAT(app.takeProblems(),
                  ElementsAre(AllOf(HasSubstr(fault + name), HasSubstr("; ./run makes the pack again"))));
    }
  }
}

// A tile side may be from 1 to 4096. One more, zero, a negative number or an empty attribute makes
// the load return null with one report, so no picture or position is worked out from such a size.
TEST_F(BadFiles, AMapIsRefusedForTilesOfNoSizeOrOfAnAbsurdOne) {
  const struct {
    const char* width;
    const char* height;
    bool loads;
  } kTiles[] = {
      {"40", "40", true},    {"4096", "1", true},         {"0", "40", false},          {"40", "-40", false},
      {"4097", "40", false}, {"2000000000", "40", false}, {"40", "2000000000", false}, {"", "40", false},
  };
  for (const auto& [width, height, loads] : kTiles) {
    const std::string name = fmt::format("{}x{}.tmx", width, height);  // each reported on its own
    app.overrideAsset(name,
                      fmt::format(R"(<map orientation="orthogonal" width="2" height="1" )"
                                  R"(tilewidth="{}" tileheight="{}"><layer><data>0,0</data></layer></map>)",
                                  width, height));
    EXPECT_EQ(TileMap::load(name) != nullptr, loads) << name;
    EXPECT_THAT(app.takeProblems(), SizeIs(loads ? 0 : 1));
  }
}

TEST_F(BadFiles, APictureCutShortIsReportedThoughItsDecoderGoesOn) {
  const std::string png = readFile(files().asset("menubg.png")).value();
  const std::string jpeg = readFile(files().asset("game14_1.jpg")).value();
  // The last two bytes of a JPEG are its end marker, so even a picture that lacks only these
  // counts as cut short. Extra bytes after the marker do no harm.
  const struct {
    std::string name, content;
    bool loads;
  } kPictures[] = {
      {"half.png", png.substr(0, png.size() / 2), false},
      {"half.jpg", jpeg.substr(0, jpeg.size() / 2), false},
      {"nearly.jpg", jpeg.substr(0, jpeg.size() - 2), false},
      {"padded.jpg", jpeg + std::string(100, '\0'), true},
  };
  for (const auto& [name, content, loads] : kPictures) {
    app.overrideAsset(name, content);
    EXPECT_EQ(Image::load(files().asset(name)).has_value(), loads) << name;
    // Loaded a second time, by way of the textures, a bad picture still adds up to one report.
    textures().get(name);
    EXPECT_THAT(app.takeProblems(), SizeIs(loads ? 0 : 1)) << name;
  }
}

TEST_F(BadFiles, AFontCutShortIsReportedThoughItStillOpens) {
  const std::string font = readFile(files().asset("fonts/huawenyuanti.ttf")).value();
  // A font lists its tables at the front, so half of the file can be opened although the data of
  // many characters is gone.
  app.overrideAsset("fonts/cut.ttf", font.substr(0, font.size() / 2));
  scene.add<Label>("芽", TextStyle{.font = "fonts/cut.ttf"});
  EXPECT_THAT(app.takeProblems(), ElementsAre(HasSubstr("cut.ttf")));
}

TEST_F(BadFiles, ATextTableOfAnotherFormatGivesNoTexts) {
  std::string table = readFile(files().asset("strings.plist")).value();
  // The first integer in the table is its format. Ten characters are replaced by ten, so the rest
  // stays valid and only the format is refused.
  app.overrideAsset("strings.plist", table.replace(table.find("<integer>1"), 10, "<integer>2"));
  texts().load(files().asset("strings.plist"));
  // The table does hold this text, but nothing is taken from a format that is not known.
  EXPECT_EQ(texts().get("loading"), "");
  EXPECT_THAT(app.takeProblems(), SizeIs(1));
}

class Sound : public Stage {};

// The recording lasts between 1 and 2.2 seconds of game time. A minute is many times that, so
// music still playing then has started over.
TEST_F(Sound, ARecordingEndsAfterItsLengthAndALoopNever) {
  speak("result_fail.mp3");
  app.advance(1);
  EXPECT_TRUE(audio().isMusicPlaying());
  app.advance(1.2);
  EXPECT_FALSE(audio().isMusicPlaying());
  startMusic("result_fail.mp3");
  app.advance(60);
  EXPECT_TRUE(audio().isMusicPlaying());
}

}  // namespace
}  // namespace sprout
