// The entry of the rotation picture in the table of games.
#pragma once

#include "boards/rotation_picture/game_sence33.h"
#include "common/level_select_values.h"

namespace sprout {

template <>
inline constexpr Game kEntry<33>{
    .kind = GameKind::Levels,
    .count = 18,
    .levelsPerPage = 9,
    .levelSelect =
        [] {
          using Values = LevelSelectValues;
          return Values{.slots = Values::nine(),
                        .iconScale = 0.95,
                        .number = Values::Number{29, kBlack, {0, 8}},
                        .dots = {percent(45, 15)}};
        },
    .play = GameSence33::createScene,
};

}  // namespace sprout
