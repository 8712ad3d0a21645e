// The entry of the coin race in the table of games.
#pragma once

#include "action/coin_race/game_sence41.h"

namespace sprout {

template <>
inline constexpr Game kEntry<41>{.kind = GameKind::Levels,
                                 .count = 12,
                                 .levelsPerPage = 12,
                                 .levelSelect = GameSence41::levelSelect,
                                 .play = GameSence41::createScene};

}  // namespace sprout
