// The entry of the floating hero in the table of games.
#pragma once

#include "action/floating_hero/game_sence2.h"
#include "common/level_select_values.h"

namespace sprout {

template <>
inline constexpr Game kEntry<2>{
    .kind = GameKind::Levels,
    .count = 15,
    .levelsPerPage = 15,
    .levelSelect =
        [] {
          using Values = LevelSelectValues;
          // clang-format off
          const Values::Slots snake = Values::path(percent, {
              {20, 80}, {50, 80}, {80, 80}, {80, 65}, {50, 65}, {20, 65}, {20, 50}, {50, 50},
              {80, 50}, {80, 35}, {50, 35}, {20, 35}, {20, 20}, {50, 20}, {80, 20}});
          // clang-format on
          return Values{.slots = snake,
                        .iconScale = 0.55,
                        .number = Values::Number{22, kWhite, {0, 8}},
                        .dots = {percent(20, 15)},
                        .arrows = Values::stepArrows(snake, Values::directionImages("game2"), 0.6),
                        .showsArrows = true,
                        .showsStars = true};
        },
    .play = GameSence2::createScene,
};

}  // namespace sprout
