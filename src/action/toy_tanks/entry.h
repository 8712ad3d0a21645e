// The entry of the toy tanks in the table of games.
#pragma once

#include "action/toy_tanks/game_sence3.h"
#include "common/level_select_values.h"

namespace sprout {

template <>
inline constexpr Game kEntry<3>{
    .kind = GameKind::Levels,
    .count = 12,
    .levelsPerPage = 12,
    .levelSelect =
        [] {
          using Values = LevelSelectValues;
          // clang-format off
          const Values::Slots tankTrack = Values::path(percent, {
              {51, 80}, {76, 80}, {76, 63}, {76, 44}, {57, 44}, {57, 60},
              {38, 60}, {17, 60}, {17, 40}, {17, 25}, {50, 25}, {82, 25}});
          // clang-format on
          return Values{
              .slots = tankTrack, .iconScale = 0.95, .number = std::nullopt, .dots = {percent(45, 15)}};
        },
    .play = GameSence3::createScene,
};

}  // namespace sprout
