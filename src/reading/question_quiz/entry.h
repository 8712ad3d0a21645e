// The entry of the question quiz in the table of games.
#pragma once

#include "common/level_select_values.h"
#include "reading/question_quiz/game_sence56.h"

namespace sprout {

template <>
inline constexpr Game kEntry<56>{
    .kind = GameKind::Levels,
    .count = 200,
    .levelsPerPage = 20,
    .levelSelect =
        [] {
          using Values = LevelSelectValues;
          return Values{.slots = Values::grid({21, 41, 61, 81}, {75, 63, 51, 39, 27}),
                        .iconScale = 0.8,
                        .number = Values::Number{27},
                        .dots = {percent(23, 15), 6},
                        .pageButtons = Values::PageButtons{percent(70, 7), percent(90, 7)}};
        },
    .play = GameSence56::createScene,
};

}  // namespace sprout
