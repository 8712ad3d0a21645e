// The entry of the tile swap in the table of games.
#pragma once

#include "common/level_select_values.h"
#include "puzzles/tile_swap/game_sence14.h"

namespace sprout {

template <>
inline constexpr Game kEntry<14>{.kind = GameKind::Levels,
                                 .count = 12,
                                 .levelsPerPage = 12,
                                 .levelSelect = LevelSelectValues::wideGridOfTwelve,
                                 .play = GameSence14::createScene};

}  // namespace sprout
