// The one file that knows every screen; app/games.cpp lists the games.
#include "common/routes.h"

#include "levelselect/level_select.h"
#include "shell/gate_sence.h"
#include "shell/menu_sence.h"

namespace sprout::routes {

ScenePtr menu() {
  return MenuSence::createScene();
}

ScenePtr catalogue() {
  return GateSence::createScene(settings().get(GateSence::kSavedItemKey, 1), true);
}

ScenePtr firstScreen(const Game& game, int place) {
  // Games of levels share one level select, while the others supply a first screen of their own.
  if (game.kind == GameKind::Levels) return makeScene<LevelSelect>(game, place, true);
  return game.firstScreen(place);
}

ScenePtr play(const Game& game, int level) {
  return game.play(level);
}

// A single game ignores the level and plays 1. A card game takes it as the place for its first
// screen, and without a level the game's resume place is used.
ScenePtr open(const Game& game, std::optional<int> level) {
  if (game.kind == GameKind::Single) return play(game, 1);
  if (level && game.kind != GameKind::Cards) return play(game, *level);
  return firstScreen(game, level.value_or(game.resumePlace()));
}

}  // namespace sprout::routes
