// Pixels in main memory.
#pragma once

#include <optional>
#include <vector>

#include "engine/files.h"
#include "engine/geometry.h"

namespace sprout {

// Rows run from the top. Colours are premultiplied by alpha: filtering then pulls no black out of the
// transparent pixels around a shape.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Color> pixels;

  Image() = default;
  Image(int width, int height)
      : width(width), height(height), pixels(static_cast<size_t>(width) * height, Color{0, 0, 0, 0}) {}

  // Reads a PNG or JPG file; nothing where it cannot, which the caller reports. Safe on any thread.
  static std::optional<Image> load(const Path& file);
  bool savePng(const Path& file) const;

  Color& at(int x, int row) { return pixels[static_cast<size_t>(row) * width + x]; }
  const Color& at(int x, int row) const { return pixels[static_cast<size_t>(row) * width + x]; }
  int pitch() const { return width * static_cast<int>(sizeof(Color)); }
};

constexpr Color premultiplied(Color c) {
  const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * c.a + 127) / 255); };
  return {scaled(c.r), scaled(c.g), scaled(c.b), c.a};
}

}  // namespace sprout
