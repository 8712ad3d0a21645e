// The entry of the rotation picture in the table of games.
#pragma once

#include "boards/rotation_picture/game_sence33.h"

namespace sprout {

template <>
inline constexpr Game kEntry<33>{.kind = GameKind::Levels,
                                 .count = 18,
                                 .levelsPerPage = 9,
                                 .levelSelect = GameSence33::levelSelect,
                                 .play = GameSence33::createScene};

}  // namespace sprout
