/*
 * Registers a tour that takes a tip from level 4, then plays level 70 through six turns, a traced
 * chain and the rest of the game.
 */
#include "shots/tour.h"
#include "support/players/fruit_linker.h"

namespace sprout {
namespace {

const Tour kFruitLink("game23", [](Driver& app, Album& album) {
  FruitLinker player(app);
  app.launch("game23:4");
  app.advance(4.1);
  album.save("tip");
  app.open("game23:70");
  app.advance(2);
  album.save("start");
  player.start();
  for (int turn = 0; turn < 6; ++turn) {
    player.link(player.bestChain());
    app.advance(0.4);
    // Taken 0.4 s after the first link, before the further 1.5 s that end the turn.
    if (turn == 0) album.save("burst");
    app.advance(1.5);
  }
  player.trace(player.bestChain());
  album.save("play");
  player.play();
  album.save("result");
});

}  // namespace
}  // namespace sprout
