// Shows the parts of the window that a frame painted, where the graphics library can.
#pragma once

#include <optional>
#include <vector>

#include "engine/geometry.h"

struct SDL_Renderer;
struct SDL_Window;

namespace sprout {

// Copies areas of the window's back buffer to the screen and leaves the buffer as it is, so that it still
// holds the whole picture when the next frame paints only what changed. Swapping the buffers, as the
// renderer presents, shows all of the window and leaves the next back buffer undefined.
class ScreenCopier {
 public:
  // Only an X window whose OpenGL has the extension that copies a part of the back buffer, as Mesa's
  // software OpenGL has.
  static std::optional<ScreenCopier> find(SDL_Window* window, SDL_Renderer* renderer);

  // Areas in device pixels from the top left of a frame painted for a window of `paintedSize`; only what
  // lies within the window as it is now is copied. False if the X server refused a copy, which leaves the
  // screen without that frame.
  bool show(const std::vector<Rect>& areas, Size paintedSize) const;

 private:
  using Copy = void (*)(void* display, unsigned long window, int x, int y, int width, int height);

  Size windowSize() const;

  SDL_Renderer* renderer_ = nullptr;
  void* display_ = nullptr;
  unsigned long window_ = 0;
  Copy copy_ = nullptr;
};

}  // namespace sprout
