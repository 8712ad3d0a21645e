/*
 * Registers two tours: one opens each card game and taps one of its slots for the dialog, the
 * other follows handwriting from the empty page to the records. In the second, each picture
 * depends on what the steps before it have written.
 */
#include "cards/card_sets.h"
#include "shots/tour.h"
#include "support/players/handwriter.h"

namespace sprout {
namespace {

const Tour kCards("cards", [](Driver& app, Album& album) {
  for (const Game& game : allGames()) {
    if (game.kind != GameKind::Cards) continue;
    app.open(game.asset(""));
    album.save(game.asset(""));
    app.tap(cardSet(game.number).slots.at(6));
    album.save(game.asset("-dialog"));
  }
});

const Tour kHandwriting("handwriting", [](Driver& app, Album& album) {
  app.launch("game67");
  app.tap("game67_btn_write.png");
  app.settle();
  album.save("empty");
  handwriter::writeAndSave(app, 1, 3);
  app.advance(0.2);
  album.save("put-away");
  handwriter::write(app, 4);
  album.save("written");
  handwriter::writeAndSave(app, 4, 10);
  app.settle();
  album.save("detail");
  app.drag(percent(50, 10), percent(50, 75), 2);
  album.save("detail-scrolled");
  // The records are reached by going back from the detail, so this needs the detail still open.
  app.back();
  app.settle();
  album.save("records");
});

}  // namespace
}  // namespace sprout
