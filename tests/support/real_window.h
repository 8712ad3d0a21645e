// The real program in a real window on an X server of its own, worked with a real mouse and keyboard.
#pragma once

#include "engine/image.h"
#include "support/driver.h"
#include "support/process.h"

namespace sprout {

class RealWindow {
 public:
  RealWindow();
  ~RealWindow();

  void start(const Path& dataDir, const std::vector<std::string>& options = {});
  Process& program() { return *program_; }

  // Points are design pixels.
  void click(Vec2 point) { stroke({point}); }
  void stroke(const std::vector<Vec2>& points);
  void pressEscape() { xdotool({"key", "Escape"}); }
  // The window grows downwards; what it shows stays at its size, in the middle of it.
  void growTaller(int rows);

  // The share of the pixels in an area of the canvas that look as they do in the picture.
  double likeness(const Image& picture, const Rect& area = Rect({}, kCanvas)) const;
  // Waits until the window looks like the picture, but for what is animated, and takes input again.
  bool comesToShow(const Image& picture) const;

 private:
  void xdotool(std::vector<std::string> words) const;

  TemporaryFolder frameBuffer_;
  Process server_;
  std::string displayVariable_;
  std::optional<Process> program_;
  int canvasTop_;  // the row of the screen
};

}  // namespace sprout
