// Nodes that show text.
#pragma once

#include <map>
#include <string>

#include "engine/font.h"
#include "engine/node.h"
#include "engine/texture.h"

namespace sprout {

// Start is left or top; End is right or bottom.
enum class Align { Start, Centre, End };

struct TextStyle {
  std::string font = "Arial";
  float size = 22;
  Color color = kWhite;
  Size box{};  // text wraps at its width and is cut off at its height; 0 means as much as it needs
  Align horizontal = Align::Start;
  Align vertical = Align::Start;
};

// Anchored at its centre. It is rasterised when it first shows, at the size at which it shows.
class Label : public Node {
 public:
  Label(std::string text, TextStyle style);

  const std::string& text() const { return text_; }
  void setText(std::string text);
  const TextStyle& style() const { return style_; }

  const std::vector<Font::Line>& lines() const { return lines_; }
  // The room that the lines take, which can be more than the box gives.
  Size textSize() const { return textSize_; }

 protected:
  void draw(Painter& painter, const Transform& toDevice, Color tint) override;

 private:
  void layOut();

  std::string text_;
  TextStyle style_;
  Font& font_;
  std::vector<Font::Line> lines_;
  Size textSize_;
  TexturePtr raster_;
  float rasterZoom_ = 0;
};

// One line in a bitmap font: a ".fnt" text file and its picture. Anchored at its centre.
class BitmapLabel : public Node {
 public:
  BitmapLabel(std::string text, const std::string& fontFile);

  const std::string& text() const { return text_; }
  void setText(std::string text);

 protected:
  void draw(Painter& painter, const Transform& toDevice, Color tint) override;

 private:
  struct Glyph {
    Rect source;
    Vec2 offset;  // from the pen and the top of the line
    float advance;
  };

  void loadFont(const std::string& file);

  std::string text_;
  TexturePtr sheet_;
  std::map<char32_t, Glyph> glyphs_;
  std::vector<Glyph> line_;
  float lineHeight_ = 0;
};

}  // namespace sprout
