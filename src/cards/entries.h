// The entries of the seven card sets in the table of games: pages of cards, and nothing to play.
#pragma once

#include "cards/card_screen.h"
#include "cards/number_cards.h"

namespace sprout {

template <>
inline constexpr Game kEntry<61>{// animals
                                 .kind = GameKind::Cards,
                                 .count = 5,
                                 .firstScreen = Game61GateSence::createScene};

template <>
inline constexpr Game kEntry<62>{// vehicles and town
                                 .kind = GameKind::Cards,
                                 .count = 4,
                                 .firstScreen = Game62GateSence::createScene};

template <>
inline constexpr Game kEntry<63>{// fruit and vegetables
                                 .kind = GameKind::Cards,
                                 .count = 4,
                                 .firstScreen = Game63GateSence::createScene};

template <>
inline constexpr Game kEntry<64>{// home and people
                                 .kind = GameKind::Cards,
                                 .count = 5,
                                 .firstScreen = Game64GateSence::createScene};

template <>
inline constexpr Game kEntry<65>{// nature
                                 .kind = GameKind::Cards,
                                 .count = 1,
                                 .firstScreen = Game65GateSence::createScene};

template <>
inline constexpr Game kEntry<66>{// instruments
                                 .kind = GameKind::Cards,
                                 .count = 1,
                                 .firstScreen = Game66GateSence::createScene};

template <>
inline constexpr Game kEntry<67>{// 一 to 十, with handwriting
                                 .kind = GameKind::Cards,
                                 .count = 1,
                                 .firstScreen = Game67GateSence::createScene};

}  // namespace sprout
