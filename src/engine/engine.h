// The engine's services. One engine exists at a time; the functions at the end reach it from anywhere.
#pragma once

#include <chrono>
#include <optional>
#include <random>

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/font.h"
#include "engine/host.h"
#include "engine/http.h"
#include "engine/settings.h"
#include "engine/text_table.h"

namespace sprout {

struct EngineConfig {
  Files files;
  Size windowSize;
  std::string systemFont;  // the file of the pack that stands in for every system font
  Settings::IsRising isRisingKey;
};

class Engine {
 public:
  using WallTime = std::chrono::system_clock::time_point;

  Engine(Display& display, Host& host, const EngineConfig& config);
  Engine(const Engine&) = delete;
  ~Engine();

  // One frame of game time, unless the animation is stopped or the engine has ended.
  void advanceFrame();
  // Presents the picture if it differs from the one on the screen, and says whether it did.
  bool drawFrame();

  // The date and time. Once set, it goes on with the game time in place of the system's.
  WallTime now() const;
  void setClock(WallTime time);

  // Seeds the random numbers from the clock, or with the fixed seed if there is one.
  void reseed();
  void fixSeed(unsigned seed) { fixedSeed_ = seed; }
  // From 0 to below `bound`.
  int random(int bound) { return static_cast<int>(generator_() % bound); }

  Display& display;
  Host& host;
  Files files;
  Settings settings;
  TextTable texts;
  TextureCache textures;
  FontCache fonts;
  AudioPlayer audio;
  HttpClient http;
  Director director;  // last, so that the scenes go before what they use

 private:
  std::optional<WallTime> clockAtStart_;
  std::optional<unsigned> fixedSeed_;
  std::mt19937 generator_;
};

Engine& engine();

inline AudioPlayer& audio() {
  return engine().audio;
}
inline Settings& settings() {
  return engine().settings;
}
inline TextTable& texts() {
  return engine().texts;
}
inline const Files& files() {
  return engine().files;
}

}  // namespace sprout
