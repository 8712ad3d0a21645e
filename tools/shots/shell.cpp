/*
 * Registers tours of the menu with its feedback form, of the catalogue and of the level selects.
 * The menu tour talks to a loopback server, so it can show a failed, a successful and an
 * impossible sending. The other two store progress first and then open the screens that show it.
 */
#include "shots/tour.h"
#include "support/loopback_server.h"

namespace sprout {
namespace {

const Tour kMenu("menu", [](Driver& app, Album& album) {
  LoopbackServer server;
  app.host.feedbackAddress = server.url();
  app.beginLaunch();
  album.save("loading");
  app.launch();
  album.save("consent");
  app.tap("yszc_btn_cancel.png");
  album.save("consent-again");
  app.tap("yszc_btn_second_ok.png");
  app.advance(1.6);
  album.save("main");
  app.tap("comment_showbtn.png");
  app.settle();
  album.save("feedback");
  app.tap("comment_editbox_bg.png");
  app.type("孩子很喜欢古诗和小动物的卡片，希望以后有更多的儿歌。Thank you!");
  album.save("feedback-typed");
  app.tap("comment_btn_commit.png");
  album.save("feedback-sending");
  // Handles one request, so a commit must be tapped before each call. Time passes for real here,
  // up to 5 s, because the reply comes over a connection and not from the app's own clock.
  const auto answer = [&](int status) {
    server.receive();
    server.answer(status);
    advanceInRealTime(app, std::chrono::seconds(5),
                      [&] { return !app.showsText(texts().get("comment_sending")); });
  };
  answer(500);
  // Problems left in the app would be printed after the tour and make the whole program exit with
  // failure.
  app.takeProblems();  // which says that it was not sent
  album.save("feedback-not-sent");
  app.tap("comment_btn_commit.png");
  answer(200);
  album.save("feedback-thanks");
  // Without an address, the next commit takes the path that has no server.
  app.host.feedbackAddress.reset();
  app.tap("comment_btn_back.png");
  app.settle();
  app.tap("comment_showbtn.png");
  app.settle();
  app.tap("comment_editbox_bg.png");
  app.type("谢谢！");
  app.tap("comment_btn_commit.png");
  app.takeProblems();  // which says that there is nowhere to send it
  album.save("feedback-no-server");
});

const Tour kCatalogue("catalogue", [](Driver& app, Album& album) {
  // Stored before the launch so that the consent dialog of the menu tour does not cover the menu.
  app.store("appUseTime_new", 1);
  for (const int entry : {1, 5, 13, 18}) {
    app.store("savedItemNo", entry);
    app.launch();
    app.tap("btn_start1.png");
    app.settle();
    album.save(std::to_string(entry));
  }
});

const Tour kLevelSelect("levels", [](Driver& app, Album& album) {
  // Gives levels 1 to 4 the values 3, 2, 1 and 0, so one page shows each number of stars.
  for (int level = 1; level <= 4; ++level) app.store(numbered("game2_gate_star_", level, ""), 4 - level);
  for (const Game& game : allGames()) {
    if (game.kind != GameKind::Levels) continue;
    // Half a page is won, so the picture holds both won and open levels.
    app.store(game.storeKey(), game.levelsPerPage / 2);
    app.open(game.asset(""));
    album.save(game.asset(""));
    if (game.count == game.levelsPerPage) continue;
    app.store(game.storeKey(), game.count);  // every level won: the last page, where nothing pulses
    app.open(game.asset(""));
    album.save(game.asset("-last"));
  }
});

}  // namespace
}  // namespace sprout
