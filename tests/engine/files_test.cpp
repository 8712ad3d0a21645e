#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/stage.h"
#include "engine/tile_map.h"

namespace sprout {
namespace {

class Store : public AppTest {
 protected:
  const Path file = app.dataDir() / "settings.txt";
};

TEST_F(Store, ADamagedLineCostsThatLineOnly) {
  writeFileAtomically(file, "a=1\n\xff\xfe\nb=99999999999\nc=3x\n=7\nd=-4");
  Settings loaded(file);
  EXPECT_THAT((std::array{loaded.get("a"), loaded.get("b", 7), loaded.get("c", 7), loaded.get("", 7),
                          loaded.get("d")}),
              ElementsAre(1, 7, 7, 7, -4));
  EXPECT_THAT(app.takeProblems(), SizeIs(1));
  loaded.set("a", 2);
  EXPECT_EQ(readFile(file), "a=2\nd=-4\n");
}

TEST_F(Store, WhatAKilledWriteLeftIsRemovedAtTheNextStart) {
  const Path draft = file.string() + ".new";
  app.store("kept", 1);
  writeFileAtomically(draft, "kept=1\nhalf");
  EXPECT_EQ(Settings(file).get("kept"), 1) << "a store that only reads leaves it to its writer";
  EXPECT_TRUE(fileExists(draft));
  app.startEngine();
  EXPECT_FALSE(fileExists(draft));
  EXPECT_EQ(settings().get("kept"), 1);
  EXPECT_THAT(app.takeProblems(), IsEmpty());
}

TEST_F(Store, AFullDiskLeavesTheOldFileAndTheNextWriteCatchesUp) {
  Settings store(file);
  store.set("kept", 1);

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit full{4, usual.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  store.set("new", 2);
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_EQ(readFile(file), "kept=1\n");
  EXPECT_EQ(store.get("new"), 2);
  EXPECT_THAT(app.takeProblems(), SizeIs(1));
  store.set("new", 2);
  EXPECT_EQ(app.stored("new"), 2);
}

TEST_F(Store, AKillAtAnyMomentLeavesAWholeFile) {
  app.store("z_last_line", 42);
  for (int attempt = 0; attempt < 30; ++attempt) {
    const pid_t writer = fork();
    if (writer == 0) {
      Settings store(file);
      for (int count = 0;; ++count) store.set("count", count);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500 + 137 * attempt));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    ASSERT_EQ(app.stored("z_last_line"), 42);
  }
}

class BadFiles : public Stage {};

// Each is a file of the pack, whose report says how to have it made again.
TEST_F(BadFiles, EachCostsOneReportAndNothingElse) {
  struct Kind {
    std::string sample;
    std::function<void(const std::string&)> use;
  };
  const std::string map =
      R"(<map orientation="orthogonal" width="2" height="1" tilewidth="9" tileheight="9">)";
  app.overrideAsset("sample.tmx", map + "<layer><data>0,0</data></layer></map>");
  const Kind kinds[] = {
      {"menubg.png", [&](const std::string& name) { scene.add<Sprite>(name); }},
      {"ef_btn.mp3", [](const std::string& name) { playEffect(name); }},
      {"bgmusic_menu.mp3",
       [](const std::string& name) {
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
    const std::string name = Path(sample).filename();
    app.overrideAsset("truncated-" + name, readFile(files().asset(sample))->substr(0, 60));
    app.overrideAsset("garbage-" + name, std::string(3000, '\x93'));
    for (const char* fault : {"missing-", "truncated-", "garbage-"}) {
      use(fault + name);
      use(fault + name);
      app.screenshot();
      EXPECT_THAT(app.takeProblems(),
                  ElementsAre(AllOf(HasSubstr(fault + name), HasSubstr("; ./run makes the pack again"))));
    }
  }
}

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
    textures().get(name);
    EXPECT_THAT(app.takeProblems(), SizeIs(loads ? 0 : 1)) << name;
  }
}

TEST_F(BadFiles, AFontCutShortIsReportedThoughItStillOpens) {
  const std::string font = readFile(files().asset("fonts/huawenyuanti.ttf")).value();
  app.overrideAsset("fonts/cut.ttf", font.substr(0, font.size() / 2));
  scene.add<Label>("芽", TextStyle{.font = "fonts/cut.ttf"});
  EXPECT_THAT(app.takeProblems(), ElementsAre(HasSubstr("cut.ttf")));
}

TEST_F(BadFiles, ATextTableOfAnotherFormatGivesNoTexts) {
  std::string table = readFile(files().asset("strings.plist")).value();
  app.overrideAsset("strings.plist", table.replace(table.find("<integer>1"), 10, "<integer>2"));
  texts().load(files().asset("strings.plist"));
  EXPECT_EQ(texts().get("loading"), "");
  EXPECT_THAT(app.takeProblems(), SizeIs(1));
}

class Sound : public Stage {};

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
