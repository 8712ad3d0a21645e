// The entry of the fruit link in the table of games.
#pragma once

#include "puzzles/fruit_link/game_sence23.h"

namespace sprout {

template <>
inline constexpr Game kEntry<23>{.kind = GameKind::Levels,
                                 .count = 70,
                                 .levelsPerPage = 35,
                                 .levelSelect = GameSence23::levelSelect,
                                 .play = GameSence23::createScene};

}  // namespace sprout
