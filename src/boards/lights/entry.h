// The entry of lights in the table of games.
#pragma once

#include "boards/lights/game_sence31.h"
#include "common/level_select_values.h"

namespace sprout {

template <>
inline constexpr Game kEntry<31>{
    .kind = GameKind::Levels,
    .count = 60,
    .levelsPerPage = 30,
    .levelSelect =
        [] {
          using Values = LevelSelectValues;
          return Values{.slots = Values::grid({12, 31, 50, 69, 88}, {80, 68, 56, 44, 32, 20}),
                        .iconScale = 0.65,
                        .number = Values::Number{28, kWhite, {-2, 1}},
                        .dots = {percent(45, 8)}};
        },
    .play = GameSence31::createScene,
};

}  // namespace sprout
