/*
 * Draws text in two ways: from a TrueType font through a cached raster, or glyph by glyph from the
 * sheet of a bitmap font. `Label` lays out its lines whenever the text changes and drops the
 * raster, which the next `draw` makes anew for the current zoom. `BitmapLabel` reads its font
 * once, then turns each text into a row of glyphs that `draw` walks with a pen.
 */
#include "engine/label.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "engine/engine.h"
#include "engine/problems.h"
#include "engine/strings.h"

namespace sprout {
namespace {

// A negative `spare`, from text larger than its box, makes centred text stick out equally on both
// sides.
float alignedOffset(Align align, float spare) {
  return align == Align::Start ? 0 : align == Align::Centre ? spare / 2 : spare;
}

// The value of `name=value` or `name="value"` in a line of a bitmap font.
std::string field(const std::string& line, const std::string& name) {
  // The leading space makes the whole name match: "x" is not found at the end of "max=".
  const size_t found = line.find(' ' + name + '=');
  if (found == std::string::npos) return {};
  std::string value;
  // The 2 skips the space and the equals sign. A quoted value may hold spaces; a bare one ends at
  // the first.
  std::istringstream(line.substr(found + name.size() + 2)) >> std::quoted(value);
  return value;
}

}  // namespace

Label::Label(std::string text, TextStyle style)
    : text_(std::move(text)), style_(std::move(style)), font_(engine().fonts.get(style_.font)) {
  setAnchor(kCentre);
  setColor(style_.color);
  layOut();
}

void Label::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  layOut();
}

void Label::layOut() {
  const float lineHeight = style_.size * Font::kLineHeight;
  lines_ = font_.breakLines(decodeUtf8(text_), style_.size, style_.box.width);
  textSize_ = {0, lineHeight * lines_.size()};
  for (const Font::Line& line : lines_) {
    textSize_.width = std::max(textSize_.width, font_.width(line.text, style_.size));
  }
  // A box side of 0 takes the text's own measure, which leaves no spare room to align in.
  const Size size(style_.box.width > 0 ? style_.box.width : textSize_.width,
                  style_.box.height > 0 ? style_.box.height : textSize_.height);
  // Two lines of size 20 are 25 high each; centred in a box 80 high they start at 15 and 40.
  float top = alignedOffset(style_.vertical, size.height - textSize_.height);
  for (Font::Line& line : lines_) {
    line.topLeft = {alignedOffset(style_.horizontal, size.width - font_.width(line.text, style_.size)), top};
    top += lineHeight;
  }
  setContentSize(size);
  raster_ = nullptr;
}

void Label::draw(Painter& painter, const Transform& toDevice, Color tint) {
  // A pulse stretches the raster; only a larger change, such as a resized window, is worth a new one.
  constexpr float kMostStretch = 1.15f;
  // The longer of the two transformed unit axes, so that uneven scaling is rasterised for its
  // larger factor.
  const float zoom = std::max(std::hypot(toDevice.a, toDevice.b), std::hypot(toDevice.c, toDevice.d));
  if (text_.empty() || zoom == 0) return;
  // A raster made at zoom 2 serves from about 1.74 to 2.3.
  if (!raster_ || zoom > rasterZoom_ * kMostStretch || zoom < rasterZoom_ / kMostStretch) {
    raster_ = std::make_shared<Texture>("", font_.rasterise(lines_, style_.size, contentSize(), zoom));
    rasterZoom_ = zoom;
  }
  const Size pixels = raster_->size();
  const Size shown(pixels.width / rasterZoom_, pixels.height / rasterZoom_);
  // y runs up here, so the raster is aligned with the top edge and any difference in height falls
  // at the bottom.
  painter.draw(*raster_, Rect({}, pixels), Rect({0, contentSize().height - shown.height}, shown), toDevice,
               tint);
}

BitmapLabel::BitmapLabel(std::string text, const std::string& fontFile) {
  setAnchor(kCentre);
  // The font comes first, because `setText` looks up its glyphs and line height.
  loadFont(fontFile);
  setText(std::move(text));
}

void BitmapLabel::loadFont(const std::string& file) {
  std::istringstream lines(readFile(files().asset(file)).value_or(""));
  for (std::string line; std::getline(lines, line);) {
    const auto number = [&](const char* name) {
      return static_cast<float>(parseInt(field(line, name)).value_or(0));
    };
    if (line.starts_with("common ")) lineHeight_ = number("lineHeight");
    if (line.starts_with("page ")) sheet_ = textures().get(field(line, "file"));
    if (line.starts_with("char ")) {
      glyphs_[parseInt(field(line, "id")).value_or(0)] = {
          {number("x"), number("y"), number("width"), number("height")},
          {number("xoffset"), number("yoffset")},
          number("xadvance")};
    }
  }
  // `draw` dereferences the sheet for each glyph, so without a sheet there must be no glyphs.
  if (!sheet_) glyphs_.clear();
  if (glyphs_.empty()) reportProblem(files().cannotLoadAsset("font", file));
}

void BitmapLabel::setText(std::string text) {
  text_ = std::move(text);
  line_.clear();
  float width = 0;
  for (const char32_t character : decodeUtf8(text_)) {
    // Characters that the font lacks are left out and take up no width.
    if (!glyphs_.contains(character)) continue;
    width += line_.emplace_back(glyphs_.at(character)).advance;
  }
  setContentSize({width, lineHeight_});
}

void BitmapLabel::draw(Painter& painter, const Transform& toDevice, Color tint) {
  float pen = 0;
  for (const Glyph& glyph : line_) {
    // The font measures offsets down from the line's top: with line height 32, offset 4 and glyph
    // height 20, the lower edge is at 8.
    const Vec2 corner(pen + glyph.offset.x, lineHeight_ - glyph.offset.y - glyph.source.height);
    painter.draw(*sheet_, glyph.source, Rect(corner, glyph.source.size()), toDevice, tint);
    pen += glyph.advance;
  }
}

}  // namespace sprout
