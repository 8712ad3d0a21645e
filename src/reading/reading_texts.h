// Where the lists and the reading screens find an item's words.
#pragma once

#include <string>

#include "common/games.h"

namespace sprout {

inline constexpr auto kReadingFont = "fonts/huawenyuanti.ttf";
// Every label of these screens is laid out at twice the size at which it shows.
constexpr float kReadingTextScale = 0.5f;

// The key of one of the item's texts: (三字经, 5, "_des") gives "game52_szj_5_des".
std::string readingKey(const Game& book, int item, const std::string& suffix);
// What stands for the item in the list: a poem's title, or the words of a classic themselves.
std::string readingTitle(const Game& book, int item);

}  // namespace sprout
