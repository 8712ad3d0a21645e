// The entry of stacking in the table of games.
#pragma once

#include "common/level_select_values.h"
#include "puzzles/stacking/game_sence13.h"

namespace sprout {

template <>
inline constexpr Game kEntry<13>{
    .kind = GameKind::Levels,
    .count = 24,
    .levelsPerPage = 12,
    .levelSelect =
        [] {
          using Values = LevelSelectValues;
          return Values{.slots = Values::twelve(),
                        .iconScale = 0.95,
                        .number = Values::Number{27, kBlack, {0, 2}},
                        .dots = {percent(45, 15)}};
        },
    .play = GameSence13::createScene,
};

}  // namespace sprout
