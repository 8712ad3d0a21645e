// The entry of the idiom quiz in the table of games.
#pragma once

#include "common/level_select_values.h"
#include "reading/idiom_quiz/game_sence55.h"

namespace sprout {

template <>
inline constexpr Game kEntry<55>{
    .kind = GameKind::Levels,
    .count = 70,
    .levelsPerPage = 35,
    .levelSelect =
        [] {
          using Values = LevelSelectValues;
          return Values{.slots = Values::grid({12, 31, 50, 69, 88}, {80, 70, 60, 50, 40, 30, 20}),
                        .iconScale = 0.9,
                        .number = Values::Number{27, kBlack},
                        .dots = {percent(45, 8)},
                        .restartsMusicOnEveryPage = true,
                        .backButton = percent(10, 8),
                        .pageButtons = Values::PageButtons{percent(70, 8), percent(90, 8)}};
        },
    .play = GameSence55::createScene,
};

}  // namespace sprout
