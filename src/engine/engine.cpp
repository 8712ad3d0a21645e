/*
 * Owns the services and drives them one frame at a time. Loaded textures and responses are
 * delivered before the director advances, so that the scenes can use them in the same frame.
 */
#include "engine/engine.h"

#include <cassert>

namespace sprout {
namespace {

Engine* current = nullptr;

}  // namespace

Engine& engine() {
  assert(current);
  return *current;
}

Director& director() {
  return engine().director;
}

TextureCache& textures() {
  return engine().textures;
}

Painter& painter() {
  return engine().display.painter();
}

Engine::Engine(Display& display, Host& host, const EngineConfig& config)
    : display(display),
      host(host),
      files(config.files),
      settings(files.writableFolder / "settings.txt", config.isRisingKey, [this] { return now(); }),
      textures(files),
      fonts(files, config.systemFont),
      audio(files),
      director(display, textures, config.windowSize) {
  assert(!current);
  current = this;
  settings.removeUnfinishedWrite();
}

// The body runs before the members are destroyed, so their destructors can no longer use engine().
Engine::~Engine() {
  current = nullptr;
}

bool Engine::drawFrame() {
  display.beginFrame();
  if (!director.draw()) return false;
  display.present();
  return true;
}

void Engine::advanceFrame() {
  if (!director.isAnimating() || director.hasEnded()) return;
  textures.deliverLoaded();
  http.deliverResponses();
  audio.advance(director.frameInterval());
  director.advanceFrame();
}

Engine::WallTime Engine::now() const {
  return clockAtStart_ ? *clockAtStart_ + director.time() : std::chrono::system_clock::now();
}

// Stores the wall time at game time zero: 12:00:00 set at 30 s keeps 11:59:30, and now() gives
// 12:01:00 at 90 s.
void Engine::setClock(WallTime time) {
  clockAtStart_ = time - director.time();
}

void Engine::reseed() {
  generator_.seed(fixedSeed_.value_or(static_cast<unsigned>(std::chrono::system_clock::to_time_t(now()))));
}

}  // namespace sprout
