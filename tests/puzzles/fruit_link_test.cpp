#include <numeric>
#include <ranges>

#include "puzzles/fruit_link/game_sence23.h"
#include "support/app_test.h"
#include "support/players/fruit_linker.h"

namespace sprout {
namespace {

using namespace fruit_link;

TEST(FruitRules, SpecialFruitsTakeOthersAlongAndLongerTurnsScoreMore) {
  struct Case {
    std::map<int, Fruit> fruits;  // on a board that is otherwise of type 1
    int chainLength;              // along the cells from 1
    int removed, score, tier;
  };
  const Case cases[] = {
      {{}, 2, 2, 20, 0},
      {{}, 5, 5, 100, 1},
      {{}, 41, 41, 4100, 4},
      {{{2, {1, Kind::Doubling}}}, 3, 3, 60, 0},
      {{{2, {1, Kind::Row}}}, 2, 7, 140, 1},
      {{{2, {1, Kind::Column}}}, 2, 9, 270, 2},
      {{{2, {1, Kind::Cross}}}, 2, 14, 560, 3},
      {{{1, {1, Kind::Row}}, {7, {2, Kind::Column}}, {56, {3, Kind::Doubling}}}, 2, 14, 1120, 3},
      {{{1, {4, Kind::AllOfType}}, {2, {4}}, {30, {4, Kind::Row}}}, 2, 9, 270, 2},
  };
  for (const auto& [fruits, chainLength, removed, score, tier] : cases) {
    Board board;
    for (const auto& [cell, fruit] : fruits) board[cell] = fruit;
    std::vector<int> chain(chainLength);
    std::iota(chain.begin(), chain.end(), 1);
    const Turn turn(board, chain);
    EXPECT_THAT(turn.removedCells(), SizeIs(removed));
    EXPECT_EQ(turn.score(), score);
    EXPECT_EQ(turn.turnTier(), tier);
  }
}

TEST(FruitRules, NeighboursStopAtTheEdgesOfTheBoard) {
  const auto neighbours = [](int cell) {
    return std::ranges::count_if(std::views::iota(1, kCells + 1),
                                 [&](int other) { return isNear(cell, other); });
  };
  const std::pair<int, int> cases[] = {{1, 3}, {7, 3},  {50, 3}, {56, 3}, {4, 5},
                                       {8, 5}, {14, 5}, {53, 5}, {30, 8}};
  for (const auto& [cell, count] : cases) EXPECT_EQ(neighbours(cell), count) << "cell " << cell;
  EXPECT_TRUE(isNear(7, 13));
  EXPECT_FALSE(isNear(7, 8)) << "the board does not wrap";
  EXPECT_THAT(initNoBorderItemNoList()[0], SizeIs(14)) << "up-left: the left column and the top row";
}

class FruitLink : public AppTest {
 protected:
  void start(int level) {
    app.open("game23:" + std::to_string(level));
    player.start();
  }
  std::vector<int> threeInAChain() {
    std::vector<int> chain = player.bestChain();
    chain.resize(3);
    return chain;
  }
  size_t bubbles() { return app.sprites("game23_qipao.png").size(); }

  FruitLinker player{app};
};

TEST_F(FruitLink, EveryLevelIsWon) {
  for (int level = 1; level <= 70; ++level) {
    start(level);
    player.play();
    ASSERT_EQ(app.stored("finishGateId_game23"), level);
  }
}

TEST_F(FruitLink, TheFirstLevelsWaitOnATipAndBringOneSpecialKindEach) {
  app.launch("game23:3");
  app.advance(200);
  EXPECT_THAT(app.all<Game23Fruit>(), IsEmpty());
  app.tap("game23_tishi_3.png");
  std::vector<Kind> specials;
  for (const Fruit& fruit : player.board()) {
    if (fruit.kind != Kind::Plain) specials.push_back(fruit.kind);
  }
  EXPECT_THAT(specials, testing::AnyOf(ElementsAre(Kind::Column), ElementsAre(Kind::Column, Kind::Column)));
}

TEST_F(FruitLink, DuringTheIntroOnlyTheBackButtonAnswersAndTheClockWaits) {
  app.launch("game23:6");
  app.advance(1);
  app.takeSounds();
  app.tap(GameSence23::placeOf(25));
  EXPECT_THAT(app.takeSounds(), IsEmpty());
  app.advance(3.1);
  EXPECT_THAT(app.all<Game23Fruit>(), SizeIs(kCells));
  EXPECT_TRUE(app.heard("ef_ready_go.mp3"));
  app.advance(180);
  EXPECT_FALSE(app.screen<GameScene>().isOver());
  app.advance(1);
  EXPECT_TRUE(app.shows("resultbg_fail.png"));

  app.launch("game23:6");
  app.advance(1);
  app.tap("btn_fallback.png");
  EXPECT_EQ(app.transition(), Transition::FadeDown);
}

TEST_F(FruitLink, TheTargetWinsAtOnceTheBoardRefillsAndTakesNoMoreChains) {
  start(1);
  while (app.screen<GameScene>().state() == GameState::Playing) {
    app.advance(0.5);
    player.link(player.bestChain());
  }
  ASSERT_FALSE(app.screen<GameScene>().isOver());
  EXPECT_TRUE(app.heard("ef_pass.mp3"));
  EXPECT_TRUE(app.shows("game23_xiaochu_tishi_0.png"));
  EXPECT_THAT(app.all<Game23Fruit>(), SizeIs(kCells));
  const Vec2 fruit = GameSence23::placeOf(player.bestChain().at(0));
  app.press(fruit);
  EXPECT_EQ(bubbles(), 0);
  app.release(fruit);
  EXPECT_TRUE(app.advanceUntil([&] { return app.shows("resultbg_success.png"); }, 1));
}

// The clock's 0 judged the score, and a chain let go of in the second before the panel changes nothing.
TEST_F(FruitLink, AChainThatReachesTheTargetAfterTheTimeIsUpDoesNotWin) {
  start(1);
  constexpr int kTarget = 1650;
  const auto pointsOf = [&](const std::vector<int>& chain) { return Turn(player.board(), chain).score(); };
  std::vector<int> chain = player.bestChain();
  for (int score = 0; score + pointsOf(chain) < kTarget; chain = player.bestChain()) {
    score += pointsOf(chain);
    player.link(chain);
    app.advance(1);  // for the new fruits to land
  }
  player.trace(chain);
  ASSERT_TRUE(app.advanceUntil([&] { return app.screen<GameScene>().state() == GameState::Lost; }, 180));
  app.release(GameSence23::placeOf(chain.back()));
  EXPECT_TRUE(app.heard("ef_pass.mp3"));
  EXPECT_EQ(app.screen<GameScene>().state(), GameState::Lost);
  EXPECT_TRUE(app.advanceUntil([&] { return app.shows("resultbg_fail.png"); }, 1));
  EXPECT_EQ(app.stored("finishGateId_game23"), 0);
}

TEST_F(FruitLink, GoingBackOneFruitUndoesItAndGoingBackFurtherReleases) {
  start(6);
  const std::vector<int> chain = threeInAChain();
  player.trace(chain);
  app.moveTo(GameSence23::placeOf(chain[1]));
  EXPECT_EQ(bubbles(), 2);
  app.moveTo(GameSence23::placeOf(chain[2]));
  app.moveTo(GameSence23::placeOf(chain[0]));
  EXPECT_EQ(bubbles(), 0);
  EXPECT_FALSE(app.showsText("0"));
}

TEST_F(FruitLink, AChainBelongsToItsFingerAndACancelledOneScoresNothing) {
  start(6);
  const std::vector<int> chain = threeInAChain();
  player.trace({chain[0], chain[1]});
  app.press(GameSence23::placeOf(chain[2]), 1);
  app.moveTo(GameSence23::placeOf(chain[2]), 1);
  app.release(GameSence23::placeOf(chain[2]), 1);
  EXPECT_EQ(bubbles(), 2);
  app.cancel();
  app.tap(GameSence23::placeOf(chain[2]));
  EXPECT_EQ(bubbles(), 0);
  EXPECT_TRUE(app.showsText("0"));
}

TEST_F(FruitLink, FruitsSentOnWhileFallingEndOnTheirCells) {
  start(70);
  for (int turn = 0; turn < 12; ++turn) player.link(player.bestChain());
  app.advance(0.7);
  ASSERT_THAT(app.all<Game23Fruit>(), SizeIs(kCells));
  for (const Game23Fruit* fruit : app.all<Game23Fruit>()) {
    EXPECT_EQ(fruit->position(), GameSence23::placeOf(fruit->tag()));
  }
}

}  // namespace
}  // namespace sprout
