/*
 * Registers a tour that pictures six levels after two stars each, finishes the last of them, and
 * then maps fifteen levels.
 */
#include "shots/tour.h"
#include "support/players/flyer.h"

namespace sprout {
namespace {

const Tour kFloatingHero("floating-hero", [](Driver& app, Album& album) {
  app.open("game2:1");
  app.advance(0.5);
  album.save("start");
  for (const int level : {3, 5, 7, 9, 12, 14}) {
    app.open(numbered("game2:", level, ""));
    Flyer flyer(app);
    flyer.takeNearestStar();
    flyer.takeNearestStar();
    album.save(std::to_string(level));
  }
  // Carries on in level 14, the last one opened by the loop, so both pictures below belong to it.
  Flyer(app).flyHome();
  album.save("home");
  app.advance(3);
  album.save("result");
  for (int level = 1; level <= 15; ++level) {
    app.open(numbered("game2:", level, ""));
    saveOverview(album, numbered("map", level, ""), {2000, 2000});
  }
});

}  // namespace
}  // namespace sprout
