// The entry of lights in the table of games.
#pragma once

#include "boards/lights/game_sence31.h"

namespace sprout {

template <>
inline constexpr Game kEntry<31>{.kind = GameKind::Levels,
                                 .count = 60,
                                 .levelsPerPage = 30,
                                 .levelSelect = GameSence31::levelSelect,
                                 .play = GameSence31::createScene};

}  // namespace sprout
