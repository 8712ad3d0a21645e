#include "support/real_window.h"

#include <arpa/inet.h>

#include <cstring>
#include <ranges>
#include <stdexcept>
#include <thread>

#include "engine/strings.h"

namespace sprout {
namespace {

// On a bare desk, the window opens in the middle of a screen that is as wide as it is and a little taller.
constexpr auto kBareScreen = "480x900x24";
constexpr auto kManagedScreen = "1280x2000x24";
constexpr int kWindowTop = 50;
constexpr auto kManagerIsReady = "ready";

// The server keeps its screen in an XWD file: a header of big-endian numbers, a palette, and BGRx rows.
class ScreenDump {
 public:
  explicit ScreenDump(const Path& file) : bytes_(readFile(file).value()) {}

  Color at(int x, int row) const {
    constexpr int kHeaderSize = 0, kBytesPerRow = 12, kPaletteEntries = 19, kPaletteEntrySize = 12;
    const size_t start = field(kHeaderSize) + field(kPaletteEntries) * kPaletteEntrySize;
    const auto byte = [&](int i) {
      return static_cast<std::uint8_t>(bytes_.at(start + row * field(kBytesPerRow) + 4 * x + i));
    };
    return {byte(2), byte(1), byte(0)};
  }

 private:
  size_t field(int index) const {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes_.data() + index * sizeof value, sizeof value);
    return ntohl(value);
  }

  std::string bytes_;
};

}  // namespace

RealWindow::RealWindow(Desk desk)
    : server_({"sh", "-c", R"(exec Xvfb -displayfd 1 -noreset -screen 0 "$0" -fbdir "$1" 2>/dev/null)",
               desk == Desk::Bare ? kBareScreen : kManagedScreen, frameBuffer_.path()}),
      displayVariable_("DISPLAY=:" + server_.readLine()),
      canvasTop_(kWindowTop) {
  if (desk == Desk::Bare) return;
  // It runs the command once it manages the screen; before, a new window would go unmanaged.
  windowManager_.emplace(std::vector<std::string>{"env", displayVariable_, "openbox", "--sm-disable",
                                                  "--startup", std::string("echo ") + kManagerIsReady});
  std::string line = "-";
  while (!line.empty() && line != kManagerIsReady) line = windowManager_->readLine();
  if (line.empty()) throw std::runtime_error("the window manager openbox did not start");
}

RealWindow::~RealWindow() {
  program_.reset();
  windowManager_.reset();
  server_.signal(SIGTERM);  // so that it removes its socket
  server_.wait();
}

void RealWindow::start(const Path& dataDir, const std::vector<std::string>& options) {
  // SDL's handler makes SIGTERM a request to quit, as outside the tests.
  std::vector<std::string> command = {"env",
                                      displayVariable_,
                                      "SDL_VIDEODRIVER=x11",
                                      "SDL_AUDIODRIVER=dummy",
                                      "SDL_NO_SIGNAL_HANDLERS=0",
                                      Process::sprout(),
                                      "--assets",
                                      Driver::pack(),
                                      "--data-dir",
                                      dataDir};
  command.insert(command.end(), options.begin(), options.end());
  program_.emplace(command);
  if (windowManager_) locateWindow();
}

void RealWindow::stroke(const std::vector<Vec2>& points) {
  std::vector<std::string> words;
  for (const Vec2& point : points) {
    words.insert(words.end(), {"mousemove", std::to_string(std::lround(canvasLeft_ + point.x)),
                               std::to_string(std::lround(canvasTop_ + kCanvas.height - point.y))});
    if (&point == &points.front()) words.insert(words.end(), {"mousedown", "1"});
  }
  words.insert(words.end(), {"mouseup", "1"});
  xdotool(words);
}

void RealWindow::growTaller(int rows) {
  const Size size(kCanvas.width, kCanvas.height + rows);
  xdotool({"search", "--sync", "--classname", "sprout", "windowsize", "--sync", "%@",
           std::to_string(std::lround(size.width)), std::to_string(std::lround(size.height))});
  canvasTop_ += rows / 2;
}

// The two sizes come a few milliseconds apart: a frame begun in between is painted for the larger size,
// while the window has the smaller one already.
void RealWindow::resizeQuickly(int rounds, Vec2 tap) {
  constexpr Size kGrown(1174, 1753);
  constexpr auto kTapToGrow = "0.01", kGrowToShrink = "0.005", kShrinkToTap = "0.01";
  const auto number = [](float value) { return std::to_string(std::lround(value)); };
  std::vector<std::string> words = {"search", "--sync", "--classname", "sprout"};
  for (int round = 0; round < rounds; ++round) {
    words.insert(words.end(), {"mousemove", "--window", "%1", number(tap.x), number(kCanvas.height - tap.y),
                               "mousedown", "1", "mouseup", "1", "sleep", kTapToGrow});
    words.insert(words.end(),
                 {"windowsize", "%1", number(kGrown.width), number(kGrown.height), "sleep", kGrowToShrink});
    words.insert(words.end(),
                 {"windowsize", "%1", number(kCanvas.width), number(kCanvas.height), "sleep", kShrinkToTap});
  }
  xdotool(words);
  locateWindow();
}

// The pointer at the window's corner tells where that is on the screen.
void RealWindow::locateWindow() {
  const std::string place =
      xdotool({"search", "--sync", "--onlyvisible", "--classname", "sprout", "mousemove", "--sync",
               "--window", "%1", "0", "0", "getmouselocation", "--shell"});
  for (const auto line : place | std::views::split('\n')) {
    const std::string_view text(line.begin(), line.end());
    if (text.starts_with("X=")) canvasLeft_ = parseInt(text.substr(2)).value_or(0);
    if (text.starts_with("Y=")) canvasTop_ = parseInt(text.substr(2)).value_or(0);
  }
}

// A window that never shows would keep a search waiting.
std::string RealWindow::xdotool(std::vector<std::string> words) const {
  constexpr auto kMostSeconds = "60";
  words.insert(words.begin(), {"env", displayVariable_, "timeout", kMostSeconds, "xdotool"});
  Process run(words);
  const std::string output = run.output();
  run.wait();
  return output;
}

double RealWindow::likeness(const Image& picture, const Rect& area) const {
  constexpr int kTolerance = 8, kStep = 3;
  const ScreenDump screen(frameBuffer_.path() / "Xvfb_screen0");
  int alike = 0, all = 0;
  for (int row = picture.height - static_cast<int>(area.maxY()); row < picture.height - area.y;
       row += kStep) {
    for (int x = static_cast<int>(area.x); x < area.maxX(); x += kStep, ++all) {
      const Color a = screen.at(canvasLeft_ + x, canvasTop_ + row), b = picture.at(x, row);
      alike += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= kTolerance;
    }
  }
  return static_cast<double>(alike) / all;
}

// A transition looks finished a few frames before it is, so the likeness has to last.
bool RealWindow::comesToShow(const Image& picture) const {
  constexpr double kAlike = 0.7;
  constexpr int kLooks = 10;
  int alikeInARow = 0;
  return eventually([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    alikeInARow = likeness(picture) > kAlike ? alikeInARow + 1 : 0;
    return alikeInARow == kLooks;
  });
}

}  // namespace sprout
