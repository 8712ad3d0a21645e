/*
 * Registers a tour of level 1 from its preview to its end, with the "play" picture taken between
 * two taps on the last piece, after twelve calls of placeOne.
 */
#include "shots/tour.h"
#include "support/players/tile_swap_player.h"

namespace sprout {
namespace {

const Tour kTileSwap("tile-swap", [](Driver& app, Album& album) {
  TileSwapPlayer player(app);
  app.launch("game14:1");
  album.save("preview");
  player.start();
  album.save("start");
  for (int swaps = 0; swaps < 12; ++swaps) player.placeOne();
  app.tap(*player.pieces().back());
  app.advance(0.1);
  album.save("play");
  app.tap(*player.pieces().back());
  player.solve();
  app.advance(1);
  album.save("result");
});

}  // namespace
}  // namespace sprout
