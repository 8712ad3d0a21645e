// The entry of ball sorting in the table of games.
#pragma once

#include "common/level_select_values.h"
#include "puzzles/ball_sorting/game_sence35.h"

namespace sprout {

template <>
inline constexpr Game kEntry<35>{
    .kind = GameKind::Levels,
    .count = 63,
    .levelsPerPage = 9,
    .levelSelect =
        [] {
          using Values = LevelSelectValues;
          return Values{.slots = Values::nine(),
                        .iconScale = 0.95,
                        .number = Values::Number{27, kBlack, {-1, 6}},
                        .dots = {percent(20, 15)}};
        },
    .play = GameSence35::createScene,
};

}  // namespace sprout
