// The entry of the maze escape in the table of games.
#pragma once

#include "action/maze_escape/game_sence11.h"

namespace sprout {

template <>
inline constexpr Game kEntry<11>{.kind = GameKind::Levels,
                                 .count = 8,
                                 .levelsPerPage = 8,
                                 .levelSelect = GameSence11::levelSelect,
                                 .play = GameSence11::createScene};

}  // namespace sprout
