// The entry of eat and grow in the table of games.
#pragma once

#include "action/eat_and_grow/game_sence4.h"
#include "common/level_select_values.h"

namespace sprout {

template <>
inline constexpr Game kEntry<4>{.kind = GameKind::Levels,
                                .count = 12,
                                .levelsPerPage = 12,
                                .levelSelect = LevelSelectValues::wideGridOfTwelve,
                                .play = GameSence4::createScene};

}  // namespace sprout
