/*
 * Plays the fish game, in which the hero follows the finger, eats weaker fish, grows at fixed
 * scores and wins at a target. Whole levels are left to an automatic player, while single rules
 * run in small seas that replace the map of level 1. The fixture keeps a pointer to the hero of
 * the sea opened last, so it must be fetched again whenever another level opens. Items and fish
 * depend on the app's seed, which some tests step through to reach the case they need.
 */
#include <algorithm>

#include "action/eat_and_grow/game_sence4.h"
#include "action/left_alone.h"
#include "support/app_test.h"
#include "support/placed_map.h"
#include "support/players/fish_player.h"

namespace sprout {
namespace {

int levelWith(int points) {
  // Each comparison adds 1 when it holds, so the steps are at 10, 40, 90 and 190 points: 45 points
  // give 1 + 1 + 1 = 3.
  return 1 + (points > 9) + (points > 39) + (points > 89) + (points > 189);
}

class EatAndGrow : public AppTest {
 protected:
  struct Fish {
    int kind, column, row;
    int count = 1;  // side by side
  };

  // The hero starts in cell (10, 16).
  void openSea(int target, const std::vector<Fish>& fishes) {
    // The object in the money layer carries the points needed to win.
    PlacedMap map{20, 32, 40, {"heros", "enemys"}, {{"heros", 7, 10, 16}}, {{"money", 0, target}}};
    for (const Fish& fish : fishes) {
      for (int i = 0; i < fish.count; ++i)
        map.tiles.push_back({"enemys", fish.kind, fish.column + i, fish.row});
    }
    app.overrideAsset("game4_gate1.tmx", map.tmx());
    app.open("game4:1");
    hero = app.all<Game4Hero>().at(0);
  }

  // Keeps the finger on something until the condition holds.
  bool chase(const std::function<const Node*()>& quarry, const std::function<bool()>& isDone,
             double seconds) {
    // The press only puts the finger down. The predicate then moves it again and again, because
    // both the quarry and the camera move.
    app.press(kCanvas.centre());
    const bool isCaught = app.advanceUntil(
        [&] {
          // The end is tested first, so the quarry is not asked for once the chase is over. It may
          // also be null in between, and then the finger rests where it is.
          if (isDone()) return true;
          if (const Node* node = quarry()) app.moveTo(app.centreOf(*node));
          return false;
        },
        seconds);
    app.release(kCanvas.centre());
    return isCaught;
  }

  template <class T>
  T* first() {
    return app.all<T>().empty() ? nullptr : app.all<T>().front();
  }
  GameState state() { return app.screen<GameSence4>().state(); }
  float barPercentage() { return first<ProgressTimer>()->percentage(); }

  // The points of all that a hero could grow to eat.
  int foodInTheSea() {
    std::vector<Game4Enemy*> fishes = app.all<Game4Enemy>();
    // Counting from the smallest kind upwards copies how a hero grows. If the fish of kind 1 add
    // up to 10 points, levelWith gives 2 and those of kind 2 count too, while a kind above the
    // level reached adds nothing.
    std::ranges::sort(fishes, {}, &Game4Enemy::kind);
    int food = 0;
    for (const Game4Enemy* fish : fishes) food += fish->kind <= levelWith(food) ? fish->points : 0;
    return food;
  }

  // Opens seas with one larger fish until the first item is of that kind, and fetches it.
  void fetchItem(Game4Eat::Kind kind) {
    // The loop goes on from the current seed and leaves the app at the one that worked. A seed is
    // passed over when the hero was eaten, the item is of another kind or it was not fetched in
    // time.
    for (; app.seed < 40; ++app.seed) {
      openSea(100, {{2, 1, 30}});
      app.advance(44.5);
      // The first item is due at 45 seconds. A failed assertion leaves only this function, which
      // is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
      ASSERT_EQ(first<Game4Eat>(), nullptr);
      app.advance(0.5);
      // The state is tested first, so the item is looked at only in a level that is still being
      // played.
      if (state() != GameState::Playing || first<Game4Eat>()->kind != kind) continue;
      app.takeSounds();
      chase([&] { return first<Game4Eat>(); }, [&] { return !first<Game4Eat>(); }, 15);
      // An item also vanishes by itself after a while, so its absence is not enough: the sound
      // tells that the hero took it.
      if (app.heard("ef_btn.mp3")) return;
    }
    FAIL() << "no such item came";
  }

  Game4Hero* hero = nullptr;
};

TEST_F(EatAndGrow, EveryLevelIsWonByTouches) {
  for (int level = 1; level <= 12; ++level) {
    app.open(numbered("game4:", level, ""));
    app.advance(1);
    playEatAndGrow(app, 400);
    app.advance(1);
    EXPECT_EQ(app.stored("finishGateId_game4"), level);
  }
}

// Larger fish roam the whole sea and chase a hero that they pass, so one that is left alone is found sooner
// or later: only its start is safe.
TEST_F(EatAndGrow, EveryLevelStartsSafelyAndHasFoodToSpare) {
  constexpr double kSafeStartSeconds = 4;
  for (int level = 1; level <= 12; ++level) {
    // The loop counts with the app's own seed, so each opening scatters and steers the fish
    // differently.
    for (app.seed = 1; app.seed <= 5; ++app.seed) {
      app.open(numbered("game4:", level, ""));
      const int target =
          TileMap::load(numbered("game4_gate", level, ".tmx"))->objects("money").at(0).number("type");
      // The target may use up at most 70 percent of the food, which leaves a child room to miss
      // some fish.
      EXPECT_LE(target, 0.7 * foodInTheSea()) << "level " << level;
      EXPECT_TRUE(isStillPlayedWhenLeftAlone(app, kSafeStartSeconds))
          << "level " << level << ", seed " << app.seed;
    }
  }
}

TEST_F(EatAndGrow, PlaysTheSameInAWindowOfTwiceTheSize) {
  std::vector<Vec2> ends;
  for (const Size window : {Size(480, 800), Size(960, 1600)}) {
    app.windowSize = window;
    // A fresh launch is needed for the new window size to apply. Both runs then get the same
    // touches in canvas units and must end at the same place.
    app.launch("game4:2");
    hero = first<Game4Hero>();
    playEatAndGrow(app, 200);
    ASSERT_EQ(state(), GameState::Won);
    ends.push_back(hero->position());
    app.advance(1);
    app.tap("btn_start.png");
    EXPECT_EQ(app.screen<GameSence4>().id, 3);
  }
  EXPECT_THAT(ends[1], IsWithin(1, ends[0]));
}

TEST_F(EatAndGrow, TheHeroSwimsPastAStillFingerUntilItLiftsAndStaysBelowTheTopBar) {
  openSea(1, {});
  const Vec2 start = hero->position();
  EXPECT_THAT(start, IsAt({422.5, 656.95}));
  // The hero is shown at the centre, (240, 400), so this finger is only 20 to its left. It still
  // swims 100 in the second, past the finger, and the second after the release adds nothing.
  app.press({220, 400});
  app.advance(1);
  app.release({220, 400});
  app.advance(1);
  EXPECT_THAT(hero->position(), IsWithin(0.1, start + Vec2(-100, 0)));
  EXPECT_THAT(app.centreOf(*hero), IsAt(kCanvas.centre()));
  EXPECT_TRUE(hero->isFlippedX());

  app.press({240, 500});
  // At 100 a second the hero would get from about 657 to 1457, so it is the upper limit that stops
  // it. The sea is 32 * 40 = 1280 high, and the limit of 1120 keeps 160 of that free.
  app.advance(8);
  EXPECT_NEAR(hero->position().y, 1120 - 12.8, 1);
  EXPECT_THAT(app.centreOf(app.sprite("btn_fallback.png")), IsAt(percent(90, 75)));
}

TEST_F(EatAndGrow, GrowsPastEachThresholdAndWinsAtTheTarget) {
  openSea(200,
          {{1, 0, 15, 20}, {1, 0, 17, 20}, {2, 0, 25, 20}, {3, 0, 3, 12}, {4, 0, 29, 12}, {5, 8, 31, 2}});
  constexpr float kScales[] = {0.3, 0.45, 0.6, 0.8, 1};
  while (state() == GameState::Playing) {
    const int level = levelWith(hero->points);
    ASSERT_EQ(hero->level, level) << hero->points << " points";
    ASSERT_EQ(hero->scale(), kScales[level - 1]);
    // Growing has to change the body's shape along with the picture, or the hero would eat and be
    // eaten at its old size.
    ASSERT_NEAR(hero->body->GetFixtureList()->GetShape()->m_radius, 1.0684 * kScales[level - 1], 0.001);
    ASSERT_TRUE(app.shows(numbered("game4_game_top_", level)));
    // The target is 200, so the bar's percentage is half of the points.
    ASSERT_FLOAT_EQ(barPercentage(), hero->points / 2.0f);
    // This ends the loop with a failure if the player gets stuck and the level is neither won nor
    // lost.
    ASSERT_LT(director().time(), fromSeconds(600));
    playEatAndGrow(app, 0.1);
  }
  EXPECT_EQ(state(), GameState::Won);
  EXPECT_EQ(hero->level, 5);
  EXPECT_TRUE(app.heard("ef_enough.mp3") && app.shows("game4_enough.png"));
  const auto sounds = app.takeSounds();
  // Going from level 1 to level 5 takes four steps up.
  EXPECT_EQ(std::ranges::count(sounds, "ef_update.mp3"), 4);
}

TEST_F(EatAndGrow, ALargerFishEatsTheHero) {
  openSea(1, {{2, 12, 16}, {7, 5, 5}});
  ASSERT_THAT(app.all<Game4Enemy>(), SizeIs(1));  // there is no kind 7
  ASSERT_TRUE(chase([&] { return first<Game4Enemy>(); }, [&] { return state() == GameState::Lost; }, 10));
  EXPECT_FALSE(hero->isVisible());
  EXPECT_TRUE(app.heard("ef_eat_hero.mp3") && app.shows("game4_hero_die.png"));
  app.advance(1);
  EXPECT_TRUE(app.shows("resultbg_fail.png") && app.heard("result_fail.mp3"));
  EXPECT_FALSE(app.shows("btn_start.png"));
}

// The last fish that it needed is counted after the step in which a larger one ate the hero.
TEST_F(EatAndGrow, AHeroEatenInTheStepThatItReachesTheTargetLoses) {
  openSea(1, {{2, 2, 2}, {1, 5, 5}});
  // Both fish are moved onto the hero, so the world reports the larger and the smaller one in the
  // same step.
  for (Game4Enemy* fish : app.all<Game4Enemy>()) fish->body->SetTransform(hero->body->GetPosition(), 0);
  app.advance();
  EXPECT_TRUE(app.heard("ef_eat_hero.mp3") && app.heard("ef_enough.mp3"));
  EXPECT_EQ(state(), GameState::Lost);
  app.advance(1);
  EXPECT_TRUE(app.shows("resultbg_fail.png"));
  EXPECT_EQ(app.stored("finishGateId_game4"), 0);
}

TEST_F(EatAndGrow, KnowsNoTimeLimitAndSendsAnItemEveryFortyFiveSeconds) {
  openSea(1, {});
  double seconds = 0;
  for (const auto& [at, items] : {std::pair{44.9, 0}, {45.1, 1}, {89.9, 0}, {90.1, 1}}) {
    // The exchange returns the previous time and stores the new one, so the steps are 44.9, 0.2,
    // 44.8 and 0.2 seconds. By 89.9 the first item has gone without being touched.
    app.advance(at - std::exchange(seconds, at));
    EXPECT_THAT(app.all<Game4Eat>(), SizeIs(items)) << at << " s";
  }
  app.advance(700);
  EXPECT_EQ(state(), GameState::Playing);
  EXPECT_FALSE(app.screen<GameSence4>().isOver());
}

TEST_F(EatAndGrow, NearTheHeroTheWeakerFleeAndTheStrongerChase) {
  openSea(1, {});
  struct Case {
    int kind;
    float offset;
    Heading expected;
  };
  using enum Heading;
  // The hero is at level 1, so kind 1 flees and kind 2 chases. The range includes 150: at 151 to
  // the right, kind 1 no longer flees and swims left.
  for (const Case& c :
       {Case{1, -150, Left}, {1, 150, Right}, {2, -150, Right}, {2, 150, Left}, {1, 151, Left}}) {
    Game4Enemy fish(c.kind);
    fish.setPosition(hero->position() + Vec2(c.offset, 0));
    // A fish changes its heading only now and then, so it gets enough ticks to reach a turn. It is
    // outside the scene and moves only through these calls.
    for (int tick = 0; tick < 160; ++tick) fish.swim(*hero);
    EXPECT_EQ(fish.facing, c.expected) << "kind " << c.kind << " at " << c.offset;
  }
}

TEST_F(EatAndGrow, AFishThatLeavesComesBackAtTheOtherSide) {
  openSea(100, {{1, 0, 0, 20}});
  for (const Game4Enemy* fish : {app.all<Game4Enemy>().front(), app.all<Game4Enemy>().back()}) {
    Vec2 before = fish->position();
    const auto hasJumped = [&] {
      // The exchange compares the place at the last call with the present one. Swimming covers
      // less than 5 in a step, so a larger distance means that the fish was put elsewhere.
      return distance(std::exchange(before, fish->position()), fish->position()) > 5;
    };
    ASSERT_TRUE(app.advanceUntil(hasJumped, 40));
    // The sea is 20 * 40 = 800 wide, and a fish comes back 40 outside the edge that it then swims
    // away from.
    EXPECT_EQ(fish->position().x, fish->facing == Heading::Right ? -40 : 840);
    EXPECT_TRUE(fish->position().y >= 128 && fish->position().y <= 1024);
  }
}

TEST_F(EatAndGrow, TheClockFreezesTheFishForTenSecondsAndUntilTheirNextTurn) {
  ASSERT_NO_FATAL_FAILURE(fetchItem(Game4Eat::Kind::Time));
  const Game4Enemy& fish = *first<Game4Enemy>();
  const Vec2 place = fish.position();
  app.advance(10);
  EXPECT_EQ(fish.position(), place);
  // Once thawed, a fish stays put until it next picks a heading, hence the extra wait.
  EXPECT_TRUE(app.advanceUntil([&] { return fish.position() != place; }, 4.1));
}

TEST_F(EatAndGrow, TheShieldProtectsForTenSeconds) {
  ASSERT_NO_FATAL_FAILURE(fetchItem(Game4Eat::Kind::Invincibility));
  const Game4Enemy& fish = *first<Game4Enemy>();
  // Read right after the item was taken, so that the last line can demand the end of the shield to
  // the very frame.
  const Duration end = director().time() + fromSeconds(10);
  // The only fish is larger than the hero, so coming this close without losing shows that the
  // shield works.
  ASSERT_TRUE(
      chase([&] { return &fish; }, [&] { return distance(fish.position(), hero->position()) < 10; }, 9.9));
  EXPECT_EQ(state(), GameState::Playing);
  ASSERT_TRUE(app.advanceUntil([&] { return !hero->invincible; }, 10));
  EXPECT_EQ(director().time(), end);
}

TEST_F(EatAndGrow, AMapWithoutAHeroLeadsBackToTheLevelSelect) {
  app.overrideAsset("game4_gate1.tmx", PlacedMap{20, 32, 40, {"heros", "enemys"}}.tmx());
  app.open("game4:1");
  app.advance(1);
  EXPECT_TRUE(app.shows("game4_gatebg.png"));
  EXPECT_THAT(app.takeProblems(), ElementsAre(HasSubstr("game4_gate1.tmx")));
}

}  // namespace
}  // namespace sprout
