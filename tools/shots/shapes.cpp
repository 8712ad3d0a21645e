/*
 * Registers two shape tours that share playShapes, and one of ball sorting. Each takes its start
 * from level 1 and the rest from later levels.
 */
#include "shots/tour.h"
#include "support/players/ball_sorter.h"
#include "support/players/shape_player.h"

namespace sprout {
namespace {

// Both games save the same picture names; the tour's name in the album's prefix keeps them apart.
void playShapes(Driver& app, Album& album, int game, const ShapePlan& (*planOf)(int), int laterLevel) {
  app.open(gameNumbered(game).asset(":1"));
  app.advance(0.9);
  album.save("start");

  app.open(numbered(gameNumbered(game).asset(":"), laterLevel, ""));
  // The span only views the plan, so planOf must return a reference to one that lasts until the
  // second half is placed.
  const std::span plan(planOf(laterLevel));
  ShapePlayer player(app);
  // Of 7 shapes, 3 are placed before the picture and 4 after it.
  player.place(plan.first(plan.size() / 2));
  app.advance(1);
  album.save("play");
  player.place(plan.subspan(plan.size() / 2));
  app.advance(2.5);
  album.save("countdown");
  app.advance(4);
  album.save("result");
}

const Tour kStacking("stacking",
                     [](Driver& app, Album& album) { playShapes(app, album, 13, stackingPlan, 23); });
const Tour kShapeDrop("shape-drop",
                      [](Driver& app, Album& album) { playShapes(app, album, 24, shapeDropPlan, 27); });

const Tour kBallSorting("ball-sorting", [](Driver& app, Album& album) {
  app.open("game35:1");
  album.save("start");
  // Level 60 comes last because the long play below carries on in it to the result.
  for (const int level : {63, 60}) {
    app.open(numbered("game35:", level, ""));
    BallSorter(app).play(4);
    album.save(numbered("play-", level, ""));
  }
  BallSorter(app).play(600);
  app.advance(1);
  album.save("result");
});

}  // namespace
}  // namespace sprout
