/*
 * Pictures level 1 at its start, then level 9 in play and 20 seconds later.
 */
#include "shots/tour.h"
#include "support/players/row_shooter.h"

namespace sprout {
namespace {

const Tour kColourRows("game22", [](Driver& app, Album& album) {
  app.launch("game22:1");
  album.save("start");
  app.open("game22:9");
  // Each tap gets 0.1 s before the sound is looked for again.
  for (app.advance(7); !app.heard("ef_djgood.mp3"); app.advance(0.1)) tapTowardsTheGap(app);
  album.save("play");
  app.advance(20);
  album.save("result");
});

}  // namespace
}  // namespace sprout
