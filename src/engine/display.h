// The real window, and the libraries that live as long as it does.
#pragma once

#include <string>

#include "engine/painter.h"
#include "engine/screen_copier.h"

struct SDL_Window;

namespace sprout {

class Display {
 public:
  // Starts the libraries. Opening the window takes long, so the app may start loading before it.
  Display();
  // Opens a resizable window of this size, or smaller if the monitor is. Throws std::runtime_error.
  void open(const std::string& title, Size size);
  Display(const std::string& title, Size size) : Display() { open(title, size); }

  Painter& painter() { return painter_; }

  // Where a picture of the given proportions shows, as large as fits, in device pixels.
  Rect letterbox(Size content) const;
  // The size in device pixels, and in the units of mouse events; they differ on dense monitors.
  Size pixelSize() const;
  Size pointSize() const;

  // After each change of the window's size, however soon another follows, even one back to the size before.
  void noteNewSize() { shownSize_ = Size(); }
  // Before a frame is painted.
  void beginFrame();
  void present();
  // How many frames were presented since the window opened.
  int presentCount() const { return presentCount_; }

 private:
  struct Libraries {
    Libraries();
    Libraries(const Libraries&) = delete;
    ~Libraries();
  };

  Libraries libraries_;
  Handle<SDL_Window> window_;
  Handle<SDL_Renderer> renderer_;
  Painter painter_{nullptr};
  std::optional<ScreenCopier> copier_;
  Size shownSize_;
  int presentCount_ = 0;
};

}  // namespace sprout
