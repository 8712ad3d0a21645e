// The entry of the car park in the table of games.
#pragma once

#include "boards/car_park/game_sence34.h"

namespace sprout {

template <>
inline constexpr Game kEntry<34>{.kind = GameKind::Levels,
                                 .count = 48,
                                 .levelsPerPage = 12,
                                 .levelSelect = GameSence34::levelSelect,
                                 .play = GameSence34::createScene};

}  // namespace sprout
