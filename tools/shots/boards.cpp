/*
 * Registers four tours of board games, which share one shape: picture a fresh board, work out or
 * ask a player for the moves, stop part of the way for a picture, then finish. saveResult ends
 * each of them on the level that was just solved.
 */
#include "shots/tour.h"
#include "support/players/car_park_player.h"
#include "support/players/flood_player.h"
#include "support/players/lights_player.h"
#include "support/players/rotation_player.h"

namespace sprout {
namespace {

void saveResult(Driver& app, Album& album) {
  app.advance(1);
  album.save("result");
}

const Tour kLights("lights", [](Driver& app, Album& album) {
  app.launch("game31:1");
  album.save("start");
  app.open("game31:48");
  const std::vector<Vec2> taps = fewestLightTaps(app);
  app.tap(taps.front());
  app.advance(0.15);
  album.save("play");
  // The first tap was spent before the picture; tapping it again here would depart from the plan.
  for (const Vec2 place : std::span(taps).subspan(1)) app.tap(place);
  saveResult(app, album);
});

const Tour kCarPark("car-park", [](Driver& app, Album& album) {
  app.launch("game34:1");
  album.save("start");
  app.open("game34:5");
  for (const CarSlide& slide : planCarPark(app)) {
    if (slide.car->image() == "game34_car1.png") album.save("play");
    driveCar(app, slide);
  }
  saveResult(app, album);
});

const Tour kRotationPicture("rotation-picture", [](Driver& app, Album& album) {
  RotationPlayer player(app);
  app.launch("game33:1");
  album.save("start");
  app.open("game33:18");
  player.solve(4);
  album.save("play");
  player.solve();
  saveResult(app, album);
});

const Tour kColourFlood("colour-flood", [](Driver& app, Album& album) {
  app.launch("game32");
  album.save("start");
  const std::string colours = greedyFloodColours(shownFloodBoard(app));
  // Both halves come from one plan made on the untouched board. Of 7 colours, 7 / 2 = 3 are
  // pressed before the picture and the other 4 after it.
  pressFloodColours(app, colours.substr(0, colours.size() / 2));
  album.save("play");
  pressFloodColours(app, colours.substr(colours.size() / 2));
  saveResult(app, album);
});

}  // namespace
}  // namespace sprout
