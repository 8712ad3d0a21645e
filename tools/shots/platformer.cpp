/*
 * Registers a tour that climbs ten levels with a picture on the way up each, then maps them all.
 */
#include "shots/tour.h"
#include "support/players/climber.h"

namespace sprout {
namespace {

const Tour kPlatformer("platformer", [](Driver& app, Album& album) {
  app.open("game1:1");
  app.advance(0.5);
  album.save("start");
  for (int level = 1; level <= 10; ++level) {
    app.open(numbered("game1:", level, ""));
    Climber climber(app);
    const std::string_view script = Climber::wayUp(level);
    // Cuts just after the first '^' at or past the middle: in 20 characters with one at 12, the
    // first 13 are played before the picture. With none there, npos + 1 wraps to 0 and the whole
    // script follows the picture.
    const size_t midJump = script.find('^', script.size() / 2) + 1;
    climber.play(script.substr(0, midJump));
    album.save(std::to_string(level));
    climber.play(script.substr(midJump));
  }
  app.advance(1.5);
  album.save("result");
  for (int level = 1; level <= 10; ++level) {
    app.open(numbered("game1:", level, ""));
    saveOverview(album, numbered("map", level, ""), {480, 2400}, 2);
  }
});

}  // namespace
}  // namespace sprout
