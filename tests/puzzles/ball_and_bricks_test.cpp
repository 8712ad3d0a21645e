/*
 * Tests the brick game on two levels. The first tests drive a Field by itself: blocks are laid,
 * numbered balls hit them, and the caller acts on the answer with soften(), remove() or explode(),
 * since a hit alone does not empty the cell. The BallAndBricks tests then run the real scene, on
 * small maps put in place of a level's own or on the game's levels, and read the outcome from
 * sprites, labels, sounds and stored progress. Where a test needs a certain item to drop, it tries
 * one app.seed after another, set before the level opens.
 */
#include "frame/actor.h"
#include "frame/game_scene.h"
#include "puzzles/ball_and_bricks/ball_and_bricks_rules.h"
#include "support/app_test.h"
#include "support/players/paddler.h"

namespace sprout {
namespace {

using ball_and_bricks::BallKind;
using ball_and_bricks::BlockKind;
using ball_and_bricks::Field;
using ball_and_bricks::Hit;
using ball_and_bricks::ItemKind;
using ball_and_bricks::kRows;
using ball_and_bricks::Speed;

constexpr auto kPlainBlock = BlockKind{1};

TEST(BallAndBricksRules, AHitDependsOnTheBallAndTheBlockAndABrokenBlockStopsOnlyANormalBall) {
  const struct {
    BlockKind block;
    BallKind ball;
    Hit first, second;  // of two balls of that kind in one step
  } kCases[] = {
      {kPlainBlock, BallKind::Normal, Hit::Break, Hit::Nothing},
      {BlockKind::LastPlain, BallKind::Normal, Hit::Break, Hit::Nothing},
      {BlockKind::Wood, BallKind::Normal, Hit::Soften, Hit::Soften},
      {BlockKind::Wall, BallKind::Normal, Hit::Bounce, Hit::Bounce},
      {BlockKind::Boom, BallKind::Normal, Hit::Explode, Hit::Explode},
      {kPlainBlock, BallKind::Boom, Hit::Explode, Hit::Explode},
      {BlockKind::Wall, BallKind::Boom, Hit::Explode, Hit::Explode},
      {BlockKind::Wood, BallKind::Boom, Hit::Explode, Hit::Explode},
  };
  for (const auto& [block, ball, first, second] : kCases) {
    Field field;
    field.lay(7, block);
    const int one = field.addBall(), other = field.addBall();
    if (ball == BallKind::Boom) field.armBalls();
    EXPECT_EQ(field.hit(one, 7), first) << static_cast<int>(block) << " by " << static_cast<int>(ball);
    // Nothing happens between the two hits, so the second meets a plain block already broken but
    // not removed: it answers Nothing to a normal ball, and still Explode to a boom ball.
    EXPECT_EQ(field.hit(other, 7), second) << static_cast<int>(block) << " by " << static_cast<int>(ball);
  }
}

TEST(BallAndBricksRules, TheBoomItemArmsTheBallsInPlayAndNoLaterOne) {
  Field field;
  field.lay(7, kPlainBlock);
  const int lost = field.addBall(), armed = field.addBall();
  field.armBalls();
  field.loseBall(lost);
  // One ball is left in play here, so a number taken from the count of balls would be the armed
  // one's. The new ball may get the lost one's number, but must not inherit its boom.
  const int split = field.addBall();
  EXPECT_NE(split, armed) << "a new ball takes no number still in play";
  EXPECT_EQ(field.ballKind(armed), BallKind::Boom);
  EXPECT_EQ(field.ballKind(split), BallKind::Normal);
  EXPECT_EQ(field.hit(split, 7), Hit::Break);
  EXPECT_EQ(field.hit(armed, 7), Hit::Explode) << "a boom ball still goes off on a broken block";
}

// The scene knows the falling items by these numbers alone, and they are caught in any order.
TEST(BallAndBricksRules, AFallingItemKeepsItsKindUnderANumberThatNoOtherItemInPlayHas) {
  Field field;
  const int split = field.dropItem(ItemKind::Split), dead = field.dropItem(ItemKind::Dead);
  field.loseItem(split);
  const int life = field.dropItem(ItemKind::Life);
  EXPECT_NE(life, dead);
  EXPECT_EQ(field.itemKind(dead), ItemKind::Dead);
  EXPECT_EQ(field.itemKind(life), ItemKind::Life);
}

// Cells run down each column: 1 is the top of the first, 40 its foot, 41 the top of the second.
TEST(BallAndBricksRules, AnExplosionTakesTheBlocksAroundItsCellButNotAcrossTheEndOfAColumn) {
  Field full;
  for (int cell = 1; cell <= 15 * kRows; ++cell) full.lay(cell, kPlainBlock);
  // The neighbouring columns lie 40 cells away, the cells above and below 1 away. Cell 81 is the
  // top of the third column, so 80, the foot of the second, is left out. The order counts as well:
  // the cell itself, then -40, +40, -1 and +1.
  const struct {
    int cell;
    std::vector<int> taken;
  } kCases[] = {
      {100, {100, 60, 140, 99, 101}}, {81, {81, 41, 121, 82}}, {80, {80, 40, 120, 79}}, {1, {1, 41, 2}},
      {600, {600, 560, 599}},         {561, {561, 521, 562}},
  };
  for (const auto& [cell, taken] : kCases) {
    Field field = full;
    EXPECT_EQ(field.explode(cell), taken) << cell;
    EXPECT_THAT(field.explode(cell), IsEmpty()) << cell;
  }

  Field field;  // a wall goes too, a broken block and an empty cell are passed over
  for (const auto& [cell, kind] :
       {std::pair{100, BlockKind::Boom}, {60, BlockKind::Wall}, {140, kPlainBlock}, {99, BlockKind::Boom}}) {
    field.lay(cell, kind);
  }
  ASSERT_EQ(field.hit(field.addBall(), 140), Hit::Break);
  EXPECT_EQ(field.explode(100), std::vector({100, 60, 99}));
  EXPECT_FALSE(field.isCleared()) << "the broken block is not yet removed";
  field.remove(140);
  EXPECT_TRUE(field.isCleared());
}

TEST(BallAndBricksRules, TheFieldIsClearedWhenEveryBlockButTheWallsHasBeenRemoved) {
  Field field;
  EXPECT_TRUE(field.isCleared()) << "a map with no block to count";
  field.lay(1, BlockKind::Wall);
  EXPECT_TRUE(field.isCleared());
  field.lay(2, BlockKind::Wood);
  field.lay(3, kPlainBlock);
  const int ball = field.addBall();

  ASSERT_EQ(field.hit(ball, 2), Hit::Soften);
  // A hit on wood only reports Soften. The block stays wood until soften() gives it the plain kind
  // it turns into, after which one more hit breaks it.
  field.soften(2, BlockKind{3});
  EXPECT_EQ(field.at(2), BlockKind{3});
  EXPECT_EQ(field.hit(ball, 2), Hit::Break);
  field.remove(2);
  EXPECT_FALSE(field.isCleared());
  EXPECT_EQ(field.hit(ball, 3), Hit::Break);
  EXPECT_FALSE(field.isCleared()) << "until it is removed";
  field.remove(3);
  EXPECT_TRUE(field.isCleared());
  EXPECT_EQ(field.hit(ball, 1), Hit::Bounce) << "the wall stays";
}

// The field's steps count from 1, and the first hit is measured from step 0.
TEST(BallAndBricksRules, AHitEarnsLessTheLongerSinceTheLastAndAnExplosionEarnsItForEachBlockItTakes) {
  // The cases stand on both sides of each limit: up to 5 steps earn 50, up to 15 earn 40, up to 30
  // earn 30, up to 60 earn 20, and a longer wait 10.
  const struct {
    int steps;  // since the hit before
    int money;
  } kCases[] = {{1, 50},  {5, 50},  {6, 40},  {15, 40}, {16, 30},
                {30, 30}, {31, 20}, {60, 20}, {61, 10}, {100, 10}};
  for (const auto& [steps, money] : kCases) {
    Field field;
    field.lay(1, kPlainBlock);
    field.lay(2, kPlainBlock);
    const int ball = field.addBall();
    ASSERT_EQ(field.hit(ball, 1), Hit::Break);
    for (int step = 0; step < steps; ++step) field.nextStep();
    ASSERT_EQ(field.hit(ball, 2), Hit::Break);
    EXPECT_EQ(field.hitMoney(), money) << steps;
    EXPECT_EQ(field.money(), 50 + money) << steps;
  }

  Field field;  // the hits that break nothing earn nothing, and the count goes on from the last that did
  for (const auto& [cell, kind] : {std::pair{1, kPlainBlock},
                                   {2, BlockKind::Wood},
                                   {3, BlockKind::Wall},
                                   {100, kPlainBlock},
                                   {60, BlockKind::Wall},
                                   {140, BlockKind::Wood},
                                   {99, BlockKind::Boom},
                                   {101, kPlainBlock}}) {
    field.lay(cell, kind);
  }
  const int ball = field.addBall();
  ASSERT_EQ(field.hit(ball, 1), Hit::Break);
  for (int step = 0; step < 10; ++step) field.nextStep();
  ASSERT_EQ(field.hit(ball, 2), Hit::Soften);
  ASSERT_EQ(field.hit(ball, 3), Hit::Bounce);
  ASSERT_EQ(field.hit(field.addBall(), 1), Hit::Nothing);
  EXPECT_EQ(field.money(), 50);
  // Had the hit on wood restarted the count, only 10 steps would have passed at the explosion and
  // each block would earn 40. Counted from the first break it is 20 steps and 30 a block, wall and
  // wood included: 50 + 150 = 200 in all.
  for (int step = 0; step < 10; ++step) field.nextStep();
  ASSERT_THAT(field.explode(100), SizeIs(5));
  EXPECT_EQ(field.hitMoney(), 30) << "20 steps after the first hit";
  EXPECT_EQ(field.money(), 50 + 5 * 30);
}

TEST(BallAndBricksRules, ThePaddleIsOneToSevenUnitsWideAndTheShorterItIsTheMoreItSendsABallAside) {
  Field field;
  // The factor is 8 less the size: 8 - 3 = 5, 8 - 7 = 1, 8 - 1 = 7. A size outside 1 to 7 is
  // refused and leaves the paddle as it was.
  EXPECT_EQ(field.paddleSize(), 3);
  EXPECT_EQ(field.bounceFactor(), 5);
  EXPECT_TRUE(field.resizePaddle(7));
  EXPECT_EQ(field.bounceFactor(), 1);
  EXPECT_FALSE(field.resizePaddle(8));
  EXPECT_EQ(field.paddleSize(), 7);
  EXPECT_TRUE(field.resizePaddle(1));
  EXPECT_EQ(field.bounceFactor(), 7);
  EXPECT_FALSE(field.resizePaddle(0));
  EXPECT_EQ(field.paddleSize(), 1);
}

TEST(BallAndBricksRules, TheSlowAndTheFastItemChangeTheBallsInPlayAgainOnEachCatch) {
  Field field;
  EXPECT_EQ(field.upwardSpeed(), 30);
  // changeSpeed() returns a factor for the balls in play, which builds up over the catches, while
  // upwardSpeed() follows the latest item alone: 30 as normal, 25 after slow items, 35 after a
  // fast one.
  EXPECT_EQ(field.changeSpeed(Speed::Slow), 0.5f);
  EXPECT_EQ(field.changeSpeed(Speed::Slow), 0.5f) << "two slow items leave a quarter of the speed";
  EXPECT_EQ(field.upwardSpeed(), 25) << "a new ball is slow too";
  EXPECT_EQ(field.changeSpeed(Speed::Fast), 1.5f);
  EXPECT_EQ(field.upwardSpeed(), 35);
}

TEST(BallAndBricksRules, TheLastBallLostCostsALifeAndStartsThePaddleTheSpeedAndTheLaunchOver) {
  Field field;
  EXPECT_TRUE(field.isOutOfBalls());
  const int ball = field.addBall();
  EXPECT_FALSE(field.isOutOfBalls());
  EXPECT_TRUE(field.launch());
  EXPECT_FALSE(field.launch()) << "the ball has gone already";
  field.resizePaddle(6);
  field.changeSpeed(Speed::Fast);
  field.gainLife();
  EXPECT_EQ(field.lives(), 4);
  field.loseBall(ball);
  EXPECT_TRUE(field.isOutOfBalls());

  // Losing the ball takes no life by itself; loseLife() does, and resets paddle, speed and launch.
  // It returns true while a life is left, here from 4 to 3, 2 and 1, then false at 0, where it
  // stays.
  EXPECT_TRUE(field.loseLife());
  EXPECT_EQ(field.lives(), 3);
  EXPECT_EQ(field.paddleSize(), 3);
  EXPECT_EQ(field.speed(), Speed::Normal);
  EXPECT_FALSE(field.isLaunched());
  EXPECT_TRUE(field.launch());

  EXPECT_TRUE(field.loseLife());
  EXPECT_TRUE(field.loseLife());
  EXPECT_FALSE(field.loseLife()) << "the last life";
  EXPECT_FALSE(field.loseLife());
  EXPECT_EQ(field.lives(), 0);
}

// The balls play on until the result shows, but a ball lost then costs nothing.
TEST(BallAndBricksRules, TheAttemptIsOpenUntilTheFieldIsClearedTheLivesAreGoneOrTheTimeIsUp) {
  const auto fieldWithABlock = [] {
    // A field with nothing to break counts as cleared, so without a block the attempt would not be
    // open at the start.
    Field field;
    field.lay(7, kPlainBlock);
    return field;
  };
  Field cleared = fieldWithABlock();
  EXPECT_TRUE(cleared.isAttemptOpen());
  cleared.hit(cleared.addBall(), 7);
  cleared.remove(7);
  EXPECT_FALSE(cleared.isAttemptOpen()) << "won";

  Field outOfLives = fieldWithABlock();
  while (outOfLives.loseLife()) EXPECT_TRUE(outOfLives.isAttemptOpen());
  EXPECT_FALSE(outOfLives.isAttemptOpen()) << "lost with the last life";
  outOfLives.gainLife();
  EXPECT_EQ(outOfLives.lives(), 0) << "a life caught after the loss";

  Field outOfTime = fieldWithABlock();
  outOfTime.runOutOfTime();
  EXPECT_FALSE(outOfTime.isAttemptOpen()) << "lost when the clock reached 0";
  EXPECT_EQ(outOfTime.lives(), ball_and_bricks::kStartingLives);
}

class BallAndBricks : public AppTest {
 protected:
  struct Tile {
    int column, row, gid;
  };
  static constexpr int kPlain = 1, kBoom = 5, kWall = 6, kWood = 7;

  void openWith(const std::vector<Tile>& tiles) {
    // A map lists its tiles row by row from the top, unlike the cells of Field, which run down the
    // columns. Column 7, row 30 is index 30 * 15 + 7 = 457 here and cell 7 * 40 + 31 = 311 there.
    std::vector<int> gids(15 * 40);
    for (const Tile& tile : tiles) gids[tile.row * 15 + tile.column] = tile.gid;
    std::string csv;
    for (const int gid : gids) csv += std::to_string(gid) + ',';
    app.overrideAsset(
        "game21_gate1.tmx",
        R"(<map orientation="orthogonal" width="15" height="40" tilewidth="32" tileheight="20">)"
        R"(<layer name="blocks"><data>)" +
            csv + "</data></layer></map>");
    app.open("game21:1");
  }
  // The ball leaves the paddle's middle and meets row 30 in column 7.
  void launchUntil(const std::string& sound) {
    app.tap(percent(50, 5));
    ASSERT_TRUE(app.advanceUntil([&] { return app.heard(sound); }, 1));
  }
  // The prefix decides what is counted: game21_block takes in walls and wood too, game21_block_1
  // the plain blocks laid as kPlain.
  size_t count(const std::string& prefix) { return player.pieces(prefix).size(); }
  int lives() { return std::stoi(app.labelTexts().at(0)); }
  float ballSpeed() { return dynamic_cast<Actor&>(*player.pieces("game21_ball").at(0)).velocity().length(); }
  GameScene& scene() { return app.screen<GameScene>(); }

  // Plays, seed after seed, until the item is just above the paddle with one ball well in the air.
  Sprite& bringDown(const std::string& item) {
    for (app.seed = 1;; ++app.seed) {
      for (app.open("game21:22"); scene().state() == GameState::Playing && count("game21_block") > 20;
           player.step()) {
        const std::vector<Sprite*> items = player.pieces("game21_dj"), balls = player.pieces("game21_ball");
        // An item low enough ends the run for this seed. It is accepted only if it is the wanted
        // one, with lives, paddle and ball as at the start, so that its effect can be told apart,
        // and with the one ball high enough not to be lost meanwhile. Otherwise the next seed is
        // tried.
        if (items.size() != 1 || items[0]->position().y > 160) continue;
        const bool isUntouched =
            lives() == 3 && app.shows("game21_hero_3.png") && app.shows("game21_ball_1.png");
        if (items[0]->image() == item && isUntouched && balls.size() == 1 && balls[0]->position().y > 300)
          return *items[0];
        break;
      }
    }
  }

  Paddler player{app};
};

TEST_F(BallAndBricks, EveryLevelIsWonWithinThreeTries) {
  for (int level = 1; level <= 30; ++level) {
    for (app.seed = 1; app.seed <= 3 && app.stored("finishGateId_game21") < level; ++app.seed) {
      app.open("game21:" + std::to_string(level));
      player.play();
    }
    ASSERT_EQ(app.stored("finishGateId_game21"), level);
  }
}

TEST_F(BallAndBricks, AnExplosionTakesFourNeighboursWallsTooButNoOtherBoomGoesOff) {
  openWith(
      {{7, 30, kBoom}, {6, 30, kWall}, {8, 30, kWood}, {7, 29, kBoom}, {7, 28, kPlain}, {8, 29, kPlain}});
  // The boom at column 7, row 30 takes the wall, the wood and the boom above it. If that second
  // boom went off, the plain blocks at 7, 28 and 8, 29 would go too and no block would be left.
  launchUntil("ef_pboom.mp3");
  EXPECT_EQ(count("game21_block"), 2);
  EXPECT_TRUE(app.showsText("200")) << "four blocks at 50, the hit being so early";
}

TEST_F(BallAndBricks, AnExplosionAtTheFootOfAColumnDoesNotReachTheTopOfTheNext) {
  std::vector<Tile> tiles;
  // Row 39 is a column's foot and row 0 its top, so the boom in cell 40 has the next column's
  // plain block as cell 41.
  for (int column = 0; column < 15; ++column) {
    tiles.push_back({column, 39, kBoom});
    tiles.push_back({column, 0, kPlain});
  }
  openWith(tiles);
  app.tap(percent(50, 5));
  player.movePaddleTo(-200);
  ASSERT_TRUE(app.advanceUntil([&] { return app.heard("ef_pboom.mp3"); }, 5));
  EXPECT_EQ(count("game21_block_1"), 15);
}

// A split item caught at the moment of a launch gives two balls on one path, which strike one block in
// one step. Counted twice, that block would finish the level while another still stands.
TEST_F(BallAndBricks, ABlockThatTwoBallsStrikeAtOnceGoesAndCountsOnce) {
  constexpr Tile kBoomOnThePath{10, 10, kBoom}, kStruck{11, 24, kPlain}, kFarAway{0, 8, kPlain};
  Sprite* split = nullptr;
  for (app.seed = 1; !split; ++app.seed) {
    openWith({kBoomOnThePath, kStruck, kFarAway});
    // Clears the explosion heard under the seed before, or launchUntil() would return at once.
    app.takeSounds();
    launchUntil("ef_pboom.mp3");
    app.advance(0.1);
    if (const auto items = player.pieces("game21_dj_split.png"); !items.empty()) split = items[0];
  }
  player.movePaddleTo(-200);
  // The lost ball costs a life, and with it the launch starts over, so the release further down
  // can send off a new ball.
  ASSERT_TRUE(app.advanceUntil([&] { return lives() == 2; }, 3));

  // The paddle waits under the falling item, and is let go of just before they meet.
  const float x = split->position().x, meeting = percent(0, 13).y + 15 + 15;
  app.press({240, 40});
  app.moveTo({x, 40});
  ASSERT_TRUE(app.advanceUntil([&] { return split->position().y < meeting + 12; }, 3));
  // Let go within 12 units of the meeting, the paddle launches the ball and catches the item
  // almost at once, so the two balls have had no time to part.
  app.release({x, 40});
  ASSERT_TRUE(app.advanceUntil([&] { return count("game21_ball") == 2; }, 0.1));

  ASSERT_TRUE(app.advanceUntil([&] { return count("game21_block") == 1; }, 1));
  app.advance(0.1);
  EXPECT_EQ(scene().state(), GameState::Playing);
}

TEST_F(BallAndBricks, TheTopWallSendsARisingBallBackFaster) {
  // The block keeps the field from counting as cleared, and stands in the first column, away from
  // the ball's path.
  openWith({{0, 8, kPlain}});
  app.tap(percent(50, 5));
  const auto& ball = dynamic_cast<const Actor&>(*player.pieces("game21_ball").at(0));
  float rising = 0;  // the last upward speed before the bounce
  const auto hasTurned = [&] {
    if (ball.velocity().y < 0) return true;
    rising = ball.velocity().y;
    return false;
  };
  ASSERT_TRUE(app.advanceUntil(hasTurned, 2));
  EXPECT_TRUE(app.heard("ef_pswall.mp3"));
  EXPECT_NEAR(-ball.velocity().y, rising + 2, 0.5);
}

TEST_F(BallAndBricks, WoodTakesTwoHitsAndWallsNeedNone) {
  openWith({{7, 30, kWood}, {2, 8, kWall}, {3, 20, 9}});
  launchUntil("ef_pwood.mp3");
  EXPECT_FALSE(app.shows("game21_block_wood.png"));
  // These are the softened block and the wall. The tile of gid 9 adds no piece here and does not
  // hold up the win.
  EXPECT_EQ(count("game21_block"), 2);
  player.play();
  EXPECT_EQ(scene().state(), GameState::Won);
  EXPECT_TRUE(app.shows("game21_block_wall.png"));
}

TEST_F(BallAndBricks, EachLostBallCostsALifeAndTheThirdTheLevel) {
  app.launch("game21:10");
  for (int left = 2; left >= 0; --left) {
    app.advance(3);
    // After a loss the paddle, which was moved far to the left, must be back in the middle for the
    // next launch.
    EXPECT_THAT(player.paddle().position(), IsAt(percent(50, 13)));
    app.tap(percent(50, 5));
    player.movePaddleTo(-200);
    ASSERT_TRUE(app.advanceUntil([&] { return lives() == left; }, 20));
  }
  EXPECT_EQ(scene().state(), GameState::Lost);
}

// Play goes on in the second between a loss and its panel, and the last block then still wins.
TEST_F(BallAndBricks, TheLastBlockWinsInTheSecondAfterTimeHasRunOut) {
  openWith({{7, 30, kPlain}});
  // No ball is launched all this while, so the block is intact when time runs out.
  ASSERT_TRUE(app.advanceUntil([&] { return scene().state() == GameState::Lost; }, 601));
  app.takeSounds();
  launchUntil("ef_pblock.mp3");
  EXPECT_FALSE(scene().isOver());
  app.advance(1);
  EXPECT_TRUE(app.shows("resultbg_success.png"));
  EXPECT_EQ(app.stored("finishGateId_game21"), 1);
}

TEST_F(BallAndBricks, EachItemDoesWhatItShows) {
  // The checks read it by reference. It is refreshed before each step while the item shows, so it
  // ends up as the speed just before the catch. The limits 0.6 and 1.4 leave room around the
  // factors 0.5 and 1.5.
  float speedBefore = 0;
  const std::pair<std::string, std::function<bool()>> effects[] = {
      {"game21_dj_ballboom.png", [&] { return app.shows("game21_ball_2.png"); }},
      {"game21_dj_lifeadd.png", [&] { return lives() == 4; }},
      {"game21_dj_long.png", [&] { return app.shows("game21_hero_4.png"); }},
      {"game21_dj_slow.png", [&] { return ballSpeed() < speedBefore * 0.6; }},
      {"game21_dj_split.png", [&] { return count("game21_ball") == 2; }},
      {"game21_dj2_dead.png", [&] { return count("game21_ball") == 0; }},
      {"game21_dj2_fast.png", [&] { return ballSpeed() > speedBefore * 1.4; }},
      {"game21_dj2_small.png", [&] { return app.shows("game21_hero_2.png"); }},
  };
  for (const auto& [item, hasWorked] : effects) {
    player.movePaddleTo(bringDown(item).position().x);
    for (; app.shows(item); app.advance()) speedBefore = ballSpeed();
    EXPECT_TRUE(hasWorked()) << item;
  }
}

}  // namespace
}  // namespace sprout
