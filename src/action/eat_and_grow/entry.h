// The entry of eat and grow in the table of games.
#pragma once

#include "action/eat_and_grow/game_sence4.h"
#include "common/level_select_values.h"

namespace sprout {

template <>
inline constexpr Game kEntry<4>{
    .kind = GameKind::Levels,
    .count = 12,
    .levelsPerPage = 12,
    .levelSelect =
        [] {
          using Values = LevelSelectValues;
          return Values{.slots = Values::wideTwelve(),
                        .iconScale = 0.8,
                        .number = Values::Number{32, kWhite, {-1, 1}},
                        .dots = {percent(35, 15)}};
        },
    .play = GameSence4::createScene,
};

}  // namespace sprout
