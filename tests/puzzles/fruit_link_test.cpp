/*
 * Tests the fruit-linking puzzle from the inside out: what a turn removes and scores, which cells
 * are neighbours, how a chain grows, how the board refills, and then the whole game in the app.
 * Cells are numbered from 1 at the bottom left, seven to a row and eight rows high, and the
 * expected values rest on that numbering. In the rules tests Field carries a chain through begin,
 * reach and then release or cancel, and release yields both the score and the falls. The app tests
 * drive the same steps by finger through a FruitLinker, which also reads the board and picks
 * chains.
 */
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
  // The points for each fruit rise with the number removed: 2 fruits give 10 each, 5 give 20, 9
  // give 30, 14 give 40 and 41 give 100. Special fruits that are swept up act as well, whatever
  // their type. In the last case but one the row from 1 takes cell 7, whose column takes 56, which
  // doubles: 7 + 8 - 1 = 14 fruits, 14 * 40 * 2 = 1120. In the last, cell 1 takes 2 and 30, and 30
  // takes its row, 29 to 35, which makes 9.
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
    // Turn takes the chain as it is given: the long one goes from 7 to 8, which are not
    // neighbours, a step that Field would refuse.
    std::iota(chain.begin(), chain.end(), 1);
    const Turn turn(board, chain);
    EXPECT_THAT(turn.removedCells(), SizeIs(removed));
    EXPECT_EQ(turn.score(), score);
    EXPECT_EQ(turn.turnTier(), tier);
  }
}

TEST(FruitRules, NeighboursStopAtTheEdgesOfTheBoard) {
  // The count runs over the cell itself too, so isNear has to be false for a cell and itself: cell
  // 1 has just 2, 8 and 9.
  const auto neighbours = [](int cell) {
    return std::ranges::count_if(std::views::iota(1, kCells + 1),
                                 [&](int other) { return isNear(cell, other); });
  };
  const std::pair<int, int> cases[] = {{1, 3}, {7, 3},  {50, 3}, {56, 3}, {4, 5},
                                       {8, 5}, {14, 5}, {53, 5}, {30, 8}};
  for (const auto& [cell, count] : cases) EXPECT_EQ(neighbours(cell), count) << "cell " << cell;
  EXPECT_TRUE(isNear(7, 13));
  EXPECT_FALSE(isNear(7, 8)) << "the board does not wrap";
  // The left column has 8 cells and the top row 7, and they share the corner 50: 8 + 7 - 1 = 14.
  EXPECT_THAT(initNoBorderItemNoList()[0], SizeIs(14)) << "up-left: the left column and the top row";
}

// Row by row, from the bottom left: 1 to 7, 14 back to 8, and so on, each cell a neighbour of the one before.
std::vector<int> snakeThroughRows(int rows) {
  std::vector<int> cells;
  for (int row = 1; row <= rows; ++row) {
    for (int step = 0; step < kColumns; ++step) {
      // Odd rows run to the right and even rows to the left, so a row ends right below the start
      // of the next: 7 is followed by 2 * 7 = 14.
      cells.push_back((row - 1) * kColumns + (row % 2 == 1 ? step + 1 : kColumns - step));
    }
  }
  return cells;
}

// The first cell is reached again right after begin, which changes nothing because it is the
// newest fruit. A failed ASSERT here leaves only this helper, and the calling test runs on.
void draw(Field& field, const std::vector<int>& chain) {
  ASSERT_TRUE(field.begin(chain.at(0)));
  for (const int cell : chain) field.reach(cell);
  ASSERT_EQ(field.chain(), chain);
}

TEST(FruitRules, AChainGrowsThroughNeighboursOfItsTypeAndGoesBackOneFruitAtATime) {
  Board board;
  board[3].type = board[10].type = 2;
  Field field(1, board);
  ASSERT_TRUE(field.begin(1));
  EXPECT_FALSE(field.begin(2)) << "one chain at a time";
  const struct {
    int cell;
    Reach reach;
    std::vector<int> chain;
  } kSteps[] = {
      {1, Reach::Nothing, {1}},                                         // the newest itself
      {3, Reach::Nothing, {1}},                                         // no neighbour
      {2, Reach::Added, {1, 2}},         {10, Reach::Nothing, {1, 2}},  // a neighbour of another type
      {9, Reach::Added, {1, 2, 9}},      {8, Reach::Added, {1, 2, 9, 8}},
      {7, Reach::Nothing, {1, 2, 9, 8}},  // the board does not wrap
      {9, Reach::Undone, {1, 2, 9}},     {1, Reach::Crossed, {1, 2, 9}},
  };
  // All steps work on the same field, so their order matters. Stepping back onto the fruit before
  // the newest removes the newest, while an older one reports Crossed and leaves the chain as it
  // is, for the caller to act on.
  for (const auto& [cell, reach, chain] : kSteps) {
    EXPECT_EQ(field.reach(cell), reach) << "cell " << cell;
    EXPECT_EQ(field.chain(), chain) << "cell " << cell;
  }
  field.cancel();
  EXPECT_THAT(field.chain(), IsEmpty());
  EXPECT_EQ(field.reach(2), Reach::Nothing) << "without a chain";
  EXPECT_EQ(field.score(), 0);
}

TEST(FruitRules, EachEmptiedCellTakesTheNearestFruitAboveItOrANewOne) {
  // Falls are listed by the cell they end on, upwards, whatever the order of the emptied cells.
  // With 1 and 8 gone, each fruit of that column drops two rows, 15 to 1 and 50 to 36, and new
  // ones fill 43 and 50.
  const struct {
    std::vector<int> emptied;
    std::vector<std::pair<int, int>> falls;  // from, to; from 0 for a new fruit
  } kCases[] = {
      {{50}, {{0, 50}}},
      {{43}, {{50, 43}, {0, 50}}},
      {{1, 8}, {{15, 1}, {22, 8}, {29, 15}, {36, 22}, {43, 29}, {50, 36}, {0, 43}, {0, 50}}},
      {{56, 7, 49}, {{14, 7}, {21, 14}, {28, 21}, {35, 28}, {42, 35}, {0, 42}, {0, 49}, {0, 56}}},
      {{1, 2},
       {{8, 1},
        {9, 2},
        {15, 8},
        {16, 9},
        {22, 15},
        {23, 16},
        {29, 22},
        {30, 23},
        {36, 29},
        {37, 30},
        {43, 36},
        {44, 37},
        {50, 43},
        {51, 44},
        {0, 50},
        {0, 51}}},
  };
  for (const auto& [emptied, falls] : kCases) {
    Board board;
    // Types 1 to 56 name the cell a fruit came from. New fruits count from 101, so the two cannot
    // be mixed up.
    for (int cell = 1; cell <= kCells; ++cell) board[cell].type = cell;  // to tell the fruits apart
    const Board before = board;
    int newFruits = 0;
    const std::vector<Fall> made = refill(board, emptied, [&] { return Fruit{100 + ++newFruits}; });
    std::vector<std::pair<int, int>> madeFalls;
    for (const auto [from, to] : made) madeFalls.emplace_back(from, to);
    EXPECT_EQ(madeFalls, falls) << "cell " << emptied.at(0);
    std::set<int> filled;
    for (int news = 0; const auto& [from, to] : falls) {
      EXPECT_EQ(board[to].type, from ? before[from].type : 100 + ++news) << "cell " << to;
      filled.insert(to);
    }
    // Cells that no fall ends on must keep their fruit: those below a gap and those in other
    // columns.
    for (int cell = 1; cell <= kCells; ++cell) {
      if (filled.contains(cell)) continue;
      EXPECT_EQ(board[cell].type, before[cell].type) << "cell " << cell;
    }
  }
}

TEST(FruitRules, LettingGoOfTwoFruitsOrMoreScoresAndRefillsUntilTheTargetEndsTheChains) {
  // New fruits have type 3 on a board of type 1, so a look at a cell tells whether it was refilled
  // from above the board.
  const auto newFruit = [] { return Fruit{3}; };
  Field field(1);  // a target of 1650, on a board of fruits of type 1
  field.begin(5);
  EXPECT_EQ(field.release(newFruit), std::nullopt) << "one fruit";
  EXPECT_THAT(field.chain(), IsEmpty());
  EXPECT_EQ(field.board()[50].type, 1);

  draw(field, {1, 2});
  const std::optional<Field::Burst> pair = field.release(newFruit);
  ASSERT_NE(pair, std::nullopt);
  EXPECT_EQ(pair->turn.removedCells(), (std::vector<int>{1, 2}));
  // Both columns lose their lowest fruit, so all 8 cells in each are filled anew: 2 * 8 = 16
  // falls.
  EXPECT_THAT(pair->falls, SizeIs(16));
  EXPECT_EQ(field.score(), 20);
  EXPECT_THAT(field.chain(), IsEmpty());
  EXPECT_EQ(field.board()[50].type, 3);
  EXPECT_EQ(field.board()[2].type, 1);
  EXPECT_FALSE(field.hasReachedTarget());

  // Only the top cells 50 and 51 have turned to type 3, so the four lowest rows are still of one
  // type and can be drawn as a single chain of 28. At 70 points each that is 1960, with the 20
  // from before 1980, past the target of 1650.
  draw(field, snakeThroughRows(4));
  ASSERT_NE(field.release(newFruit), std::nullopt);
  EXPECT_EQ(field.score(), 20 + 28 * 70);
  EXPECT_TRUE(field.hasReachedTarget());
  EXPECT_FALSE(field.begin(40));
  EXPECT_THAT(field.chain(), IsEmpty());

  Field higher(3);  // a target of 2250
  // The same 1960 points fall short of 2250, so here a new chain may begin.
  draw(higher, snakeThroughRows(4));
  higher.release(newFruit);
  EXPECT_FALSE(higher.hasReachedTarget());
  EXPECT_TRUE(higher.begin(40));
}

class FruitLink : public AppTest {
 protected:
  void start(int level) {
    app.open("game23:" + std::to_string(level));
    player.start();
  }
  std::vector<int> threeInAChain() {
    std::vector<int> chain = player.bestChain();
    // Needs a best chain of at least three fruits: resize would fill up a shorter one with 0,
    // which is no cell.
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
  // Longer than the three minutes a game lasts, so a clock running behind the tip would have ended
  // the level by now.
  app.advance(200);
  EXPECT_THAT(app.all<Game23Fruit>(), IsEmpty());
  app.tap("game23_tishi_3.png");
  std::vector<Kind> specials;
  for (const Fruit& fruit : player.board()) {
    if (fruit.kind != Kind::Plain) specials.push_back(fruit.kind);
  }
  // The number of special fruits may be one or two, but on level 3 they are all of the Column
  // kind.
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
  // The level is now 184.1 seconds old. Had the clock run during the intro, the game would be over
  // already; it ends only within the next second.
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
  // The loop ends as soon as the state is no longer Playing, which comes before the result panel.
  // The checks up to the release look at this short time in between.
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
  // Plays until the next chain would reach the target and then keeps that chain back: with 1500
  // points, one worth 200 ends the loop unplayed. The points are taken before link, because the
  // chain is worth something only on the board it was found on.
  for (int score = 0; score + pointsOf(chain) < kTarget; chain = player.bestChain()) {
    score += pointsOf(chain);
    player.link(chain);
    app.advance(1);  // for the new fruits to land
  }
  // The chain is drawn but the finger stays down, so the time runs out with the winning points
  // still unscored.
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
  // The third fruit is back in the chain, so the first is now two steps behind the newest.
  // Touching it lets go of all three, and they score: the bubbles go, and so does the 0.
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
  // A tap begins a chain of one fruit and lets go of it, which scores nothing. Had the cancelled
  // chain survived, this would have added its third fruit and scored.
  app.tap(GameSence23::placeOf(chain[2]));
  EXPECT_EQ(bubbles(), 0);
  EXPECT_TRUE(app.showsText("0"));
}

TEST_F(FruitLink, FruitsSentOnWhileFallingEndOnTheirCells) {
  start(70);
  for (int turn = 0; turn < 12; ++turn) player.link(player.bestChain());
  // No pause is made between the twelve turns, so fruits get new places before they have landed.
  // This is the time the last of them have to arrive.
  app.advance(0.7);
  ASSERT_THAT(app.all<Game23Fruit>(), SizeIs(kCells));
  const Board board = player.board();
  const std::vector<Game23Fruit*> shown = app.all<Game23Fruit>();
  for (int cell = 1; cell <= kCells; ++cell) {
    // Fruits are looked up by their exact position, so one that stopped a little beside its cell
    // fails. The image is then compared with the board, which shows that the right fruit landed
    // there.
    const auto fruit = std::ranges::find_if(
        shown, [&](const Game23Fruit* each) { return each->position() == GameSence23::placeOf(cell); });
    ASSERT_NE(fruit, shown.end()) << "cell " << cell;
    EXPECT_EQ((*fruit)->image(), Game23Fruit::createtTexture(board[cell])) << "cell " << cell;
  }
}

}  // namespace
}  // namespace sprout
