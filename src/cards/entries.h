// The entries of the seven card sets in the table of games: pages of cards, and nothing to play.
#pragma once

#include "cards/card_screen.h"
#include "cards/number_cards.h"

namespace sprout {

inline constexpr Game kCardSets[] = {
    {.number = 61,  // animals
     .kind = GameKind::Cards,
     .count = 5,
     .firstScreen = Game61GateSence::createScene},
    {.number = 62,  // vehicles and town
     .kind = GameKind::Cards,
     .count = 4,
     .firstScreen = Game62GateSence::createScene},
    {.number = 63,  // fruit and vegetables
     .kind = GameKind::Cards,
     .count = 4,
     .firstScreen = Game63GateSence::createScene},
    {.number = 64,  // home and people
     .kind = GameKind::Cards,
     .count = 5,
     .firstScreen = Game64GateSence::createScene},
    {.number = 65,  // nature
     .kind = GameKind::Cards,
     .count = 1,
     .firstScreen = Game65GateSence::createScene},
    {.number = 66,  // instruments
     .kind = GameKind::Cards,
     .count = 1,
     .firstScreen = Game66GateSence::createScene},
    {.number = 67,  // 一 to 十, with handwriting
     .kind = GameKind::Cards,
     .count = 1,
     .firstScreen = Game67GateSence::createScene},
};

}  // namespace sprout
