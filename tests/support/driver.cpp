/*
 * Runs the engine and the app inside the test process, feeds input straight to the router and
 * reads the scene tree back. A start is layered: startEngine puts up an empty scene, beginLaunch
 * adds the application on top, and launch then runs frames until the loading screen has gone.
 * Every frame here goes through advance, so a test decides how much virtual time passes. Points
 * are converted by toWindow on the way in and by boxOf on the way out. Recorded sounds and
 * problems outlive a restart, until a test takes them.
 */
#include "support/driver.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "engine/problems.h"
#include "host/options.h"

namespace sprout {
namespace {

// A text that is not empty has to name a game, because the parsed game is dereferenced.
ScenePtr sceneFor(const std::string& open) {
  if (open.empty()) return routes::menu();
  const Opening opening = Opening::parse(open);
  return routes::open(*opening.game, opening.level);
}

// Rounding keeps a quotient just below a whole number from losing a frame: 0.2 seconds are 8
// frames, and less than half a frame is none.
long frames(double seconds) {
  return std::lround(seconds / Driver::kFrame);
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "sprout-XXXXXX";
  // mkdtemp writes the unique name over the X's, so path_ can be taken only afterwards.
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code, a folder that cannot be removed does not throw out of the destructor,
  // which would end the whole test run.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

Driver::Driver() {
  setProblemSink([this](const std::string& problem) { problems_.push_back(problem); });
}

Driver::~Driver() {
  // Quitting comes first, so that problems reported during the shutdown are still recorded. The
  // sink holds `this` and has to go before the members do.
  quit();
  setProblemSink(nullptr);
}

Path Driver::pack() {
  return SPROUT_PACK;
}

Display& Driver::display() {
  static Display display = [] {
    // SDL reads these when it initialises, so they are set before the display is made. They
    // replace what the environment says, so no screen or sound card is needed.
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", true);
    return Display("", kCanvas);
  }();
  return display;
}

Scene& Driver::startEngine() {
  quit();
  // The overrides stand before the pack, so that a test's file is found first.
  EngineConfig config = AppLauncher::engineConfig({{overrides_.path(), pack()}, dataDir()});
  config.windowSize = windowSize;
  engine_.emplace(display(), host, config);
  audio().waitUntilOpen();  // so that every sound starts on the same frame in every run
  engine_->fixSeed(seed);
  audio().setListener([this](const std::string& sound) { sounds_.push_back(sound); });
  director().replaceScene(std::make_unique<Scene>());
  advance();
  return *director().scene();
}

void Driver::beginLaunch(const std::string& open) {
  startEngine();
  // The factory holds its own copy of `open`, which stays valid after this call has returned.
  application_.emplace([open] { return sceneFor(open); });
  application_->onLaunch();
}

void Driver::launch(const std::string& open) {
  beginLaunch(open);
  // There is no time limit here. The number of frames spent on loading depends on the real speed
  // of the loader thread.
  while (isOn<LoadingSence>()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the loader thread works in real time
    advance();
  }
}

void Driver::open(const std::string& open) {
  if (!application_) return launch(open);
  // Seeding again makes the new scene independent of how many random numbers the previous one
  // drew.
  engine_->fixSeed(seed);
  director().replaceScene(sceneFor(open));
  advance();
}

void Driver::quit() {
  // The application goes before the engine it was started on. Calling this twice is harmless, as
  // startEngine, the destructor and a test's own teardown may all do so.
  application_.reset();
  engine_.reset();
}

void Driver::store(const std::string& key, int value) {
  // A running app gets the value through its own settings, while `stored` reads the file afresh
  // each time.
  if (engine_) return settings().set(key, value);
  Settings(dataDir() / "settings.txt").set(key, value);
}

int Driver::stored(const std::string& key, int fallback) const {
  return Settings(dataDir() / "settings.txt", Game::isProgressKey).get(key, fallback);
}

void Driver::overrideAsset(const std::string& name, const std::string& content) {
  const Path file = overrides_.path() / name;
  std::filesystem::create_directories(file.parent_path());
  writeFileAtomically(file, content);
}

void Driver::advance(double seconds) {
  for (long left = frames(seconds); left > 0; --left) engine_->advanceFrame();
}

bool Driver::advanceUntil(const std::function<bool()>& condition, double mostSeconds) {
  // The condition is tested before the first frame and once more after the last: 0.05 seconds give
  // two frames and three tests.
  for (long left = frames(mostSeconds); !condition(); --left) {
    if (left == 0) return false;
    advance();
  }
  return true;
}

void Driver::settle() {
  advanceUntil([] { return !director().isChangingScene(); }, 10);
}

Vec2 Driver::toWindow(Vec2 point) const {
  const Size window = director().windowSize();
  return {point.x * (window.width / kCanvas.width), point.y * (window.height / kCanvas.height)};
}

void Driver::press(Vec2 point, TouchId finger) {
  director().input().touchBegan({finger, toWindow(point)});
}

void Driver::moveTo(Vec2 point, TouchId finger) {
  const InputRouter::Finger moved{finger, toWindow(point)};
  director().input().touchesMoved({&moved, 1});
}

void Driver::release(Vec2 point, TouchId finger) {
  director().input().touchEnded({finger, toWindow(point)});
}

void Driver::cancel(TouchId finger) {
  director().input().touchCancelled(finger);
}

void Driver::tap(Vec2 point) {
  constexpr TouchId kTappingFinger = 9;  // not one that a test may be holding down
  press(point, kTappingFinger);
  release(point, kTappingFinger);
}

void Driver::slide(Vec2 from, Vec2 to, double seconds, TouchId finger) {
  // Even zero seconds make one step. In 0.2 seconds there are 8, the first an eighth of the way
  // along and the last exactly on `to`.
  const long steps = std::max(1L, frames(seconds));
  for (long step = 1; step <= steps; ++step) {
    moveTo(lerp(from, to, static_cast<float>(step) / steps), finger);
    advance();
  }
}

void Driver::drag(Vec2 from, Vec2 to, double seconds) {
  press(from);
  slide(from, to, seconds);
  release(to);
}

void Driver::back() {
  director().input().keyReleased(Key::Back);
}

void Driver::type(const std::string& text) {
  // Without a focused widget the text is dropped.
  if (Widget* focus = director().input().focus()) focus->onTextTyped(text);
}

std::vector<Sprite*> Driver::sprites(const std::string& image) const {
  std::vector<Sprite*> found = all<Sprite>();
  std::erase_if(found, [&](const Sprite* sprite) { return sprite->image() != image; });
  return found;
}

std::vector<Sprite*> Driver::spritesStartingWith(std::string_view prefix) const {
  std::vector<Sprite*> found = all<Sprite>();
  std::erase_if(found, [&](const Sprite* sprite) { return !sprite->image().starts_with(prefix); });
  return found;
}

Sprite& Driver::sprite(const std::string& image) const {
  const std::vector<Sprite*> found = sprites(image);
  if (found.empty()) throw std::runtime_error("the screen does not show " + image);
  // The list is in drawing order, so the last match lies on top. `label` searches backwards for
  // the same reason.
  return *found.back();
}

std::vector<std::string> Driver::labelTexts() const {
  std::vector<std::string> found;
  for (const Label* label : all<Label>()) found.push_back(label->text());
  return found;
}

bool Driver::showsText(const std::string& text) const {
  return std::ranges::count(labelTexts(), text) > 0;
}

Label& Driver::label(const std::string& text) const {
  const std::vector<Label*> labels = all<Label>();
  const auto found = std::ranges::find(labels.rbegin(), labels.rend(), text, &Label::text);
  if (found == labels.rend()) throw std::runtime_error("the screen does not show the text " + text);
  return **found;
}

Rect Driver::boxOf(const Node& node) const {
  // toWindow only scales, so the image of (1, 1) is the scale of each axis. If the window is twice
  // as wide as the canvas, a node at window x 200 is reported at 100, and a tap there is sent to
  // 200 again.
  const Vec2 stretch = toWindow({1, 1});
  const Transform toCanvas{1 / stretch.x, 0, 0, 1 / stretch.y, 0, 0};
  return (toCanvas * node.toWindow()).apply(Rect({}, node.contentSize()));
}

Image Driver::screenshot() {
  director().draw();
  return painter().readFrame();
}

bool Driver::heard(const std::string& sound) const {
  return std::ranges::count(sounds_, sound) > 0;
}

}  // namespace sprout
