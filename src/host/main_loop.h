// The real-time loop: turns the desktop's events into touches and keys, and keeps the frame rate.
#pragma once

#include "engine/engine.h"

union SDL_Event;

namespace sprout {

class MainLoop {
 public:
  MainLoop(Engine& engine, Application& application) : engine_(engine), application_(application) {}

  // Until the engine ends or the window is closed.
  void run();
  void handle(const SDL_Event& event);

 private:
  enum class Phase { Began, Moved, Ended };

  void handleWindow(const SDL_Event& event);
  void handleMouse(const SDL_Event& event);
  void handleFinger(const SDL_Event& event, Phase phase);
  void handleTyping(const SDL_Event& event);
  void touch(Phase phase, TouchId id, Vec2 shareOfWindow);
  Vec2 mouseShare(int x, int y) const;
  Vec2 toScene(Vec2 shareOfWindow) const;
  void followFocus();

  Engine& engine_;
  Application& application_;
};

}  // namespace sprout
