// The entry of ball sorting in the table of games.
#pragma once

#include "puzzles/ball_sorting/game_sence35.h"

namespace sprout {

template <>
inline constexpr Game kEntry<35>{.kind = GameKind::Levels,
                                 .count = 63,
                                 .levelsPerPage = 9,
                                 .levelSelect = GameSence35::levelSelect,
                                 .play = GameSence35::createScene};

}  // namespace sprout
