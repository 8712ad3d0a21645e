// The entries of the seven card sets in the table of games: pages of cards, and nothing to play.
#pragma once

#include <iterator>

#include "cards/card_screen.h"
#include "cards/number_cards.h"

namespace sprout {

// Game 61 and the six after it, by their pages.
inline constexpr int kFirstCardSet = 61;
inline constexpr Game kCardSets[] = {
    // animals
    {.kind = GameKind::Cards, .count = 5, .firstScreen = Game61GateSence::createScene},
    // vehicles and town
    {.kind = GameKind::Cards, .count = 4, .firstScreen = Game62GateSence::createScene},
    // fruit and vegetables
    {.kind = GameKind::Cards, .count = 4, .firstScreen = Game63GateSence::createScene},
    // home and people
    {.kind = GameKind::Cards, .count = 5, .firstScreen = Game64GateSence::createScene},
    // nature
    {.kind = GameKind::Cards, .count = 1, .firstScreen = Game65GateSence::createScene},
    // instruments
    {.kind = GameKind::Cards, .count = 1, .firstScreen = Game66GateSence::createScene},
    // 一 to 十, with handwriting
    {.kind = GameKind::Cards, .count = 1, .firstScreen = Game67GateSence::createScene},
};

constexpr bool isCardSet(int number) {
  return kFirstCardSet <= number && number < kFirstCardSet + int(std::size(kCardSets));
}

template <int Number>
requires(isCardSet(Number)) inline constexpr Game kEntry<Number> = kCardSets[Number - kFirstCardSet];

}  // namespace sprout
