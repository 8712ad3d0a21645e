// The entry of the colour flood in the table of games: one endless board, and no level select.
#pragma once

#include "boards/colour_flood/game_sence32.h"

namespace sprout {

template <>
inline constexpr Game kEntry<32>{.kind = GameKind::Single, .count = 1, .play = GameSence32::createScene};

}  // namespace sprout
