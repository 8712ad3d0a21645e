// The entry of the idiom quiz in the table of games.
#pragma once

#include "reading/idiom_quiz/game_sence55.h"

namespace sprout {

template <>
inline constexpr Game kEntry<55>{.kind = GameKind::Levels,
                                 .count = 70,
                                 .levelsPerPage = 35,
                                 .levelSelect = GameSence55::levelSelect,
                                 .play = GameSence55::createScene};

}  // namespace sprout
