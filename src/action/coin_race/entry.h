// The entry of the coin race in the table of games.
#pragma once

#include "action/coin_race/game_sence41.h"
#include "common/level_select_values.h"

namespace sprout {

template <>
inline constexpr Game kEntry<41>{
    .kind = GameKind::Levels,
    .count = 12,
    .levelsPerPage = 12,
    .levelSelect =
        [] {
          using Values = LevelSelectValues;
          // clang-format off
          const Values::Slots raceTrack = Values::path(perMille, {
              {780, 390}, {780, 250}, {640, 123}, {480, 230}, {480, 350}, {480, 520},
              {330, 626}, {145, 730}, {330, 820}, {560, 820}, {760, 730}, {780, 520}});
          // clang-format on
          const Values::StepImages ropes{"sheng_h.png", "sheng_h.png", "sheng_s.png", "sheng_s.png"};
          return Values{.slots = raceTrack,
                        .iconScale = 0.5,
                        .number = Values::Number{26, kWhite, {0, 1}},
                        .dots = {percent(40, 8)},
                        .arrows = Values::stepArrows(std::span(raceTrack).first(9), ropes, 0.7),
                        .swipeThreshold = 50,
                        .restartsMusicOnEveryPage = true};
        },
    .play = GameSence41::createScene,
};

}  // namespace sprout
