// UTF-8, numbers in text, and URL encoding.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sprout {

// A malformed byte becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

// Nothing unless the whole text is a decimal number that fits an int.
std::optional<int> parseInt(std::string_view text);

// Percent-encodes every byte but letters, digits, "-._~" and those in `keep`.
std::string urlEncode(std::string_view text, std::string_view keep = "");

}  // namespace sprout
