// The entry of the shape drop in the table of games.
#pragma once

#include "common/level_select_values.h"
#include "puzzles/shape_drop/game_sence24.h"

namespace sprout {

template <>
inline constexpr Game kEntry<24>{
    .kind = GameKind::Levels,
    .count = 27,
    .levelsPerPage = 9,
    .levelSelect =
        [] {
          using Values = LevelSelectValues;
          return Values{.slots = Values::nine(),
                        .iconScale = 0.8,
                        .number = Values::Number{32, kWhite, {-1, 0}},
                        .dots = {percent(40, 12)},
                        .arrows = Values::zigzagArrows("game1")};
        },
    .play = GameSence24::createScene,
};

}  // namespace sprout
