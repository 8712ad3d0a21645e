/*
 * Converts between UTF-8 and code points, reads whole numbers and percent-encodes bytes. Decoding
 * takes one character at a time off the front of a view, and damaged input yields replacement
 * characters without ending the loop.
 */
#include "engine/strings.h"

#include <fmt/format.h>

#include <bit>
#include <cctype>
#include <charconv>

namespace sprout {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr int kBitsPerTrailByte = 6;

// Takes one character off the front of a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the length: none for ASCII, one for a stray trail byte, three for
  // 0xE2, which starts a sequence of three bytes.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks a sequence stays in the text, so that it is read as the start of the
    // next character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    character = character << kBitsPerTrailByte | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return character <= 0x10FFFF ? character : kReplacement;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += takeCharacter(text);
  return characters;
}

std::string encodeUtf8(std::u32string_view text) {
  constexpr char32_t kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string bytes;
  for (const char32_t character : text) {
    // U+20AC passes two of the tests, so it takes a lead byte 0xE2 and the trail bytes 0x82 and
    // 0xAC.
    const int trail = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    bytes += static_cast<char>(kLeadMarks[trail] | character >> trail * kBitsPerTrailByte);
    for (int i = trail - 1; i >= 0; --i) {
      bytes += static_cast<char>(0x80 | (character >> i * kBitsPerTrailByte & 0x3F));
    }
  }
  return bytes;
}

std::optional<int> parseInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Comparing the end refuses "12a", which from_chars alone would read as 12.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string urlEncode(std::string_view text, std::string_view keep) {
  const std::string plain = "-._~" + std::string(keep);
  std::string encoded;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // The range test comes first so that no locale can count a byte beyond ASCII as a letter.
    const bool isPlain = (byte < 0x80 && std::isalnum(byte)) || plain.find(c) != std::string::npos;
    encoded += isPlain ? std::string(1, c) : fmt::format("%{:02X}", byte);
  }
  return encoded;
}

}  // namespace sprout
