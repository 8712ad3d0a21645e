/*
 * Drives the engine from SDL's events and the clock. Each round handles the waiting events,
 * advances the frames that are due, draws once and sleeps until the next frame; when nothing is
 * animating it blocks for an event instead. Mouse and finger positions both become shares of the
 * window, then scene points for the input router, and typing goes to the widget with the focus.
 */
#include "host/main_loop.h"

#include <SDL.h>

#include <map>
#include <thread>

namespace sprout {
namespace {

using Clock = std::chrono::steady_clock;

// One fixed id ties the mouse's press, motion and release together as a single touch.
constexpr TouchId kMouseTouch = -1;

// Typed characters arrive as `SDL_TEXTINPUT`, so key presses not listed here are dropped.
const std::map<SDL_Keycode, Key> kEditKeys = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},      {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},
};

}  // namespace

void MainLoop::run() {
  Director& director = engine_.director;
  FramePacer pacer(director.frameInterval(), Clock::now());
  SDL_Event event;
  while (!director.hasEnded()) {
    while (SDL_PollEvent(&event)) handle(event);
    if (!director.isAnimating()) {
      // An event polled above may have ended the director, and waiting then could block the exit.
      if (!director.hasEnded() && SDL_WaitEvent(&event)) handle(event);
      // A fresh pacer starts from now, so the time spent waiting does not count as frames due.
      pacer = FramePacer(director.frameInterval(), Clock::now());
      continue;
    }
    // After a delay several frames may be due: three advance the engine three times but are drawn
    // once.
    for (int due = pacer.takeDueFrames(Clock::now()); due > 0; --due) engine_.advanceFrame();
    followFocus();
    engine_.drawFrame();
    std::this_thread::sleep_until(pacer.nextFrame());
  }
}

void MainLoop::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return engine_.director.end();
    case SDL_WINDOWEVENT: return handleWindow(event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL: return handleMouse(event);
    case SDL_FINGERDOWN: return handleFinger(event, Phase::Began);
    case SDL_FINGERMOTION: return handleFinger(event, Phase::Moved);
    case SDL_FINGERUP: return handleFinger(event, Phase::Ended);
    case SDL_KEYDOWN:
    case SDL_TEXTINPUT:
    case SDL_TEXTEDITING: return handleTyping(event);
    case SDL_KEYUP:
      // Acting on the release gives one `Back` for each press, however often a held key repeats.
      if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
        engine_.director.input().keyReleased(Key::Back);
      }
  }
}

void MainLoop::handleWindow(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return application_.onBackground();
    // What the window showed may be gone.
    case SDL_WINDOWEVENT_EXPOSED: return engine_.display.painter().forgetLastFrame();
    case SDL_WINDOWEVENT_SIZE_CHANGED: return engine_.display.noteNewSize();
    // Showing or maximising a window also ends up here, so `onForeground` can come without an
    // `onBackground` before it.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return application_.onForeground();
  }
}

void MainLoop::handleMouse(const SDL_Event& event) {
  if (event.type == SDL_MOUSEMOTION) {
    touch(Phase::Moved, kMouseTouch, mouseShare(event.motion.x, event.motion.y));
  } else if (event.type == SDL_MOUSEWHEEL) {
    // Both wheel axes fold into one number: 1 on Y alone gives 1, and 1 on X alone gives -1.
    engine_.director.input().wheelTurned(toScene(mouseShare(event.wheel.mouseX, event.wheel.mouseY)),
                                         event.wheel.preciseY - event.wheel.preciseX);
  } else if (event.button.button == SDL_BUTTON_LEFT) {
    touch(event.type == SDL_MOUSEBUTTONDOWN ? Phase::Began : Phase::Ended, kMouseTouch,
          mouseShare(event.button.x, event.button.y));
  }
}

void MainLoop::handleFinger(const SDL_Event& event, Phase phase) {
  // A finger on a trackpad moves the mouse; it does not touch the picture.
  const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.tfinger.touchId);
  if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;
  touch(phase, event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y});
}

void MainLoop::handleTyping(const SDL_Event& event) {
  Widget* focus = engine_.director.input().focus();
  if (!focus) return;
  if (event.type == SDL_TEXTINPUT) {
    focus->onTextTyped(event.text.text);
  } else if (event.type == SDL_TEXTEDITING) {
    focus->onTextComposed(event.edit.text);
  } else if (const auto key = kEditKeys.find(event.key.keysym.sym); key != kEditKeys.end()) {
    focus->onEditKey(key->second);
  }
}

void MainLoop::touch(Phase phase, TouchId id, Vec2 shareOfWindow) {
  InputRouter& input = engine_.director.input();
  const InputRouter::Finger finger{id, toScene(shareOfWindow)};
  const bool isOnPicture = Rect({}, engine_.director.windowSize()).contains(finger.point);
  // A touch must begin on the picture, but moves and ends pass from anywhere, so that a drag that
  // leaves it still finishes.
  if (phase == Phase::Began && isOnPicture) input.touchBegan(finger);
  if (phase == Phase::Moved) input.touchesMoved({&finger, 1});
  if (phase == Phase::Ended) input.touchEnded(finger);
  // A touch may change the focus, and `run` does not reach its own call while nothing is
  // animating.
  followFocus();
}

Vec2 MainLoop::mouseShare(int x, int y) const {
  // Mouse events count in window points, not pixels. At x 400 in a window 800 points wide the
  // share is 0.5, which holds at any pixel density.
  const Size window = engine_.display.pointSize();
  return {x / window.width, y / window.height};
}

Vec2 MainLoop::toScene(Vec2 shareOfWindow) const {
  const Size pixels = engine_.display.pixelSize();
  const Size scene = engine_.director.windowSize();
  // The inverse of the drawing projection takes the letterbox into account. A point on its bars
  // lands outside the scene, which `touch` checks for.
  const Transform toDevice = Painter::projection(scene, engine_.display.letterbox(scene));
  return toDevice.inverse().apply(Vec2(shareOfWindow.x * pixels.width, shareOfWindow.y * pixels.height));
}

// The input method is on only while an edit box wants text.
void MainLoop::followFocus() {
  const bool wanted = engine_.director.input().focus() != nullptr;
  // This runs every frame, so SDL is called only when the state has to change.
  if (wanted && !SDL_IsTextInputActive()) SDL_StartTextInput();
  if (!wanted && SDL_IsTextInputActive()) SDL_StopTextInput();
}

}  // namespace sprout
