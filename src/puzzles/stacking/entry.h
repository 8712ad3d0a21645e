// The entry of stacking in the table of games.
#pragma once

#include "puzzles/stacking/game_sence13.h"

namespace sprout {

template <>
inline constexpr Game kEntry<13>{.kind = GameKind::Levels,
                                 .count = 24,
                                 .levelsPerPage = 12,
                                 .levelSelect = GameSence13::levelSelect,
                                 .play = GameSence13::createScene};

}  // namespace sprout
