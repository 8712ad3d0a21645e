// The entry of the fruit link in the table of games.
#pragma once

#include "common/level_select_values.h"
#include "puzzles/fruit_link/game_sence23.h"

namespace sprout {

template <>
inline constexpr Game kEntry<23>{
    .kind = GameKind::Levels,
    .count = 70,
    .levelsPerPage = 35,
    .levelSelect =
        [] {
          using Values = LevelSelectValues;
          return Values{.slots = Values::grid({10, 30, 50, 70, 90}, {80, 70, 60, 50, 40, 30, 20}),
                        .iconScale = 0.6,
                        .number = Values::Number{26, kWhite, {0, 1}},
                        .dots = {percent(45, 7)},
                        .arrows = Values::zigzagArrows("game1")};
        },
    .play = GameSence23::createScene,
};

}  // namespace sprout
