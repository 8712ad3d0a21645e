#include <SDL.h>
#include <fmt/format.h>

#include <sstream>
#include <thread>

#include "host/desktop_host.h"
#include "host/main_loop.h"
#include "shell/app_launcher.h"
#include "shell/gate_sence.h"
#include "shell/menu_sence.h"
#include "support/app_test.h"
#include "support/process.h"

namespace sprout {
namespace {

// The program off the screen and silent, ended after ten seconds where it would go on: `before` comes ahead
// of its variables, `variables` among them.
std::vector<std::string> quietProgram(const std::vector<std::string>& options,
                                      const std::vector<std::string>& variables = {},
                                      const std::vector<std::string>& before = {}) {
  std::vector<std::string> command = {"timeout", "10"};
  command.insert(command.end(), before.begin(), before.end());
  command.insert(command.end(), {"env", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
  command.insert(command.end(), variables.begin(), variables.end());
  command.push_back(Process::sprout());
  command.insert(command.end(), options.begin(), options.end());
  return command;
}

// The pack, as links to its files, with one file of its own in place of the pack's, or without it.
class ChangedPack {
 public:
  ChangedPack(const Path& changed, const std::optional<std::string>& content) {
    linkAllBut(Driver::pack(), folder_.path(), changed);
    if (content) writeFileAtomically(folder_.path() / changed, *content);
  }
  const Path& path() const { return folder_.path(); }

 private:
  static void linkAllBut(const Path& from, const Path& to, const Path& changed) {
    const Path first = *changed.begin();
    for (const auto& file : std::filesystem::directory_iterator(from)) {
      if (file.path().filename() != first)
        std::filesystem::create_symlink(file.path(), to / file.path().filename());
    }
    if (const Path rest = changed.lexically_relative(first); rest != ".") {
      std::filesystem::create_directory(to / first);
      linkAllBut(from / first, to / first, rest);
    }
  }

  TemporaryFolder folder_;
};

TEST(Program, RefusesABadCommandLineWithOneLine) {
  const std::vector<std::string> commandLines[] = {
      {"--fast"},
      {"--open"},
      {"--open", "game5"},
      {"--open", "game4:13"},
      {"--open", "game4:"},
      {"--feedback-server", "ftp://x"},
      {"--feedback-server", "http://"},
      {"--feedback-server", "http://:8080/feedback"},
      {"--consent-server", "https://user@/pages"},
      {"--assets", "/no/such/pack"},
  };
  const TemporaryFolder data;
  // Where the program could start, a value that it takes lets it run until it is ended.
  for (const std::vector<std::string>& options : commandLines) {
    std::vector<std::string> command = quietProgram({"--assets", Driver::pack(), "--data-dir", data.path()});
    command.insert(command.end(), options.begin(), options.end());
    Process program(command);
    EXPECT_THAT(program.output(), testing::MatchesRegex("sprout: [^\n]+\n")) << command.back();
    EXPECT_EQ(program.wait(), EXIT_FAILURE);
  }
}

// A child would play on and keep nothing, so the program does not start.
TEST(Program, RefusesADataFolderThatCannotBeWrittenWithOneLine) {
  const TemporaryFolder place;
  const Path file = place.path() / "a file";
  const Path readOnly = place.path() / "read-only";
  const Path dataHome = place.path() / "data home";  // of the user, where no --data-dir is given
  writeFileAtomically(file, "");
  std::filesystem::create_directories(readOnly);
  std::filesystem::create_directories(dataHome);
  std::filesystem::permissions(readOnly, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  const struct {
    std::optional<Path> dataDir;
    Path dataHome;
    std::string named;
  } kFolders[] = {
      {file, dataHome, file},
      {"/dev/null", dataHome, "/dev/null"},
      {readOnly, dataHome, readOnly},
      {file / "data", dataHome, file / "data"},
      {std::nullopt, file, file / "sprout"},
  };
  for (const auto& [dataDir, home, named] : kFolders) {
    SCOPED_TRACE(named);
    // Root writes anywhere while it may override permissions, which the program is started without.
    std::vector<std::string> command =
        quietProgram({"--assets", Driver::pack()}, {"XDG_DATA_HOME=" + home.string()},
                     {"setpriv", "--inh-caps=-dac_override", "--bounding-set=-dac_override"});
    if (dataDir) command.insert(command.end(), {"--data-dir", *dataDir});
    Process program(command);
    EXPECT_THAT(program.output(),
                testing::AllOf(testing::MatchesRegex("sprout: [^\n]+\n"), HasSubstr(named)));
    EXPECT_EQ(program.wait(), EXIT_FAILURE);
  }
  EXPECT_EQ(readFile(file), "");
  EXPECT_THAT(filesIn(readOnly), IsEmpty());
  EXPECT_THAT(filesIn(dataHome), IsEmpty());
}

// Its trial write leaves nothing behind.
TEST(Program, KeepsProgressInTheUsersDataFolderWhereNoneIsGiven) {
  const TemporaryFolder home;
  Process program({"env", "-u", "SDL_NO_SIGNAL_HANDLERS", "SDL_VIDEODRIVER=offscreen",
                   "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + home.path().string(), Process::sprout(),
                   "--assets", Driver::pack()});
  EXPECT_TRUE(eventually([&] { return fileExists(home.path() / "sprout" / "settings.txt"); }));
  program.signal(SIGTERM);
  EXPECT_EQ(program.output(), "");
  EXPECT_EQ(program.wait(), EXIT_SUCCESS);
  EXPECT_THAT(filesIn(home.path() / "sprout"), ElementsAre(home.path() / "sprout" / "settings.txt"));
}

TEST(Program, SaysOnceThatThereIsNoAudioDeviceAndGoesOn) {
  const TemporaryFolder data;
  Process program({"env", "-u", "SDL_NO_SIGNAL_HANDLERS", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=none",
                   Process::sprout(), "--assets", Driver::pack(), "--data-dir", data.path()});
  // The device begins to open once the window is open, so the line may come after the menu.
  EXPECT_EQ(program.readLine(), "sprout: no audio device: playing without sound");
  EXPECT_TRUE(eventually([&] { return fileExists(data.path() / "settings.txt"); }))
      << "the menu counts its visits";
  program.signal(SIGTERM);
  EXPECT_EQ(program.output(), "");
  EXPECT_EQ(program.wait(), EXIT_SUCCESS);
}

TEST(Program, WithoutADisplaySaysSoStoresNothingAndEnds) {
  const TemporaryFolder data;
  const auto start = std::chrono::steady_clock::now();
  Process program({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER",
                   "SDL_AUDIODRIVER=dummy", Process::sprout(), "--data-dir",
                   (data.path() / "data").string()});
  EXPECT_THAT(program.output(), testing::MatchesRegex("sprout: there is no display[^\n]*\n"));
  EXPECT_EQ(program.wait(), EXIT_FAILURE);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_FALSE(std::filesystem::exists(data.path() / "data")) << "nothing is stored";
}

// Without its font every text would be blank, the consent dialog's too.
TEST(Program, RefusesADamagedFontWithOneLineBeforeItStoresAnything) {
  const std::string font = readFile(Driver::pack() / AppLauncher::kSystemFont).value();
  const std::optional<std::string> faults[] = {font.substr(0, font.size() / 2), "", std::string(3000, '\x93'),
                                               std::nullopt};
  for (const auto& fault : faults) {
    SCOPED_TRACE(fault ? fault->size() : -1);
    const ChangedPack pack(AppLauncher::kSystemFont, fault);
    const TemporaryFolder data;
    // A program that goes on is ended, and fails the test.
    Process program(quietProgram({"--assets", pack.path(), "--data-dir", data.path() / "data"}));
    EXPECT_THAT(program.output(),
                testing::MatchesRegex("sprout: [^\n]* cannot load the font fonts/huawenyuanti\\.ttf; "
                                      "\\./run makes the pack again\n"));
    EXPECT_EQ(program.wait(), EXIT_FAILURE);
    EXPECT_FALSE(std::filesystem::exists(data.path() / "data")) << "nothing is stored";
  }
}

// The libraries under the engine print on their own about a damaged file; only the engine's line shows.
TEST(Program, SaysInOneLineThatAPictureIsDamaged) {
  const std::string picture = readFile(Driver::pack() / "btn_exit.png").value();
  const ChangedPack pack("btn_exit.png", picture.substr(0, picture.size() * 3 / 4));
  const TemporaryFolder data;

  Process program({"env", "-u", "SDL_NO_SIGNAL_HANDLERS", "SDL_VIDEODRIVER=offscreen",
                   "SDL_AUDIODRIVER=dummy", Process::sprout(), "--assets", pack.path(), "--data-dir",
                   data.path()});
  EXPECT_TRUE(eventually([&] { return fileExists(data.path() / "settings.txt"); }));
  program.signal(SIGTERM);
  EXPECT_EQ(program.output(),
            "sprout: cannot load the picture btn_exit.png of the asset pack; ./run makes the pack again\n");
  EXPECT_EQ(program.wait(), EXIT_SUCCESS);
}

// The music's decoder prints on its own about a damaged stream while it plays.
TEST(Program, PlaysDamagedMusicWithoutAWordFromItsDecoder) {
  std::string music = readFile(Driver::pack() / "bgmusic_menu.mp3").value();
  music.replace(2000, 3000, 3000, '\x93');  // a fraction of a second into the tune
  const ChangedPack pack("bgmusic_menu.mp3", music);
  const TemporaryFolder data;
  Process program({"env", "-u", "SDL_NO_SIGNAL_HANDLERS", "SDL_VIDEODRIVER=offscreen",
                   "SDL_AUDIODRIVER=dummy", Process::sprout(), "--assets", pack.path(), "--data-dir",
                   data.path()});
  EXPECT_TRUE(eventually([&] { return fileExists(data.path() / "settings.txt"); }))
      << "the menu plays its tune";
  std::this_thread::sleep_for(std::chrono::seconds(2));
  program.signal(SIGTERM);
  EXPECT_EQ(program.output(), "");
  EXPECT_EQ(program.wait(), EXIT_SUCCESS);
}

// A renamed file can come back as it was after a power cut, until its folder is synced too.
TEST(Program, SyncsTheFolderOfAStoredValueAfterTheRename) {
  const TemporaryFolder data, trace;
  const Path calls = trace.path() / "calls";
  // The leak check of a sanitised build cannot run under a tracer.
  Process program({"strace", "-f", "-qq", "--seccomp-bpf", "-e",
                   "trace=openat,rename,renameat,renameat2,fsync", "-o", calls, "env", "-u",
                   "SDL_NO_SIGNAL_HANDLERS", "ASAN_OPTIONS=detect_leaks=0", "SDL_VIDEODRIVER=offscreen",
                   "SDL_AUDIODRIVER=dummy", Process::sprout(), "--assets", Driver::pack(), "--data-dir",
                   data.path()});
  ASSERT_TRUE(eventually([&] { return fileExists(data.path() / "settings.txt"); }));
  std::istringstream lines(readFile(calls).value());
  std::string line;
  std::getline(lines, line);
  kill(std::stoi(line), SIGTERM);  // the program, which strace started
  EXPECT_EQ(program.wait(), EXIT_SUCCESS);

  lines.str(readFile(calls).value());
  const Path file = data.path() / "settings.txt";
  const std::string renamed = fmt::format(R"(("{}.new", "{}") = 0)", file.string(), file.string());
  const std::string folderOpened = fmt::format(R"(openat(AT_FDCWD, "{}", O_RDONLY)", data.path().string());
  std::string folderSynced;  // the call, once the folder's number is known
  const auto has = [&](const std::string& part) { return line.find(part) != std::string::npos; };
  enum { Writing, Renamed, FolderOpened, Synced } step = Writing;
  while (step != Synced && std::getline(lines, line)) {
    if (step == Writing && has("rename") && has(renamed)) {
      step = Renamed;
    } else if (step == Renamed && has(folderOpened) && has("O_DIRECTORY")) {
      folderSynced = "fsync(" + line.substr(line.rfind(' ') + 1) + ")";
      step = FolderOpened;
    } else if (step == FolderOpened && has(folderSynced)) {
      step = Synced;
    }
  }
  EXPECT_EQ(step, Synced) << "reached only: 0 the write, 1 the rename, 2 the folder opened";
}

class Desktop : public AppTest {};

TEST_F(Desktop, KeepsConsentAndFeedbackOnTheMachineByDefault) {
  DesktopHost host({}, {{"/packs/小 芽"}, app.dataDir()});
  EXPECT_EQ(host.consentServer(), "file:///packs/%E5%B0%8F%20%E8%8A%BD");
  host.rtnActivity()->isUserAgreeYszc(false);
  EXPECT_EQ(readFile(app.dataDir() / "consent.txt"), "declined\n");
  EXPECT_EQ(host.feedbackServer(), std::nullopt);
  EXPECT_THAT(app.takeProblems(), ElementsAre(HasSubstr("not sent")));
}

TEST_F(Desktop, FingersAreTouchesAndMinimisingIsTheBackground) {
  app.store("appUseTime_new", 1);
  app.launch();
  AppLauncher application;
  MainLoop loop(engine(), application);
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  for (const auto& [change, isAnimating] :
       {std::pair{SDL_WINDOWEVENT_MINIMIZED, false}, {SDL_WINDOWEVENT_RESTORED, true}}) {
    event.window.event = change;
    loop.handle(event);
    EXPECT_EQ(director().isAnimating(), isAnimating);
  }
  event = {};
  event.type = SDL_FINGERDOWN;
  event.tfinger.x = 0.5f;
  event.tfinger.y = 0.85f;
  loop.handle(event);
  EXPECT_TRUE(app.isOn<GateSence>());
}

}  // namespace
}  // namespace sprout
