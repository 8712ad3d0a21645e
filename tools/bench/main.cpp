// sprout-bench: how fast Sprout starts, builds its screens and draws, and how much memory it takes, beside
// an empty SDL window. It draws without a screen; run it on an idle machine.
#include <SDL.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <thread>

#include "support/monkey.h"
#include "support/process.h"

namespace sprout {
namespace {

using Milliseconds = std::vector<double>;

constexpr int kLaunches = 9;
constexpr int kFramesPerGame = 400;
constexpr auto kSettling = std::chrono::seconds(3);
constexpr auto kStillTime = std::chrono::seconds(10);

double timed(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double percentile(Milliseconds times, double percent) {
  std::ranges::sort(times);
  return times.at(std::lround((times.size() - 1) * percent / 100));
}

double residentMegabytes(pid_t process) {
  double total = 0, resident = 0;
  std::ifstream(fmt::format("/proc/{}/statm", process)) >> total >> resident;
  return resident * getpagesize() / (1 << 20);
}

std::string emptyWindow() {
  return Process::sprout() + "-empty-window";
}

// Drawing only queues work, so this waits for it to be done.
void drawFrame() {
  if (engine().drawFrame()) reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))();
}

std::string levelName(const Game& game, int level) {
  return fmt::format("{}:{}", game.asset(""), level);
}

// What --open takes for every first screen, level, item and page.
std::vector<std::string> everyScreen() {
  std::vector<std::string> screens = {""};
  for (const Game& game : allGames()) {
    screens.push_back(game.asset(""));
    for (int level = 1; level <= game.count; ++level) screens.push_back(levelName(game, level));
  }
  return screens;
}

// From the start of a program to the end of its first frame, or of the first after `after` appeared.
double timeToFrame(const std::vector<std::string>& command, const std::string& after = "") {
  const Path probe = Path(Process::sprout()).replace_filename("libsprout-present-probe.so");
  setenv("LD_PRELOAD", probe.c_str(), true);
  if (!after.empty()) setenv("SPROUT_PROBE_AFTER", after.c_str(), true);
  std::optional<Process> process;
  const double milliseconds = timed([&] {
    process.emplace(command);
    for (std::string line = process->readLine(); line != "presented"; line = process->readLine()) {
      if (line.empty()) throw std::runtime_error(command[0] + " ended before its first frame");
    }
  });
  unsetenv("LD_PRELOAD");
  unsetenv("SPROUT_PROBE_AFTER");
  return milliseconds;
}

std::optional<std::string> audioDriver() {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  return driver ? std::optional<std::string>(driver) : std::nullopt;
}

void useAudioDriver(const std::optional<std::string>& driver) {
  if (driver) {
    setenv("SDL_AUDIODRIVER", driver->c_str(), true);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
}

// Each launch looks for the machine's own sound device, as a child's does, where the rest of the bench
// plays on the silent one.
void measureLaunch(const std::optional<std::string>& machineAudio) {
  const std::optional<std::string> benchAudio = audioDriver();
  useAudioDriver(machineAudio);
  Milliseconds empty, ours;
  for (int i = 0; i < kLaunches; ++i) {
    empty.push_back(timeToFrame({emptyWindow()}));
    const TemporaryFolder data;
    // The menu counts its visits, so its first frame is the first after the settings file appeared.
    ours.push_back(timeToFrame({Process::sprout(), "--data-dir", data.path()}, data.path() / "settings.txt"));
  }
  useAudioDriver(benchAudio);
  const double menu = percentile(ours, 50), window = percentile(empty, 50);
  fmt::print(
      "launch to the main menu  {:.0f} ms, {:.2f} × an empty window's {:.0f} ms (aim: 2 ×), sound {}\n", menu,
      menu / window, window, machineAudio.value_or("as found"));
}

void measureBuildingAndMemory(Driver& app) {
  const std::vector<std::string> screens = everyScreen();
  const auto lap = [&] {
    Milliseconds times;
    for (const std::string& screen : screens) {
      times.push_back(timed([&] { app.open(screen); }));
      drawFrame();
      app.takeSounds();
    }
    return times;
  };
  app.launch();
  const Milliseconds times = lap();
  const double firstLap = residentMegabytes(getpid());
  lap();
  const double secondLap = residentMegabytes(getpid());
  Process empty({emptyWindow()});
  empty.readLine();
  const double window = residentMegabytes(empty.id());

  const auto worst = std::ranges::max_element(times);
  fmt::print("building {} screens      median {:.1f} ms, worst {:.1f} ms in \"{}\" (aims: 12 and 50)\n",
             times.size(), percentile(times, 50), *worst, screens[worst - times.begin()]);
  fmt::print(
      "memory after all of them  {:.0f} MB, an empty window's {:.0f} + {:.0f} (aim: + 60); a second lap "
      "{:+.1f} (aim: 2)\n",
      firstLap, window, firstLap - window, secondLap - firstLap);
}

// The processor time that a process has taken so far.
double processorSeconds(pid_t process) {
  std::ifstream stat(fmt::format("/proc/{}/stat", process));
  std::string field;
  double user = 0, system = 0;
  // The name in the second field holds no space here; user and system time are the 14th and 15th.
  for (int i = 1; i <= 13; ++i) stat >> field;
  stat >> user >> system;
  return (user + system) / sysconf(_SC_CLK_TCK);
}

// In % of one core, over a while in which nothing touches the program.
double stillPercent(const std::vector<std::string>& command) {
  Process process(command);
  std::this_thread::sleep_for(kSettling);
  const double before = processorSeconds(process.id());
  std::this_thread::sleep_for(kStillTime);
  const double seconds = std::chrono::duration<double>(kStillTime).count();
  return 100 * (processorSeconds(process.id()) - before) / seconds;
}

// On the display there is, if any, since presenting on a real one costs more than off the screen.
void measureStillScreens() {
  struct Still {
    std::string name, open;
    double aim;
  };
  const Still stills[] = {{"lights level 1", "game31:1", 3},
                          {"tile swap level 1", "game14:1", 3},
                          {"the lights level select", "game31", 15},
                          {"the main menu", "", 30}};
  const bool hasDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
  const auto onTheDisplay = [&](std::vector<std::string> command) {
    if (hasDisplay) command.insert(command.begin(), {"env", "-u", "SDL_VIDEODRIVER"});
    return command;
  };
  fmt::print("CPU while nothing is touched, over {} s {}\n", kStillTime.count(),
             hasDisplay ? "on the display" : "off the screen");
  const TemporaryFolder data;
  if (!writeFileAtomically(data.path() / "settings.txt", "appUseTime_new=1\n")) return;  // consent was asked
  for (const auto& [name, open, aim] : stills) {
    std::vector<std::string> command = {Process::sprout(), "--data-dir", data.path()};
    if (!open.empty()) command.insert(command.end(), {"--open", open});
    fmt::print("  {:<24} {:4.1f} % of a core (aim: {})\n", name, stillPercent(onTheDisplay(command)), aim);
  }
  fmt::print("  {:<24} {:4.1f} %\n", "an empty SDL window", stillPercent(onTheDisplay({emptyWindow()})));
}

// The level whose first second takes the longest.
std::string heaviestLevel(Driver& app, const Game& game) {
  std::pair<double, std::string> heaviest;
  for (int level = 1; level <= game.count; ++level) {
    app.open(levelName(game, level));
    heaviest = std::max(heaviest, {timed([&] { app.advance(1); }), levelName(game, level)});
  }
  return heaviest.second;
}

void measureFrames(Driver& app, const Game& game) {
  const std::string level = heaviestLevel(app, game);
  app.open(level);
  drawFrame();
  Monkey monkey(app, 1);
  Milliseconds logic, whole;
  while (std::ssize(logic) < kFramesPerGame) {
    monkey.touch();
    if (director().isChangingScene()) {
      app.open(level);
      drawFrame();
    }
    logic.push_back(timed([&] { app.advance(); }));
    whole.push_back(logic.back() + timed(drawFrame));
  }
  fmt::print("  {:<12} logic {:.2f} ms, with drawing {:.1f} ms\n", level, percentile(logic, 99),
             percentile(whole, 99));
}

}  // namespace
}  // namespace sprout

int main() {
  using namespace sprout;
  const std::optional<std::string> machineAudio = audioDriver();
  Driver::display();  // also sends the processes that are started here off the screen, and silences them
  measureLaunch(machineAudio);
  measureStillScreens();
  Driver app;
  measureBuildingAndMemory(app);
  fmt::print("a frame of each game's heaviest level, 99th percentile (aims: 1 and 8)\n");
  for (const Game& game : allGames()) measureFrames(app, game);
}
