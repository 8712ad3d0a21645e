// The entry of the question quiz in the table of games.
#pragma once

#include "reading/question_quiz/game_sence56.h"

namespace sprout {

template <>
inline constexpr Game kEntry<56>{.kind = GameKind::Levels,
                                 .count = 200,
                                 .levelsPerPage = 20,
                                 .levelSelect = GameSence56::levelSelect,
                                 .play = GameSence56::createScene};

}  // namespace sprout
