// The entry of ball and bricks in the table of games.
#pragma once

#include "common/level_select_values.h"
#include "puzzles/ball_and_bricks/game_sence21.h"

namespace sprout {

template <>
inline constexpr Game kEntry<21>{
    .kind = GameKind::Levels,
    .count = 30,
    .levelsPerPage = 15,
    .levelSelect =
        [] {
          using Values = LevelSelectValues;
          return Values{.slots = Values::grid({25, 50, 75}, {77, 64, 51, 38, 25}),
                        .iconScale = 0.8,
                        .number = Values::Number{28, kBlack, {0, 8}},
                        .dots = {percent(45, 12)},
                        .arrows = Values::zigzagArrows("game21")};
        },
    .play = GameSence21::createScene,
};

}  // namespace sprout
