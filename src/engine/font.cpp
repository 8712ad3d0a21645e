/*
 * Measures text, breaks it into lines and draws it into an image. Widths come from one large size,
 * are cached as fractions of the font size and serve both the line breaking and the placing of
 * glyphs, so a drawn line is as wide as it was measured. A font that fails to load stays usable:
 * its widths are zero and its images blank.
 */
#include "engine/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <fstream>

#include "engine/problems.h"

namespace sprout {
namespace {

constexpr int kMeasuringSize = 1000;
// How far the baseline lies below the middle of a line, in font sizes; this centres Chinese and digits.
constexpr float kBaselineDrop = 0.36f;

// None of these may begin a line. The space is among them, so it stays at the end of the line
// before.
constexpr std::u32string_view kClosing = U"，。、；：？！）》」』】”’…—,.;:?!)% ";
constexpr std::u32string_view kOpening = U"（《「『【“‘(";

// Takes in digits, punctuation and other alphabets below U+2000, not just Latin letters.
bool isLatin(char32_t character) {
  return character > U' ' && character < 0x2000;
}

bool canBreakBetween(char32_t before, char32_t after) {
  if (kClosing.find(after) != kClosing.npos || kOpening.find(before) != kOpening.npos) return false;
  // Two such characters in a row belong to one word; next to a space or a Chinese character the
  // line may break.
  return !isLatin(before) || !isLatin(after);
}

std::uint64_t bigEndian(const unsigned char* bytes, int count) {
  std::uint64_t value = 0;
  for (int i = 0; i < count; ++i) value = value << 8 | bytes[i];
  return value;
}

// FreeType opens a font whose end is cut off, and then draws nothing at all: each table that the font's
// directory lists has to lie within the file.
bool tablesFitIn(const Path& file) {
  constexpr int kHeader = 12, kRecord = 16, kOffsetInRecord = 8, kLengthInRecord = 12;
  constexpr std::uint64_t kCollection = 0x74746366;  // "ttcf", which FreeType checks alone
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, kHeader> header{};
  if (!in.read(reinterpret_cast<char*>(header.data()), kHeader)) return false;
  if (bigEndian(header.data(), 4) == kCollection) return true;
  std::vector<unsigned char> records(bigEndian(&header[4], 2) * kRecord);
  if (!in.read(reinterpret_cast<char*>(records.data()), std::ssize(records))) return false;
  std::error_code error;
  const std::uint64_t size = std::filesystem::file_size(file, error);
  for (size_t at = 0; at < records.size(); at += kRecord) {
    // The sum is taken in 64 bits, so two large 32-bit values cannot wrap round to a small one.
    if (bigEndian(&records[at + kOffsetInRecord], 4) + bigEndian(&records[at + kLengthInRecord], 4) > size) {
      return false;
    }
  }
  return !error;
}

Handle<TTF_Font> open(const Path& file) {
  if (!tablesFitIn(file)) return {};
  Handle<TTF_Font> font(TTF_OpenFont(file.c_str(), kMeasuringSize), TTF_CloseFont);
  if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  return font;
}

}  // namespace

// Two handles, because rasterise changes the size of drawing_ while measuring_ has to stay at
// kMeasuringSize.
Font::Font(const Path& file) : measuring_(open(file)), drawing_(open(file)) {}

bool Font::canLoad(const Path& file) {
  return open(file) != nullptr;
}

float Font::advance(char32_t character) {
  const auto [known, isNew] = advances_.try_emplace(character, 0.0f);
  // An advance of 500 units is kept as 0.5, which makes 12 at size 24. A character that cannot be
  // measured is kept as 0.
  if (int units = 0; isNew && measuring_) {
    TTF_GlyphMetrics32(measuring_.get(), character, nullptr, nullptr, nullptr, nullptr, &units);
    known->second = static_cast<float>(units) / kMeasuringSize;
  }
  return known->second;
}

float Font::width(std::u32string_view text, float size) {
  float sum = 0;
  for (const char32_t character : text) sum += advance(character);
  return sum * size;
}

// Returns how many characters fit on the first line; a maxWidth of 0 or less sets no limit. With
// characters 10 wide and a limit of 35, "ab cd" overflows at c and gives 3, the break after the
// space.
size_t Font::lineLength(std::u32string_view text, float size, float maxWidth) {
  constexpr float kRoundingSlack = 0.01f;
  float used = 0;
  size_t lastBreak = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == U'\n') return i;
    if (i > 0 && canBreakBetween(text[i - 1], text[i])) lastBreak = i;
    used += advance(text[i]) * size;
    const bool overflows = maxWidth > 0 && used > maxWidth + kRoundingSlack && text[i] != U' ';
    // A word too long for the line is cut where it overflows. The first character is accepted at
    // any width, or breakLines would never get on.
    if (overflows && i > 0) return lastBreak > 0 ? lastBreak : i;
  }
  return text.size();
}

std::vector<Font::Line> Font::breakLines(std::u32string_view text, float size, float maxWidth) {
  std::vector<Line> lines;
  for (size_t start = 0;;) {
    const size_t length = lineLength(text.substr(start), size, maxWidth);
    lines.push_back({std::u32string(text.substr(start, length)), start});
    start += length;
    if (start == text.size()) return lines;
    // The newline belongs to neither line. Text that ends in one gets an empty last line, and
    // empty text gives one empty line.
    if (text[start] == U'\n') ++start;
  }
}

Image Font::rasterise(const std::vector<Line>& lines, float size, Size area, float zoom) {
  Image image(static_cast<int>(std::ceil(area.width * zoom)),
              static_cast<int>(std::ceil(area.height * zoom)));
  // Sizes are whole points, so the fraction goes into the resolution: 72 points make an inch.
  const auto dotsPerInch = static_cast<unsigned>(std::max(1L, std::lround(size * zoom * 8)));
  // At 9 points the glyphs come out dotsPerInch / 8 pixels high: size 20 at zoom 1.5 gives 240
  // dots, and 9 * 240 / 72 = 30 pixels.
  if (!drawing_ || TTF_SetFontSizeDPI(drawing_.get(), 72 / 8, dotsPerInch, dotsPerInch) != 0) return image;
  for (const Line& line : lines) {
    Vec2 baseline = line.topLeft + Vec2(0, size * (kLineHeight / 2 + kBaselineDrop));
    if (baseline.y < 0 || line.topLeft.y > area.height) continue;
    for (const char32_t character : line.text) {
      // The position is kept unzoomed and rounded for each glyph alone, so rounding errors do not
      // add up along the line.
      stamp(image, character, baseline * zoom);
      baseline.x += advance(character) * size;
    }
  }
  return image;
}

void Font::stamp(Image& image, char32_t character, Vec2 baseline) {
  // A shaded glyph has one byte a pixel: its coverage.
  const Handle<SDL_Surface> glyph(
      TTF_RenderGlyph32_Shaded(drawing_.get(), character, {255, 255, 255, 255}, {0, 0, 0, 255}),
      SDL_FreeSurface);
  if (!glyph) return;
  int minX = 0, maxY = 0;
  TTF_GlyphMetrics32(drawing_.get(), character, &minX, nullptr, nullptr, &maxY, nullptr);
  // The glyph's surface starts at the pen, or left of it where minX is negative; its top row lies
  // at the font's ascent, or higher for a taller glyph.
  const int left = static_cast<int>(std::lround(baseline.x)) + std::min(minX, 0);
  const int top = static_cast<int>(std::lround(baseline.y)) - std::max(TTF_FontAscent(drawing_.get()), maxY);
  // Both loops are clipped to the image: with top at -3 they start at the glyph's row 3, which
  // lands in row 0.
  for (int y = std::max(0, -top); y < std::min(glyph->h, image.height - top); ++y) {
    const auto* coverage = static_cast<const std::uint8_t*>(glyph->pixels) + y * glyph->pitch;
    for (int x = std::max(0, -left); x < std::min(glyph->w, image.width - left); ++x) {
      Color& pixel = image.at(left + x, top + y);
      // Glyph boxes may overlap; the larger coverage wins, so an empty corner does not erase its
      // neighbour.
      const std::uint8_t ink = std::max(pixel.a, coverage[x]);
      pixel = {ink, ink, ink, ink};
    }
  }
}

Font& FontCache::get(const std::string& name) {
  const std::string& file = name.ends_with(".ttf") ? name : systemFont_;
  if (const auto found = fonts_.find(file); found != fonts_.end()) return found->second;
  const Path path = files_.asset(file);
  // A font that fails to load is cached too, so its problem is reported once and not at each use.
  Font& font = fonts_.try_emplace(file, path).first->second;
  if (!font.isLoaded()) reportProblem(files_.cannotLoad("font", path));
  return font;
}

}  // namespace sprout
