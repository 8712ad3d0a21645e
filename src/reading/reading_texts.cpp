/*
 * Builds the keys of an item's texts from a table with one row per book, and looks up its title
 * with them.
 */
#include "reading/reading_texts.h"

#include <map>

#include "common/game_util.h"
#include "engine/engine.h"

namespace sprout {
namespace {

struct Keys {
  const char* prefix;
  const char* titleSuffix;
};

const std::map<int, Keys> kKeys = {
    {51, {"game51_shi_", "_title"}},
    {52, {"game52_szj_", "_title"}},
    {53, {"game53_dzg_", "_catlog"}},
    {54, {"game54_obj_", "_title"}},
};

}  // namespace

std::string readingKey(const Game& book, int item, const std::string& suffix) {
  return numbered(kKeys.at(book.number).prefix, item, suffix);
}

// Item 2 of book 53 is looked up as "game53_dzg_2_catlog"; the other books use "_title".
std::string readingTitle(const Game& book, int item) {
  return texts().get(readingKey(book, item, kKeys.at(book.number).titleSuffix));
}

}  // namespace sprout
