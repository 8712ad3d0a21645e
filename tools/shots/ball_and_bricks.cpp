/*
 * Registers a tour that takes the opening picture from level 30 and then plays level 22, from its
 * first game21_dj piece to the result.
 */
#include "shots/tour.h"
#include "support/players/paddler.h"

namespace sprout {
namespace {

const Tour kBallAndBricks("game21", [](Driver& app, Album& album) {
  Paddler player(app);
  app.launch("game21:30");
  album.save("start");
  app.open("game21:22");
  while (player.pieces("game21_dj").empty()) player.step();
  for (int frame = 0; frame < 30; ++frame) player.step();
  album.save("play");
  player.play();
  album.save("result");
});

}  // namespace
}  // namespace sprout
