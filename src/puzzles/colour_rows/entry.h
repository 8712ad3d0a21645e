// The entry of the colour rows in the table of games.
#pragma once

#include "puzzles/colour_rows/game_sence22.h"

namespace sprout {

template <>
inline constexpr Game kEntry<22>{.kind = GameKind::Levels,
                                 .count = 9,
                                 .levelsPerPage = 9,
                                 .levelSelect = GameSence22::levelSelect,
                                 .play = GameSence22::createScene};

}  // namespace sprout
