// The entry of the floating hero in the table of games.
#pragma once

#include "action/floating_hero/game_sence2.h"

namespace sprout {

template <>
inline constexpr Game kEntry<2>{.kind = GameKind::Levels,
                                .count = 15,
                                .levelsPerPage = 15,
                                .levelSelect = GameSence2::levelSelect,
                                .play = GameSence2::createScene};

}  // namespace sprout
