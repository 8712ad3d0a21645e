/*
 * Plays whole levels through the app and checks the frame the games share: entering and leaving,
 * the time limit, the result panel, stored progress and the way out of a broken map. A level is
 * opened or put in place as a scene, then decided by a player helper, by the clock or by the test
 * itself, and the panel follows a moment after the decision. Small scenes derived from the game's
 * own classes record what reaches them. The tests of Winning run once for each entry of a table of
 * games.
 */
#include <set>

#include "frame/game_scene.h"
#include "frame/physics.h"
#include "frame/physics_scene.h"
#include "levelselect/level_select.h"
#include "support/app_test.h"
#include "support/players/car_park_player.h"
#include "support/players/fish_player.h"
#include "support/players/lights_player.h"
#include "support/players/maze_player.h"
#include "support/players/tile_swap_player.h"

namespace sprout {
namespace {

class GameFrame : public AppTest {
 protected:
  // Looks up the current scene on each call, because a tap on the result panel replaces it and a
  // kept reference would point to the old level.
  GameScene& scene() { return app.screen<GameScene>(); }
  // A name with a colon and a number leads straight into that level; the bare name leads to the
  // page of level icons.
  void open(const Game& game, int level) { app.open(game.asset(":" + std::to_string(level))); }
  // Stops as soon as the panel is up, which is later than the decision, so state() can already be
  // Won or Lost while this still waits.
  bool resultShowsWithin(double seconds) {
    return app.advanceUntil([&] { return scene().isOver(); }, seconds);
  }
  // Taps a button of the result panel that builds a level.
  void expectToReach(int level, const std::string& button) {
    app.tap(button);
    EXPECT_EQ(app.transition(), Transition::SplitColumns);
    EXPECT_EQ(scene().id, level);
    EXPECT_FALSE(scene().isOver());
  }
};

TEST_F(GameFrame, EveryGameIsEnteredFromItsLastIconAndLeftForThatPage) {
  for (const Game& game : allGames()) {
    if (game.kind != GameKind::Levels) continue;
    SCOPED_TRACE(game.number);
    // With all levels won, every icon is open, the last one included.
    app.store(game.storeKey(), game.count);
    app.open(game.asset(""));
    app.tap(game.asset("_gate_open.png"));
    EXPECT_EQ(app.transition(), Transition::SplitColumns);
    EXPECT_EQ(app.music(), "bgmusic_" + game.asset(".mp3"));
    // A back key pressed during a transition is not delivered, so the level has to be fully in
    // place first.
    app.settle();
    app.back();
    EXPECT_EQ(app.transition(), Transition::FadeDown);
    // Pages count from one, so the quotient is the last page as long as the pages are full.
    EXPECT_EQ(app.screen<LevelSelect>().curentPageNo, game.count / game.levelsPerPage);
    EXPECT_EQ(app.music(), "bgmusic_" + game.asset("_gate.mp3"));
  }
}

TEST_F(GameFrame, ALevelLeftAloneIsLostOneTickAfterItsTimeIsUp) {
  const std::pair<int, int> limits[] = {{1, 600},  {2, 999},  {11, 600}, {12, 600}, {13, 600},  {14, 600},
                                        {21, 600}, {24, 300}, {31, 600}, {32, 300}, {33, 1000}, {34, 600}};
  for (const auto& [number, seconds] : limits) {
    SCOPED_TRACE(number);
    const Game& game = gameNumbered(number);
    open(game, 1);
    // Game 14 has to be started before it plays.
    if (number == 14) TileSwapPlayer(app).start();
    // Clears what was heard so far, so that the ten clock sounds below belong to this level.
    app.takeSounds();
    // The panel comes about a second after the time is up. With a limit of 600 it must not show by
    // 600.5 but must by 601.5.
    EXPECT_FALSE(resultShowsWithin(seconds + 0.5));
    ASSERT_TRUE(resultShowsWithin(1));
    EXPECT_EQ(std::ranges::count(app.takeSounds(), "ef_clock.mp3"), 10);
    EXPECT_TRUE(app.shows("resultbg_fail.png"));
    EXPECT_FALSE(app.shows("btn_start.png"));
    // and the two buttons left stand in the middle of the row
    const float sides =
        app.centreOf(app.sprite("btn_main.png")).x + app.centreOf(app.sprite("btn_retry.png")).x;
    // Two centres that add up to the width lie equally far from its middle.
    EXPECT_FLOAT_EQ(sides, kCanvas.width);
    EXPECT_EQ(app.stored(game.storeKey()), 0);
    expectToReach(1, "btn_retry.png");
  }
}

// The map's own tile width, which comes before its tile set's.
std::string withTileWidth(std::string map, const std::string& width) {
  // Takes the first match, so the attribute has to be present in the map. For tilewidth="40"
  // `value` points at the 4, and the two characters up to the closing quote are replaced.
  const size_t value = map.find('"', map.find(" tilewidth=")) + 1;
  return map.replace(value, map.find('"', value) - value, width);
}

TEST_F(GameFrame, AMapThatCannotBeUsedLeadsBackToTheLevelSelect) {
  for (const int number : {1, 2, 3, 4, 11, 12, 21, 24, 41}) {
    const Game& game = gameNumbered(number);
    app.store(game.storeKey(), 1);  // so that the second level is open too
    const std::string maps[] = {game.asset("_gate1.tmx"), game.asset("_gate2.tmx")};
    app.overrideAsset(maps[0], "<map");
    // The first map breaks off inside a tag and cannot be parsed. The second parses, and its width
    // still fits a 32-bit integer, but two such columns no longer do.
    app.overrideAsset(maps[1], withTileWidth(readFile(Driver::pack() / maps[1]).value(), "2000000000"));
    for (int level = 1; level <= 2; ++level) {
      app.open(game.asset(""));
      app.tap(*app.sprites(game.asset("_gate_open.png")).at(level - 1));
      app.settle();
      EXPECT_TRUE(app.isOn<LevelSelect>()) << number << ':' << level;
      // Exactly one problem per attempt, and it names the map that caused it.
      EXPECT_THAT(app.takeProblems(), ElementsAre(HasSubstr(maps[level - 1])));
    }
  }
}

// A level of the lights that the test decides, as its game would.
class DecidedLevel : public GameScene {
 public:
  DecidedLevel() : GameScene({.game = 31}, 1) {}

  using GameScene::decide;
  using GameScene::winEvenAfterALoss;

 private:
  bool build() override { return true; }
};

// As when a hero meets the exit and an enemy in one step: the panel follows the first decision.
TEST_F(GameFrame, TheFirstWinOrLossOfATickStandsAndOnlyALateWinOverturnsALoss) {
  using enum GameState;
  // The last column is the state expected in the end. In the third case the loss settles the
  // attempt, and then the late win replaces it before the panel shows, so both the panel and the
  // stored progress follow the win.
  const struct {
    GameState first, then;
    bool isLateWin;  // of a game whose play goes on until the panel shows
    GameState stands;
  } kCases[] = {{Won, Lost, false, Won}, {Lost, Won, false, Lost}, {Lost, Won, true, Won}};
  app.launch();
  for (const auto& [first, then, isLateWin, stands] : kCases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(first) << " then " << static_cast<int>(then)
                                    << (isLateWin ? ", late" : ""));
    // A win in an earlier round would otherwise still be stored when a lost round checks for 0.
    app.store("finishGateId_game31", 0);
    director().replaceScene(makeScene<DecidedLevel>());
    app.advance();
    DecidedLevel& level = app.screen<DecidedLevel>();
    EXPECT_TRUE(level.decide(first)) << "it settled the attempt";
    if (isLateWin) {
      level.winEvenAfterALoss();
    } else {
      // A false result means that the attempt was already settled and the call changed nothing.
      EXPECT_FALSE(level.decide(then));
    }
    EXPECT_EQ(level.state(), stands);
    ASSERT_TRUE(resultShowsWithin(1));
    EXPECT_TRUE(app.shows(stands == Won ? "resultbg_success.png" : "resultbg_fail.png"));
    EXPECT_EQ(app.stored("finishGateId_game31"), stands == Won ? 1 : 0);
  }
}

// A level with a world that notes each kind of touch, tick and contact that reaches it.
class PlayLog : public PhysicsScene {
 public:
  explicit PlayLog(bool playsOn)
      : PhysicsScene({.game = 31, .playsOnUntilThePanel = playsOn}, {.ptm = 32}, 1) {}

  using GameScene::decide;

  // Two bodies that the next step finds touching, beside those of the last time.
  void bump() {
    // The first pair lies at x 50, the next at 100, so each call makes a new contact and does not
    // add to one that already exists. One body is dynamic because Box2D makes no contact between
    // two static ones.
    const Vec2 at(50.0f * ++bumps, 100);
    for (const b2BodyType type : {b2_staticBody, b2_dynamicBody})
      physics.addFixture(physics.addBody(at, {.type = type}), Circle{5}, {});
  }

  // A set, because the number of steps and ticks depends on the frames; only whether each kind
  // arrived matters.
  std::set<std::string> heard;

 private:
  bool build() override {
    addBackButton(percent(90, 87));
    scheduleDuringPlay(0.1, [this] { heard.insert("tick"); });
    return true;
  }
  void onPlayTouchBegan(const Touch&) override { heard.insert("began"); }
  void onPlayTouchMoved(const Touch&) override { heard.insert("moved"); }
  void onPlayTouchEnded(const Touch&) override { heard.insert("ended"); }
  void onPlayTouchCancelled(const Touch&) override { heard.insert("cancelled"); }
  void onPlayStep() override { heard.insert("step"); }
  void onPlayContact(const Contact&) override { heard.insert("play contact"); }
  void onContact(const Contact&) override { heard.insert("contact"); }

  int bumps = 0;
};

// Once the attempt is decided, a finger on the board and the ticks and contacts of play change nothing,
// unless the game plays on until the panel shows; the world still meets itself, and the back button leads
// out all the while.
TEST_F(GameFrame, NoTouchTickOrContactOfPlayReachesADecidedGameUnlessItPlaysOn) {
  using enum GameState;
  const std::set<std::string> kAll = {"began", "moved",        "ended",   "cancelled",
                                      "step",  "play contact", "contact", "tick"};
  // One full touch, one cancelled touch, a fresh contact and 0.3 s, enough for the 0.1 s tick,
  // produce all eight kinds while play runs. The span also has to end before the panel shows, as
  // the second call falls between the decision and the panel.
  const auto playAWhile = [&](PlayLog& level) {
    level.heard.clear();
    const Vec2 board = percent(50, 50);
    app.press(board);
    app.moveTo(board + Vec2(10, 0));
    app.release(board + Vec2(10, 0));
    app.press(board);
    app.cancel();
    level.bump();
    app.advance(0.3);
    return level.heard;
  };
  const struct {
    GameState outcome;
    bool playsOn;
  } kCases[] = {{Won, false}, {Lost, false}, {Lost, true}, {Won, true}};
  app.launch();
  for (const auto& [outcome, playsOn] : kCases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(outcome) << (playsOn ? ", plays on" : ""));
    director().replaceScene(makeScene<PlayLog>(playsOn));
    app.advance();
    PlayLog& level = app.screen<PlayLog>();
    // Proves that every kind arrives during play; without this, its absence after the decision
    // would mean nothing.
    EXPECT_EQ(playAWhile(level), kAll);
    level.decide(outcome);
    EXPECT_EQ(playAWhile(level), playsOn ? kAll : std::set<std::string>{"contact"});
    ASSERT_TRUE(resultShowsWithin(1));
    EXPECT_TRUE(app.shows(outcome == Won ? "resultbg_success.png" : "resultbg_fail.png"));
  }
  director().replaceScene(makeScene<PlayLog>(false));
  app.advance();
  // The attempt is decided but the panel is not up yet, and in this gap the back button still
  // works.
  app.screen<PlayLog>().decide(Lost);
  app.tap("btn_fallback.png");
  EXPECT_EQ(app.transition(), Transition::FadeDown);
  EXPECT_TRUE(app.isOn<LevelSelect>());
}

// A level that opens with a tip, which a tap on the board takes away.
class TipFirst : public GameScene {
 public:
  explicit TipFirst(BackButton whileWaiting)
      : GameScene({.game = 31, .timeLimit = 2}, 1), whileWaiting(whileWaiting) {}

  std::vector<std::string> heard;

 private:
  bool build() override {
    addBackButton(percent(90, 87));
    // Play and its clock stand still from here until startPlay(), which the first touch that
    // reaches the waiting handler calls.
    waitToStart(whileWaiting);
    return true;
  }
  void onTouchWhileWaiting(const Touch&) override {
    heard.push_back("tip");
    startPlay();
  }
  void onPlayTouchBegan(const Touch&) override { heard.push_back("play"); }

  const BackButton whileWaiting;
};

// Until the tip is taken away, the clock waits and touches go to the tip; the back button leads out if the
// opening lets it, and the back key always does.
TEST_F(GameFrame, AnOpeningHoldsTheClockAndTakesTheTouchesUntilPlayStarts) {
  using enum GameScene::BackButton;
  const Vec2 board = percent(50, 50);
  app.launch();
  director().replaceScene(makeScene<TipFirst>(Leaves));
  // Longer than the limit of 2 s and the second before the panel together, so a running clock
  // would have ended the level.
  app.advance(5);
  EXPECT_FALSE(scene().isOver()) << "a clock of 2 s";
  app.tap(board);
  app.tap(board);
  // The tap that removes the tip is not passed on to play as well; only the second one is.
  EXPECT_THAT(app.screen<TipFirst>().heard, ElementsAre("tip", "play"));
  EXPECT_TRUE(resultShowsWithin(3.5)) << "its two seconds, and the panel a second later";

  for (const auto whileWaiting : {Leaves, Waits}) {
    const bool leaves = whileWaiting == Leaves;
    SCOPED_TRACE(leaves ? "leaves" : "waits");
    director().replaceScene(makeScene<TipFirst>(whileWaiting));
    app.advance();
    app.tap("btn_fallback.png");
    ASSERT_EQ(app.isOn<LevelSelect>(), leaves);
    if (leaves) continue;
    // The button did not take the tap, so it went to the tip like any other touch. That started
    // play, which is why the back key needs a new scene below.
    EXPECT_THAT(app.screen<TipFirst>().heard, ElementsAre("tip"));
    director().replaceScene(makeScene<TipFirst>(whileWaiting));
    app.advance();
    app.back();
    EXPECT_TRUE(app.isOn<LevelSelect>());
  }
}

// The box around a body's shapes, in pixels of the world.
Rect bodyBox(const b2Body& body, float pixelsPerMetre) {
  // Starts inside out, so that the first shape combined with it sets all four sides. A body
  // without shapes keeps this box, which isWithin() accepts for any picture.
  b2AABB box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
  for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    b2AABB shape;
    // Measures the shape itself at the body's present place, since the box that the fixture keeps
    // for the broad phase is enlarged. Child 0 is the whole of a circle or polygon; a chain would
    // have one child per edge.
    fixture->GetShape()->ComputeAABB(&shape, body.GetTransform(), 0);
    box.Combine(shape);
  }
  const b2Vec2 size = box.upperBound - box.lowerBound;
  return {box.lowerBound.x * pixelsPerMetre, box.lowerBound.y * pixelsPerMetre, size.x * pixelsPerMetre,
          size.y * pixelsPerMetre};
}

bool isWithin(const Rect& inner, const Rect& outer) {
  // Box2D's polygon skin is 0.01 m, which is half a pixel at 50 pixels per metre.
  constexpr float kSkin = 1;  // that the physics keeps around a polygon, and some rounding
  return inner.x >= outer.x - kSkin && inner.y >= outer.y - kSkin && inner.maxX() <= outer.maxX() + kSkin &&
         inner.maxY() <= outer.maxY() + kSkin;
}

// So that nothing is met, eaten or stopped by what cannot be seen. Bullets fly after 6 s, items rise
// after 45.
TEST_F(GameFrame, EveryActorsPictureCoversItsBody) {
  // The scale has to be the one the game builds its world with, or the boxes would not be
  // comparable with the pictures.
  const struct {
    int game;
    float pixelsPerMetre;
    double seconds;
  } kLooks[] = {{4, 40, 46}, {12, 15, 6}, {34, 50, 0}};
  for (const auto& [number, pixelsPerMetre, seconds] : kLooks) {
    const Game& game = gameNumbered(number);
    for (int level = 1; level <= game.count; ++level) {
      open(game, level);
      app.advance(seconds);
      for (const Actor* actor : app.all<Actor>()) {
        if (!actor->body) continue;
        EXPECT_TRUE(isWithin(bodyBox(*actor->body, pixelsPerMetre), actor->boundingBox()))
            << "game " << number << ", level " << level << ": " << actor->image();
      }
    }
  }
}

// Plays an opened level until it is won. As a plain function pointer it takes only lambdas that
// capture nothing, so everything they need comes in as arguments.
struct Winner {
  int game;
  void (*play)(Driver& app, int level);
};

const Winner kCatalogueGames[] = {
    {4, [](Driver& app, int) { playEatAndGrow(app, 600); }},
    {12, [](Driver& app, int level) { MazePlayer(app, 12, level).walk(); }},
    {14,
     [](Driver& app, int) {
       TileSwapPlayer player(app);
       player.start();
       player.solve();
     }},
    {31,
     [](Driver& app, int) {
       // The taps are worked out once, before the loop starts, and so hold for the board as it was
       // opened.
       for (const Vec2 light : fewestLightTaps(app)) app.tap(light);
     }},
    {34,
     [](Driver& app, int) {
       for (const CarSlide& slide : planCarPark(app)) driveCar(app, slide);
     }},
};

class Winning : public GameFrame, public testing::WithParamInterface<Winner> {
 protected:
  // A failed ASSERT ends only this helper, and the calling test goes on with its next line.
  void win(int level) {
    open(game, level);
    GetParam().play(app, level);
    ASSERT_TRUE(resultShowsWithin(1));
    ASSERT_EQ(scene().state(), GameState::Won);
  }

  const Game& game = gameNumbered(GetParam().game);
};

// Level 2 is won first, without level 1, so that the later win of level 1 could lower the stored 2
// if progress were simply overwritten. Every game in the table needs a third level to go on to.
TEST_P(Winning, RaisesProgressNeverLowersItAndOffersTheNextLevel) {
  win(2);
  EXPECT_EQ(app.stored(game.storeKey()), 2);
  EXPECT_TRUE(app.shows("resultbg_success.png") && app.heard("result_success.mp3"));
  expectToReach(3, "btn_start.png");
  win(1);
  EXPECT_EQ(app.stored(game.storeKey()), 2);
  expectToReach(1, "btn_retry.png");
}

TEST_P(Winning, TheLastLevelEndsTheGameAndOnlyThePanelAndTheBackKeyAnswer) {
  for (const bool byKey : {false, true}) {
    win(game.count);
    EXPECT_TRUE(app.shows("resultbg_finish.png"));
    EXPECT_FALSE(app.shows("btn_start.png"));
    // Once the panel is up, the level's own back button no longer answers, unlike in the gap
    // before it.
    app.tap("btn_fallback.png");
    ASSERT_TRUE(app.isOn<GameScene>());
    byKey ? app.back() : app.tap("btn_main.png");
    EXPECT_EQ(app.transition(), Transition::FadeDown);
    EXPECT_EQ(app.screen<LevelSelect>().curentPageNo, game.count / game.levelsPerPage) << byKey;
  }
}

TEST_P(Winning, TheBackButtonLeavesForTheLevelsPage) {
  // The last level of the first page, so the division that gives the page must come out as 1 and
  // not run on to the next.
  open(game, game.levelsPerPage);
  if (game.number == 14) TileSwapPlayer(app).start();
  app.tap("btn_fallback.png");
  EXPECT_EQ(app.screen<LevelSelect>().curentPageNo, 1);
  EXPECT_EQ(app.stored(game.storeKey()), 0);
}

// Names each instance after its game, such as 12, instead of its place in the table, so the
// numbers have to be unique.
INSTANTIATE_TEST_SUITE_P(, Winning, testing::ValuesIn(kCatalogueGames),
                         [](const auto& info) { return std::to_string(info.param.game); });

}  // namespace
}  // namespace sprout
