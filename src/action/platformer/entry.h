// The entry of the platformer in the table of games.
#pragma once

#include "action/platformer/game_sence1.h"
#include "common/level_select_values.h"

namespace sprout {

template <>
inline constexpr Game kEntry<1>{
    .kind = GameKind::Levels,
    .count = 10,
    .levelsPerPage = 5,
    .levelSelect =
        [] {
          using Values = LevelSelectValues;
          return Values{.slots = Values::path(percent, {{25, 75}, {75, 63}, {25, 50}, {75, 38}, {25, 25}}),
                        .iconScale = 0.65,
                        .number = Values::Number{35, kWhite, {2, 1}},
                        .dots = {percent(45, 15), 10, "game1_"},
                        .arrows = Values::zigzagArrows("game1"),
                        .showsArrows = true};
        },
    .play = GameSence1::createScene,
};

}  // namespace sprout
