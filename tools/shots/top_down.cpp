#include "shots/tour.h"
#include "support/players/race_player.h"
#include "support/players/tank_player.h"

namespace sprout {
namespace {

// The whole level on one screen, without the heads-up display.
void saveOverview(Driver& app, const Album& album, const std::string& name) {
  const TileMap& map = *app.all<TileMap>().at(0);
  Node& world = *map.parent();
  for (const auto& layer : world.parent()->children()) layer->setVisible(layer.get() == &world);
  world.setPosition({0, 0});
  world.setScale(
      std::min(kCanvas.width / map.contentSize().width, kCanvas.height / map.contentSize().height));
  album.save(name);
}

template <class Player>
void tourLevels(Driver& app, const Album& album, const Game& game) {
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
    app.open(opening);
    app.advance(0.2);
    saveOverview(app, album, numbered("map", level, ""));
  }
}

const Tour kToyTanks("toy-tanks",
                     [](Driver& app, Album& album) { tourLevels<TankPlayer>(app, album, gameNumbered(3)); });
const Tour kCoinRace("coin-race",
                     [](Driver& app, Album& album) { tourLevels<RacePlayer>(app, album, gameNumbered(41)); });

}  // namespace
}  // namespace sprout
