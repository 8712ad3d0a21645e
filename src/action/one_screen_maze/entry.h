// The entry of the one-screen maze in the table of games.
#pragma once

#include "action/one_screen_maze/game_sence12.h"

namespace sprout {

template <>
inline constexpr Game kEntry<12>{.kind = GameKind::Levels,
                                 .count = 12,
                                 .levelsPerPage = 12,
                                 .levelSelect = GameSence12::levelSelect,
                                 .play = GameSence12::createScene};

}  // namespace sprout
