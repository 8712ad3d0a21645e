// The entry of the toy tanks in the table of games.
#pragma once

#include "action/toy_tanks/game_sence3.h"

namespace sprout {

template <>
inline constexpr Game kEntry<3>{.kind = GameKind::Levels,
                                .count = 12,
                                .levelsPerPage = 12,
                                .levelSelect = GameSence3::levelSelect,
                                .play = GameSence3::createScene};

}  // namespace sprout
