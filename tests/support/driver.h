// Runs the real app with the real pack, a temporary writable folder and virtual time. It acts as a child
// would, and tells what a child would notice. Points are design pixels; nothing is drawn until asked.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/screen.h"
#include "shell/app_launcher.h"

namespace sprout {

class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const Path& path() const { return path_; }

 private:
  Path path_;
};

// Remembers what the app asks of the platform.
struct RecordingHost : Host, Activity {
  Activity* rtnActivity() override { return this; }
  void isUserAgreeYszc(bool agreed) override { answers.push_back(agreed); }
  void openUrl(const std::string& url) override { openedUrls.push_back(url); }
  std::string consentServer() override { return "http://consent.test"; }
  std::optional<std::string> feedbackServer() override { return feedbackAddress; }

  std::vector<bool> answers;
  std::vector<std::string> openedUrls;
  std::optional<std::string> feedbackAddress;
};

class Driver {
 public:
  static constexpr double kFrame = 0.025;

  Driver();
  ~Driver();

  static Path pack();
  // One window without a screen, shared by all drivers.
  static Display& display();

  // ---- Starting ----

  // These two take effect at the next start.
  Size windowSize = kCanvas;
  unsigned seed = 1;
  RecordingHost host;

  // Starts the app, or quits and starts it again, and waits for the screen after the loading screen.
  // `open` is what --open takes: "game4" or "game4:3"; without it, the main menu.
  void launch(const std::string& open = "");
  // The same, but stops at the loading screen.
  void beginLaunch(const std::string& open = "");
  // Starts the engine alone, with an empty scene.
  Scene& startEngine();
  // Goes to another game or level at once, without starting again.
  void open(const std::string& open);
  void quit();

  Path dataDir() const { return data_.path(); }
  // Stored values, whether the app runs or not.
  void store(const std::string& key, int value);
  int stored(const std::string& key, int fallback = 0) const;
  // A file that hides the pack's file of that name, such as a small fixture map.
  void overrideAsset(const std::string& name, const std::string& content);

  // ---- Time ----

  void advance(double seconds = kFrame);
  // False if it has not come true within the time.
  bool advanceUntil(const std::function<bool()>& condition, double mostSeconds);
  // Until a running transition is over.
  void settle();
  void goToBackground() { application_->onBackground(); }
  void comeBack() { application_->onForeground(); }

  // ---- Input: none of it takes time, unless it is given seconds ----

  void press(Vec2 point, TouchId finger = 0);
  void moveTo(Vec2 point, TouchId finger = 0);
  void release(Vec2 point, TouchId finger = 0);
  void cancel(TouchId finger = 0);
  void tap(Vec2 point);
  void tap(const Node& node) { tap(centreOf(node)); }
  // On the topmost sprite that shows the picture.
  void tap(const std::string& image) { tap(sprite(image)); }
  // Moves a finger that is down, a step a frame.
  void slide(Vec2 from, Vec2 to, double seconds, TouchId finger = 0);
  void drag(Vec2 from, Vec2 to, double seconds = 0.2);
  void back();
  void type(const std::string& text);

  // ---- Looking ----

  // The current screen, which during a transition is the new one. Throws if it is not a T.
  template <class T = Screen>
  T& screen() const {
    return dynamic_cast<T&>(*director().scene()->children().at(0));
  }
  template <class T>
  bool isOn() const {
    return dynamic_cast<T*>(&screen<Node>()) != nullptr;
  }
  Transition transition() const { return director().transition(); }

  // The visible nodes of a class, in drawing order.
  template <class T>
  std::vector<T*> all() const {
    std::vector<T*> found;
    director().scene()->forEachNode([&](Node& node) {
      if (auto* match = dynamic_cast<T*>(&node); match && node.isShown()) found.push_back(match);
    });
    return found;
  }
  std::vector<Sprite*> sprites(const std::string& image) const;
  std::vector<Sprite*> spritesStartingWith(std::string_view prefix) const;
  bool shows(const std::string& image) const { return !sprites(image).empty(); }
  std::vector<std::string> labelTexts() const;
  bool showsText(const std::string& text) const;
  // The topmost; both throw if there is none.
  Sprite& sprite(const std::string& image) const;
  Label& label(const std::string& text) const;

  // Where a node shows on the canvas, whatever holds it.
  Rect boxOf(const Node& node) const;
  Vec2 centreOf(const Node& node) const { return boxOf(node).centre(); }

  Image screenshot();

  // ---- Listening ----

  // The effects, recordings and tracks that started since the last call.
  std::vector<std::string> takeSounds() { return std::exchange(sounds_, {}); }
  // Whether it is among those that `takeSounds` would give.
  bool heard(const std::string& sound) const;
  std::string music() const { return audio().musicFile(); }
  // What the engine reported since the last call.
  std::vector<std::string> takeProblems() { return std::exchange(problems_, {}); }

 private:
  Vec2 toWindow(Vec2 point) const;

  TemporaryFolder data_;
  TemporaryFolder overrides_;
  std::vector<std::string> sounds_;
  std::vector<std::string> problems_;
  std::optional<Engine> engine_;
  std::optional<AppLauncher> application_;
};

}  // namespace sprout
