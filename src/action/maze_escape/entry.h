// The entry of the maze escape in the table of games.
#pragma once

#include "action/maze_escape/game_sence11.h"
#include "common/level_select_values.h"

namespace sprout {

template <>
inline constexpr Game kEntry<11>{
    .kind = GameKind::Levels,
    .count = 8,
    .levelsPerPage = 8,
    .levelSelect =
        [] {
          using Values = LevelSelectValues;
          // clang-format off
          const Values::Slots forestTrail = Values::path(percent, {
              {80, 12}, {55, 13}, {36, 23}, {55, 35}, {75, 46}, {69, 63}, {38, 66}, {20, 75}});
          // clang-format on
          return Values{.slots = forestTrail,
                        .iconScale = 0.65,
                        .number = Values::Number{32, kWhite, {-2, 1}},
                        .dots = {percent(45, 15)},
                        .arrows = Values::zigzagArrows("game11")};
        },
    .play = GameSence11::createScene,
};

}  // namespace sprout
