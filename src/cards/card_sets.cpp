/*
 * Holds the table of the card sets and derives the file names and text keys of their cards. The
 * table is built once, on the first lookup, and the screens then work with references into it.
 * Pictures, recordings and names are not listed card by card: their names are put together from
 * the set's number and the card's number, so a new card needs files and texts that follow the same
 * pattern.
 */
#include "cards/card_sets.h"

#include <fmt/format.h>

#include <algorithm>
#include <cassert>

#include "common/canvas.h"
#include "engine/engine.h"

namespace sprout {
namespace {

using enum CardSound;

// Takes the list by value and converts it in place, so the tables below can be written in percent
// of the screen.
std::vector<Vec2> inPercent(std::vector<Vec2> places) {
  for (Vec2& place : places) place = percent(place.x, place.y);
  return places;
}

// clang-format off
std::vector<CardSet> makeSets() {
  // The order of the places is the order of the cards, here left to right and then down. The
  // length of a list is also the page size: 8 places spread 40 cards over 5 pages and 32 cards
  // over 4.
  const auto twoColumns = inPercent({{25, 75}, {75, 75}, {25, 60}, {75, 60}, {25, 45}, {75, 45}, {25, 30}, {75, 30}});
  // Sides alternate while the height falls by 7 percent a card. With 7 places, 28 cards fill 4
  // pages.
  const auto zigzag = inPercent({{25, 75}, {75, 68}, {25, 61}, {75, 54}, {25, 47}, {75, 40}, {25, 33}});
  const auto square = inPercent({{30, 60}, {50, 60}, {70, 60}, {30, 40}, {50, 40}, {70, 40}, {30, 20}, {50, 20}, {70, 20}});
  // Rows of 4, 3, 2 and 1, which make the 10 places of a set that has a single page.
  const auto triangle = inPercent({{20, 75}, {40, 75}, {60, 75}, {80, 75}, {30, 60}, {50, 60}, {70, 60}, {40, 45}, {60, 45}, {50, 30}});
  // Runs down the left column first, so cards 1 to 5 stand on the left and 6 to 10 on the right.
  const auto fives = inPercent({{25, 80}, {25, 65}, {25, 50}, {25, 35}, {25, 20}, {75, 80}, {75, 65}, {75, 50}, {75, 35}, {75, 20}});

  const CardSet::Paging paging1{"gamebaby_btn_prev.png", "gamebaby_btn_next.png", "ball_selected2.png"};
  const CardSet::Paging paging2{"gamebaby_btn_prev2.png", "gamebaby_btn_next2.png", "ball_selected3.png"};
  const CardSet::Paging paging3{"gamebaby_btn_prev3.png", "gamebaby_btn_next3.png", "ball_selected.png"};
  const CardSet::DialogImages dialog1{"dialog_bg.png", "dialog_voicebg.png", "dialog_btn_next1.png", "dialog_btn_prev1.png"};
  const CardSet::DialogImages dialog2{"dialog_bg2.png", "dialog_voicebg2.png", "dialog_btn_next2.png", "dialog_btn_prev2.png"};
  const CardSet::DialogImages dialog3{"dialog_bg3.png", "dialog_voicebg3.png", "dialog_btn_next3.png", "dialog_btn_prev3.png"};

  // Changing cardCount or slots can change the number of pages, which the table of games states
  // separately as its count and which limits the page a screen accepts. A set without paging needs
  // a place for each of its cards, as there is no way to reach a second page.
  return {
      {.number = 61, .cardCount = 40, .slots = twoColumns, .cardScale = 0.4f,
       .backImage = "btn_fallback2.png", .backPosition = percent(10, 8), .paging = paging1,
       .dialog = dialog1, .labelPercentX = 53, .openingSound = ChineseName, .pictureSound = Call},
      {.number = 62, .cardCount = 32, .slots = twoColumns, .cardScale = 0.4f,
       .backImage = "btn_fallback3.png", .backPosition = percent(10, 8), .paging = paging2,
       .dialog = dialog2, .openingSound = Call, .pictureSound = Call},
      {.number = 63, .cardCount = 28, .slots = zigzag, .cardScale = 0.4f,
       .backImage = "btn_fallback.png", .backPosition = percent(10, 8), .paging = paging3,
       .dialog = dialog3, .englishSize = 26, .openingSound = ChineseName, .pictureSound = ChineseName},
      {.number = 64, .cardCount = 40, .slots = twoColumns, .cardScale = 0.4f,
       .backImage = "btn_fallback2.png", .backPosition = percent(10, 8), .paging = paging1,
       .dialog = dialog1, .chineseSize = 26, .englishSize = 21, .openingSound = ChineseName, .pictureSound = Call},
      {.number = 65, .cardCount = 9, .slots = square, .cardScale = 0.28f, .scalesUniformly = true,
       .backImage = "btn_fallback.png", .backPosition = percent(8, 8),
       .dialog = dialog3, .openingSound = Call, .pictureSound = Call},
      {.number = 66, .cardCount = 10, .slots = triangle, .cardScale = 0.75f,
       .backImage = "btn_fallback2.png", .backPosition = percent(8, 8),
       .dialog = dialog1, .pictureScale = 1, .openingSound = Call, .pictureSound = Call},
      {.number = 67, .cardCount = 10, .slots = fives, .cardScale = 0.5f,
       .backImage = "btn_fallback2.png", .backPosition = percent(10, 6),
       .dialog = dialog1, .pictureScale = 1, .openingSound = ChineseName, .pictureSound = ChineseName},
  };
}
// clang-format on

// A name's text key is also the name of its recording: "game61_objcn_5".
std::string stem(int set, CardSound which, int id) {
  // Anything but Call and ChineseName counts as English, so a new kind of sound needs its own case
  // here.
  const char* kind = which == Call ? "call" : which == ChineseName ? "cn" : "en";
  return fmt::format("game{}_obj{}_{}", set, kind, id);
}

}  // namespace

// Unlike the sound names, this has an underscore right after "obj": card 5 of set 61 is
// "game61_obj_5.png".
std::string CardSet::picture(int id) const {
  return fmt::format("game{}_obj_{}.png", number, id);
}

// The Chinese name of that card is spoken by "game61_objcn_5.mp3".
std::string CardSet::sound(CardSound which, int id) const {
  return stem(number, which, id) + ".mp3";
}

std::string CardSet::chineseName(int id) const {
  return texts().get(stem(number, ChineseName, id));
}

std::string CardSet::englishName(int id) const {
  return texts().get(stem(number, EnglishName, id));
}

const CardSet& cardSet(int number) {
  // The vector is static and const, so the returned reference stays valid while screens hold it.
  static const std::vector<CardSet> sets = makeSets();
  const auto found = std::ranges::find(sets, number, &CardSet::number);
  assert(found != sets.end());
  return *found;
}

}  // namespace sprout
