// The entry of the colour rows in the table of games.
#pragma once

#include "common/level_select_values.h"
#include "puzzles/colour_rows/game_sence22.h"

namespace sprout {

template <>
inline constexpr Game kEntry<22>{
    .kind = GameKind::Levels,
    .count = 9,
    .levelsPerPage = 9,
    .levelSelect =
        [] {
          using Values = LevelSelectValues;
          return Values{.slots = Values::nine(),
                        .iconScale = 0.99,
                        .number = Values::Number{28, kBlack, {0, 3}},
                        .dots = {percent(45, 12)},
                        .arrows = Values::zigzagArrows("game1")};
        },
    .play = GameSence22::createScene,
};

}  // namespace sprout
