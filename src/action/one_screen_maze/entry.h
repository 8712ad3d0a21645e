// The entry of the one-screen maze in the table of games.
#pragma once

#include "action/one_screen_maze/game_sence12.h"
#include "common/level_select_values.h"

namespace sprout {

template <>
inline constexpr Game kEntry<12>{
    .kind = GameKind::Levels,
    .count = 12,
    .levelsPerPage = 12,
    .levelSelect =
        [] {
          using Values = LevelSelectValues;
          // clang-format off
          const Values::Slots gardenPath = Values::path(percent, {
              {35, 7}, {56, 8}, {76, 15}, {87, 23}, {87, 34}, {76, 44},
              {63, 52}, {46, 47}, {34, 55}, {23, 65}, {12, 75}, {35, 76}});
          // clang-format on
          return Values{.slots = gardenPath,
                        .iconScale = 0.55,
                        .number = Values::Number{22},
                        .dots = {percent(20, 15)},
                        .arrows = Values::stepArrows(gardenPath, Values::directionImages("game12"), 0.6)};
        },
    .play = GameSence12::createScene,
};

}  // namespace sprout
