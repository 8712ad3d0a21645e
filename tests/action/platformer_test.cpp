/*
 * Plays the platformer by touch, first through its ten real levels and then on small maps drawn as
 * rows of characters. A test calls start, which puts the sketch in place of the first level's map,
 * opens it, makes a new climber and clears the sounds. It then acts through the climber's scripts
 * or through single touches, and measures how far things travel, what is shown and what was heard.
 * Nearly every check depends on time already spent, including the moment that start waits, so
 * added waiting can shift later results.
 */
#include <set>

#include "action/left_alone.h"
#include "action/platformer/game_sence1.h"
#include "action/sketched_map.h"
#include "support/app_test.h"
#include "support/players/climber.h"

namespace sprout {
namespace {

constexpr float kWalkingSpeed = 84;  // pixels a second
constexpr float kSeamDrag = 3;       // what the seams between blocks may take of it
const std::string kFloor = "################";

// A tile is 30 pixels, and the numbers 5 to 10 in "enemys" make the kinds 1 to 6. The '?' is a
// number outside that range, which yields kind 1 as well.
const SketchedMap kSketch{30,
                          {{'b', {"walls", 2}},
                           {'#', {"blackwalls", 13}},
                           {'E', {"exits", 12}},
                           {'H', {"heros", 11}},
                           {'1', {"enemys", 5}},
                           {'2', {"enemys", 6}},
                           {'3', {"enemys", 7}},
                           {'4', {"enemys", 8}},
                           {'5', {"enemys", 9}},
                           {'6', {"enemys", 10}},
                           {'?', {"enemys", 11}}}};

// Tells the scene of every contact that begins twice, as one step of the world now and then does.
class EchoingContacts : public b2ContactListener {
 public:
  // The scene's own listener is looked up before this object takes its place, or the calls would
  // be passed on to itself. The world must outlive this object.
  explicit EchoingContacts(b2World& world)
      : world(world), scene(*world.GetContactManager().m_contactListener) {
    world.SetContactListener(this);
  }
  // Puts the scene's listener back, so that the world does not call an object that is gone.
  ~EchoingContacts() override { world.SetContactListener(&scene); }

  void BeginContact(b2Contact* contact) override {
    scene.BeginContact(contact);
    scene.BeginContact(contact);
  }
  void EndContact(b2Contact* contact) override { scene.EndContact(contact); }
  void PreSolve(b2Contact* contact, const b2Manifold* manifold) override {
    scene.PreSolve(contact, manifold);
  }
  void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override {
    scene.PostSolve(contact, impulse);
  }

 private:
  b2World& world;
  b2ContactListener& scene;
};

class Platformer : public AppTest {
 protected:
  // Opens a map of these rows, and lets everyone land.
  void start(const std::vector<std::string>& rows, const std::string& objects = "") {
    app.overrideAsset("game1_gate1.tmx", kSketch.tmx(rows, objects));
    app.open("game1:1");
    // A test may start several maps, and each has a new hero, so the climber is made afresh.
    climber.emplace(app);
    play("w3");
    // Sounds from the opening and the landing are dropped here, so that counts begin at zero.
    app.takeSounds();
  }
  void play(const std::string& script) { climber->play(script); }
  const Game1Hero& hero() { return climber->hero(); }
  Game1Enemy& enemy() { return *app.all<Game1Enemy>().at(0); }
  size_t bricks() { return app.sprites("game1_wall_2.png").size(); }
  // Taking the sounds empties the list, so each call counts only what came since the last one. Two
  // different sounds cannot be counted one after the other for the same stretch.
  long timesHeard(const std::string& sound) { return std::ranges::count(app.takeSounds(), sound); }

  // How far the node goes to the right in that time.
  float travel(const Node& node, double seconds) {
    // The time passes inside this call. A way to the left comes out negative, so a walker at speed
    // 30 gives -30 after one second.
    const float from = node.position().x;
    app.advance(seconds);
    return node.position().x - from;
  }

  std::optional<Climber> climber;
};

TEST_F(Platformer, EveryLevelStartsSafelyAndIsWonByTouches) {
  // Kinds and platforms are gathered over all ten levels, because the final counts hold for the
  // game as a whole and not for one level.
  std::set<int> kinds;
  std::set<std::string> platforms;
  for (int level = 1; level <= 10; ++level) {
    SCOPED_TRACE(level);
    app.open(numbered("game1:", level, ""));
    for (const Game1Enemy* each : app.all<Game1Enemy>()) kinds.insert(each->kind.number);
    for (const Game1MoveRoad* each : app.all<Game1MoveRoad>()) platforms.insert(each->image());
    // Three backgrounds take turns: levels 1, 4, 7 and 10 show the first, and levels 3, 6 and 9
    // the third.
    EXPECT_TRUE(app.shows(numbered("game1_gamebg_", level % 3 == 0 ? 3 : level % 3)));
    EXPECT_TRUE(isStillPlayedWhenLeftAlone(app));

    // The level is opened again because the check before has let time pass in it, while the
    // climber's way is played from a fresh start.
    app.open(numbered("game1:", level, ""));
    Climber(app).play(Climber::wayUp(level));
    app.advance(1);
    EXPECT_TRUE(app.shows(level == 10 ? "resultbg_finish.png" : "resultbg_success.png"));
    EXPECT_EQ(app.stored("finishGateId_game1"), level);
  }
  EXPECT_THAT(kinds, SizeIs(6));
  EXPECT_THAT(platforms, SizeIs(3));
}

TEST_F(Platformer, TheHeroWalksUntilItsButtonIsReleasedOnTheButton) {
  start({"........H", kFloor});
  app.press(Climber::kLeft);
  app.advance();
  EXPECT_NEAR(travel(hero(), 1), -kWalkingSpeed, kSeamDrag);
  EXPECT_THAT(hero().image(), HasSubstr("hero_left_"));

  // The finger lifts in the middle of the screen, away from the button, so the hero walks on.
  app.release(percent(50, 50));
  EXPECT_NEAR(travel(hero(), 1), -kWalkingSpeed, kSeamDrag);
  app.tap(Climber::kLeft);
  app.advance();
  EXPECT_EQ(travel(hero(), 1), 0);
}

TEST_F(Platformer, ASecondFingerTurnsOrJumpsWhileTheFirstIsDown) {
  start({"..H", kFloor});
  app.press(Climber::kLeft, 0);
  app.press(Climber::kRight, 1);
  // The right button has taken over by now, so lifting the first finger from the left one must not
  // stop the hero.
  app.release(Climber::kLeft, 0);
  app.tap(Climber::kJump);
  app.advance();
  EXPECT_NEAR(travel(hero(), 0.5), kWalkingSpeed / 2, 1);
  EXPECT_EQ(hero().image(), "game1_hero_jump_right.png");

  app.release(Climber::kRight, 1);
  EXPECT_NEAR(travel(hero(), 0.5), kWalkingSpeed / 2, 1) << "in the air it keeps its speed";
  play("w w1");
  EXPECT_EQ(travel(hero(), 0.5), 0);
}

TEST_F(Platformer, AJumpRisesOverFiveTilesAndAllowsNoSecondBeforeLanding) {
  start({"..H", kFloor});
  const float ground = hero().position().y;
  float peak = 0;
  for (int tick = 0; tick < 80; ++tick) {
    // A tap in every tick offers the hero many chances for a second jump in the air, and the
    // single sound shows that none was taken.
    app.tap(Climber::kJump);
    app.advance();
    peak = std::max(peak, hero().position().y - ground);
  }
  // The peak of 5.4 tiles is 162 pixels above the ground.
  EXPECT_NEAR(peak / 30, 5.4, 0.05);
  EXPECT_EQ(timesHeard("ef_jump.mp3"), 1);
  play("w ^");
  // The count above emptied the list, so this one sound belongs to the jump after landing.
  EXPECT_EQ(timesHeard("ef_jump.mp3"), 1);
}

TEST_F(Platformer, AJumpCutShortStillLasts46Ticks) {
  // The ceiling leaves one empty row above the hero and ends the rise early, but the next jump
  // still has to wait for the full number of ticks.
  start({kFloor, "", "..H", kFloor});
  play("^");
  app.advance(45 * Driver::kFrame);
  EXPECT_FALSE(hero().canJump);
  app.advance();
  EXPECT_TRUE(hero().canJump);
}

TEST_F(Platformer, AHeroThatWalksOffALedgeCanJumpAsItFalls) {
  start({"H", "##", "", "", "", "", kFloor});
  play(">10");
  // Makes sure that the hero is falling, since a jump from firm ground would prove nothing.
  ASSERT_LT(hero().velocity().y, -1);
  play("^ w1");
  EXPECT_TRUE(hero().isUpNow());
}

TEST_F(Platformer, OnlyABreakableBlockStruckFromBelowBreaks) {
  start({"###", "", "", ".H...b", "bbbbbbbb", kFloor});
  play("^ w >20");  // against the solid ceiling, down onto bricks and into the side of one
  // Nine bricks are the eight underfoot and the one at the side, and the 19 solid blocks are 3 in
  // the ceiling and 16 in the floor.
  EXPECT_EQ(bricks(), 9);
  EXPECT_EQ(app.sprites("game1_blackwall.png").size(), 19);

  start({".b", "", "", ".H", kFloor});
  play("^ w3");
  EXPECT_EQ(bricks(), 0);
  EXPECT_TRUE(app.shows("game1_o2.png"));
  EXPECT_EQ(timesHeard("ef_walldie.mp3"), 1);
}

TEST_F(Platformer, EachBlockBreaksOnceWhereverTheHeroHitsIt) {
  for (int tenths = 1; tenths <= 12; ++tenths) {
    start({"bbbbbbbb", "bbbbbbbb", "", ".H", kFloor});
    // The first walk shifts the place of the hits by about 8 pixels from one round to the next, up
    // to about 100, which is more than three tiles. Seams between blocks are thus struck as well
    // as their middles.
    play(fmt::format(">{} w1 ^ w ^ w ^ > ^ < ^ w", tenths));
    EXPECT_LT(bricks(), 14);
    // The sketch has 16 bricks, so if 12 are left the sound must have come exactly 4 times.
    EXPECT_EQ(timesHeard("ef_walldie.mp3"), 16 - bricks());
  }
}

TEST_F(Platformer, ABlockStruckTwiceInOneStepBreaksOnce) {
  start({".bb", "", "", ".H", kFloor});
  // The echo can only be set up once the level is open, as it wraps the listener of the running
  // scene. It goes at the end of the test, before the fixture and its world.
  EchoingContacts echo(*hero().body->GetWorld());
  play("^ w3");
  EXPECT_EQ(bricks(), 1);
  EXPECT_EQ(timesHeard("ef_walldie.mp3"), 1);
}

TEST_F(Platformer, EachKindOfEnemyHasItsSpeedAndAllButTheCactusCanBeShot) {
  const struct {
    char tile;
    int kind;
    float speed;
  } cases[] = {{'1', 1, 30}, {'?', 1, 30}, {'2', 2, 60}, {'3', 3, 90},
               {'4', 4, 45}, {'5', 5, 0},  {'6', 6, 0}};
  for (const auto& [tile, kind, speed] : cases) {
    SCOPED_TRACE(tile);
    start({std::string("H.........") + tile, kFloor});
    EXPECT_THAT(enemy().image(), HasSubstr(numbered("game1_enemy", kind, "_left_")));
    EXPECT_NEAR(travel(enemy(), 1), -speed, kSeamDrag);

    app.press(Climber::kRight);
    // Walking up to a set distance makes the shot alike for enemies that come closer and for those
    // that stand.
    app.advanceUntil([&] { return enemy().position().x - hero().position().x < 130; }, 5);
    app.release(Climber::kRight);
    play("* w7");
    EXPECT_EQ(app.all<Game1Enemy>().size(), kind == 5 ? 1 : 0);
    // The bullet is used up in each case, even by the cactus that survives it.
    EXPECT_EQ(timesHeard("ef_buttledie.mp3"), 1);
    EXPECT_EQ(app.screen<GameSence1>().state(), GameState::Playing);
  }
}

TEST_F(Platformer, TheHeroHasOneBulletAtATime) {
  start({"........H", kFloor});
  play("<1 * w3 *");
  // The second press of the fire button falls while the first bullet still flies, so it makes no
  // sound.
  EXPECT_EQ(timesHeard("ef_fire.mp3"), 1);
  EXPECT_LT(app.sprite("game1_hero_buttle_1.png").position().x, hero().position().x - 60);
  play("w5 *");
  EXPECT_EQ(timesHeard("ef_fire.mp3"), 1);

  play("<40 * w1 *");  // at the world's edge it starts outside, and is gone at once
  EXPECT_EQ(timesHeard("ef_fire.mp3"), 2);
}

TEST_F(Platformer, WalkersTurnAtTheBorderAndTheFlagButNotAtBlocks) {
  // The mice walk on a floor above the hero, so that they cannot touch it and end the level.
  start({"..3...E..#.3", kFloor, "", "H", kFloor});
  const std::vector<Game1Enemy*> mice = app.all<Game1Enemy>();
  app.advance(0.6);
  EXPECT_GT(travel(*mice[0], 0.5), 40);
  EXPECT_THAT(mice[0]->image(), HasSubstr("_right_"));
  // By now the first mouse has come from the left border to the flag in column 6 and turned again.
  app.advance(1.2);
  EXPECT_LT(travel(*mice[0], 0.5), -40);
  // The second mouse keeps pushing against the block in column 9 and stays where it is, instead of
  // turning.
  EXPECT_NEAR(travel(*mice[1], 0.5), 0, 1);
}

TEST_F(Platformer, TheFrogLeapsEveryThreeSeconds) {
  start({"H.............4", kFloor});
  const float ground = enemy().position().y;
  // The 0.3 seconds spent in start count too, so this looks at 2.9 seconds, just before the leap,
  // and the next check at 3.8.
  app.advance(2.6);
  EXPECT_NEAR(enemy().position().y, ground, 1);
  app.advance(0.9);
  EXPECT_NEAR(enemy().position().y, ground + 93, 3);
}

TEST_F(Platformer, EnemiesAreAwakeOnlyWithinAScreenOfTheHero) {
  std::vector<std::string> rows = {"..........1", kFloor};
  // With 30 rows the enemy stands 28 tiles or 840 pixels above the hero, just over a screen of
  // 800. A jump of up to 162 brings it within reach, and landing takes it out again.
  rows.resize(28);
  rows.insert(rows.end(), {"H", kFloor});
  start(rows);
  EXPECT_EQ(travel(enemy(), 1), 0);
  play("^ w5");
  EXPECT_NEAR(travel(enemy(), 1), -30, 1);
  play("w w1");
  EXPECT_EQ(travel(enemy(), 1), 0);
  EXPECT_FALSE(enemy().hasActions());
}

TEST_F(Platformer, APeaFliesAtTheHeroThroughBlocksAndLosesTheLevel) {
  start({"6..#....H", kFloor});
  // Together with the wait in start this is 5.9 seconds, and the pea leaves at about 6.
  app.advance(5.6);
  EXPECT_FALSE(app.shows("game1_enemy_buttle.png"));
  app.advance(0.3);
  EXPECT_NEAR(travel(app.sprite("game1_enemy_buttle.png"), 1), 135, 1);
  EXPECT_THAT(enemy().image(), HasSubstr("_right_"));
  app.advance(0.5);
  EXPECT_FALSE(app.shows("game1_enemy_buttle.png") || hero().isVisible());
  // Once the level is lost, jumping, firing and walking must do nothing. The list holds the sounds
  // since start, so a jump or a shot would show up in it.
  play("^ * <1 w10");
  EXPECT_THAT(app.takeSounds(), ElementsAre("ef_die.mp3", "result_fail.mp3"));
}

TEST_F(Platformer, APeaCanBeShotDownAndOneThatMissesGoesFarAway) {
  start({"H.........6", kFloor});
  play("w66 * w7");
  EXPECT_FALSE(app.shows("game1_enemy_buttle.png"));
  EXPECT_EQ(app.screen<GameSence1>().state(), GameState::Playing);

  start({"..........6", "", "H", kFloor});
  play("w110");
  // The pea starts near 315 and flies left at 135 a second, so after more than five seconds it is
  // about 400 beyond the left edge.
  EXPECT_LT(app.sprite("game1_enemy_buttle.png").position().x, -350);
  play("w6");
  EXPECT_FALSE(app.shows("game1_enemy_buttle.png"));
}

TEST_F(Platformer, TouchingAnEnemyLosesOnce) {
  start({"H..3.3", kFloor});
  // Both mice reach the hero within these two seconds, and the second must not count as another
  // loss.
  play("w20");
  EXPECT_TRUE(app.shows("resultbg_fail.png"));
  EXPECT_EQ(timesHeard("ef_die.mp3"), 1);
}

TEST_F(Platformer, APlatformGoesToAndFroAndAnUnknownOneIsNotMade) {
  start({"H", kFloor}, R"(<object name="move_road_2" type="80" x="100" y="-240"/>
                          <object name="move_road_4" type="80" x="100" y="-340"/>)");
  ASSERT_THAT(app.all<Game1MoveRoad>(), SizeIs(1));
  const Sprite& platform = app.sprite("game1_move_road_2.png");
  app.advance(1.7);
  // Heights in the map file run down from its top, so y -240 on a map 60 high is 300 from the
  // bottom, and the platform's middle lies at 315.
  EXPECT_THAT(platform.position(), IsWithin(1, Vec2(85, 315)));
  app.advance(2);
  EXPECT_THAT(platform.position(), IsWithin(1, Vec2(145, 315)));
}

TEST_F(Platformer, TheCameraFollowsUpwardsWhileTheBackgroundStays) {
  std::vector<std::string> rows = {"H", kFloor};
  // The empty rows below make the map 1200 high, so the hero at the top is far above the first
  // screen.
  rows.resize(40);
  start(rows);
  play("^ >8");
  EXPECT_THAT(app.centreOf(hero()), IsAt({hero().position().x, 400}));
  EXPECT_THAT(app.centreOf(app.sprite("game1_gamebg_1.png")), IsAt(kCanvas.centre()));
}

TEST_F(Platformer, AMapWithoutAHeroLeadsBackToTheLevels) {
  app.overrideAsset("game1_gate1.tmx", kSketch.tmx({kFloor}));
  app.open("game1:1");
  app.advance(2);
  EXPECT_TRUE(app.shows("game1_gatebg.png"));
  EXPECT_THAT(app.takeProblems(), ElementsAre(HasSubstr("game1_gate1.tmx")));
}

}  // namespace
}  // namespace sprout
