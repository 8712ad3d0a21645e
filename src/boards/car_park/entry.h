// The entry of the car park in the table of games.
#pragma once

#include "boards/car_park/game_sence34.h"
#include "common/level_select_values.h"

namespace sprout {

template <>
inline constexpr Game kEntry<34>{
    .kind = GameKind::Levels,
    .count = 48,
    .levelsPerPage = 12,
    .levelSelect =
        [] {
          using Values = LevelSelectValues;
          return Values{.slots = Values::twelve(),
                        .iconScale = 0.95,
                        .number = Values::Number{29, kBlack, {0, 8}},
                        .dots = {percent(35, 15)}};
        },
    .play = GameSence34::createScene,
};

}  // namespace sprout
