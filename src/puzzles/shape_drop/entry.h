// The entry of the shape drop in the table of games.
#pragma once

#include "puzzles/shape_drop/game_sence24.h"

namespace sprout {

template <>
inline constexpr Game kEntry<24>{.kind = GameKind::Levels,
                                 .count = 27,
                                 .levelsPerPage = 9,
                                 .levelSelect = GameSence24::levelSelect,
                                 .play = GameSence24::createScene};

}  // namespace sprout
