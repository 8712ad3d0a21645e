// TrueType fonts: measuring, line breaking and rasterising.
#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/handle.h"
#include "engine/image.h"

struct _TTF_Font;

namespace sprout {

class Font {
 public:
  // A line's height, in font sizes.
  static constexpr float kLineHeight = 1.25f;

  struct Line {
    std::u32string text;
    size_t start = 0;  // index of its first character in the whole text
    Vec2 topLeft{};    // y runs down
  };

  // A font that cannot be loaded draws nothing.
  explicit Font(const Path& file);
  bool isLoaded() const { return measuring_ != nullptr; }
  // Whether the file is a font that can be loaded, without a report. Needs the display.
  static bool canLoad(const Path& file);

  // Widths grow exactly with the size, so a text breaks the same way at every zoom.
  float width(std::u32string_view text, float size);

  // Breaks at line feeds and, unless `maxWidth` is 0, between Chinese characters and Latin words.
  // No line starts with closing punctuation or ends with opening punctuation.
  std::vector<Line> breakLines(std::u32string_view text, float size, float maxWidth);

  // White text on a transparent image of `area` × `zoom` pixels.
  Image rasterise(const std::vector<Line>& lines, float size, Size area, float zoom);

 private:
  float advance(char32_t character);
  size_t lineLength(std::u32string_view text, float size, float maxWidth);
  void stamp(Image& image, char32_t character, Vec2 baseline);

  Handle<_TTF_Font> measuring_;
  Handle<_TTF_Font> drawing_;
  std::unordered_map<char32_t, float> advances_;
};

class FontCache {
 public:
  FontCache(const Files& files, std::string systemFont) : files_(files), systemFont_(std::move(systemFont)) {}

  // A ".ttf" file of the pack; every other name, such as "Arial", means the system font.
  Font& get(const std::string& name);

 private:
  const Files& files_;
  std::string systemFont_;
  std::map<std::string, Font> fonts_;
};

}  // namespace sprout
