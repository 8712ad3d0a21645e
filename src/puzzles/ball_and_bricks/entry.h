// The entry of ball and bricks in the table of games.
#pragma once

#include "puzzles/ball_and_bricks/game_sence21.h"

namespace sprout {

template <>
inline constexpr Game kEntry<21>{.kind = GameKind::Levels,
                                 .count = 30,
                                 .levelsPerPage = 15,
                                 .levelSelect = GameSence21::levelSelect,
                                 .play = GameSence21::createScene};

}  // namespace sprout
