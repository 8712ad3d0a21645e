/*
 * Registers tours of two games seen from above, both run by tourLevels with a player of their own.
 * Each level gives a picture in play and a map, and the first also its start and result.
 */
#include "shots/tour.h"
#include "support/players/race_player.h"
#include "support/players/tank_player.h"

namespace sprout {
namespace {

// Player must be constructible from a Driver and have play(), and is made once its level is open.
template <class Player>
void tourLevels(Driver& app, const Album& album, const Game& game, Size world, int parts) {
  for (int level = 1; level <= game.count; ++level) {
    const std::string opening = numbered(game.asset(":"), level, "");
    app.open(opening);
    app.advance(0.2);
    if (level == 1) album.save("start");
    Player player(app);
    player.play(15);
    album.save(numbered("play", level, ""));
    if (level == 1) {
      player.play(600);
      album.save("result");
    }
    // Play has changed the level, so the map needs it as new.
    app.open(opening);
    app.advance(0.2);
    saveOverview(album, numbered("map", level, ""), world, parts);
  }
}

const Tour kToyTanks("toy-tanks", [](Driver& app, Album& album) {
  tourLevels<TankPlayer>(app, album, gameNumbered(3), {960, 4000}, 2);
});
const Tour kCoinRace("coin-race", [](Driver& app, Album& album) {
  tourLevels<RacePlayer>(app, album, gameNumbered(41), {1600, 1600}, 1);
});

}  // namespace
}  // namespace sprout
