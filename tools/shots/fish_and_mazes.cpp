/*
 * Registers tours of one eating game and two maze games. The mazes share walkMazes, which drives
 * one MazePlayer through each level and lets it walk on between pictures. Maze-escape then adds
 * maps of its first eight levels.
 */
#include "frame/game_scene.h"
#include "shots/tour.h"
#include "support/players/fish_player.h"
#include "support/players/maze_player.h"

namespace sprout {
namespace {

const Tour kEatAndGrow("eat-and-grow", [](Driver& app, Album& album) {
  for (const int level : {1, 12}) {
    app.open(numbered("game4:", level, ""));
    album.save(numbered("", level, "-start"));
    // A level that ends early gives fewer than eight pictures. The names nest: level 12 at its
    // third look is saved as 12-play3.
    for (int look = 1; app.screen<GameScene>().state() == GameState::Playing && look <= 8; ++look) {
      playEatAndGrow(app, 25);
      album.save(numbered("", level, numbered("-play", look, "")));
    }
    app.advance(1);
    album.save(numbered("", level, "-result"));
  }
});

// Every level in play, and the first also at its start and its end.
void walkMazes(Driver& app, Album& album, int game) {
  for (int level = 1; level <= gameNumbered(game).count; ++level) {
    MazePlayer player(app, game, level);
    if (level == 1) album.save("1-start");
    player.walk(0.4);
    album.save(numbered("", level, "-play"));
    if (level != 1) continue;
    player.walk(0.97);
    album.save("1-end");
    player.walk();
    app.advance(1);
    album.save("1-result");
  }
}

const Tour kOneScreenMaze("one-screen-maze", [](Driver& app, Album& album) { walkMazes(app, album, 12); });
const Tour kMazeEscape("maze-escape", [](Driver& app, Album& album) {
  walkMazes(app, album, 11);
  for (int level = 1; level <= 8; ++level) {
    // Opened afresh, since the walks above have changed the levels and saveOverview hides layers
    // and rescales what it finds.
    app.open(numbered("game11:", level, ""));
    saveOverview(album, numbered("map", level, ""), {480, 4000}, 2);
  }
});

}  // namespace
}  // namespace sprout
