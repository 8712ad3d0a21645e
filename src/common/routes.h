// How a screen reaches the screens of other folders without including them. There is no stack of
// screens: every way back builds its screen anew. app/routes.cpp holds the definitions.
#pragma once

#include <optional>

#include "common/games.h"
#include "engine/node.h"

namespace sprout::routes {

ScenePtr menu();
// At the entry chosen last.
ScenePtr catalogue();

// The game's level-select screen, reading list or cards, at a page or an item.
ScenePtr firstScreen(const Game& game, int place);
// The game itself, at a level or an item.
ScenePtr play(const Game& game, int level);

// The first screen where the child left off or, given a number, that level, item or page.
ScenePtr open(const Game& game, std::optional<int> level = std::nullopt);

}  // namespace sprout::routes
