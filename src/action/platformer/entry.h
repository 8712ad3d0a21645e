// The entry of the platformer in the table of games.
#pragma once

#include "action/platformer/game_sence1.h"

namespace sprout {

template <>
inline constexpr Game kEntry<1>{.kind = GameKind::Levels,
                                .count = 10,
                                .levelsPerPage = 5,
                                .levelSelect = GameSence1::levelSelect,
                                .play = GameSence1::createScene};

}  // namespace sprout
