// The real program in a real window on an X server of its own, worked with a real mouse and keyboard.
#pragma once

#include "engine/image.h"
#include "support/driver.h"
#include "support/process.h"

namespace sprout {

// Bare: a screen a little taller than the window, which opens in the middle of it and keeps the size it is
// given. Managed: a large screen with a window manager, which frames and places the window and passes on
// each size that it is given.
enum class Desk { Bare, Managed };

class RealWindow {
 public:
  explicit RealWindow(Desk desk = Desk::Bare);
  ~RealWindow();

  void start(const Path& dataDir, const std::vector<std::string>& options = {});
  Process& program() { return *program_; }

  // Points are design pixels.
  void click(Vec2 point) { stroke({point}); }
  void stroke(const std::vector<Vec2>& points);
  void pressEscape() { xdotool({"key", "Escape"}); }
  // The window grows downwards; what it shows stays at its size, in the middle of it.
  void growTaller(int rows);
  // So many times, taps the point of a window of the canvas's size, then grows the window to most of a
  // managed desk and at once shrinks it back; ends early once the window is gone. Then finds where the
  // window manager has put it, as `start` does on a managed desk.
  void resizeQuickly(int rounds, Vec2 tap);

  // The share of the pixels in an area of the canvas that look as they do in the picture.
  double likeness(const Image& picture, const Rect& area = Rect({}, kCanvas)) const;
  // Waits until the window looks like the picture, but for what is animated, and takes input again.
  bool comesToShow(const Image& picture) const;

 private:
  // Gives what it prints.
  std::string xdotool(std::vector<std::string> words) const;
  void locateWindow();

  TemporaryFolder frameBuffer_;
  Process server_;
  std::string displayVariable_;
  std::optional<Process> windowManager_;
  std::optional<Process> program_;
  int canvasLeft_ = 0;  // the column of the screen
  int canvasTop_;       // the row of the screen
};

}  // namespace sprout
