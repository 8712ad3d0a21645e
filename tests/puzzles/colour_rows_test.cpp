/*
 * Tests the row-shooting puzzle in two halves: the rules alone, by stepping a Rows object frame by
 * frame, and then the running app, by taps, sounds and sprite positions. In the first half time
 * passes only through fall, and the tests add the rows themselves. In the second the helpers of
 * the row shooter find the gap and the ball and button under it, and a sound tells a hit from a
 * miss. Both halves pin the moment at which level 9 reaches the bottom, so a change of speed
 * touches both.
 */
#include "puzzles/colour_rows/game_sence22.h"
#include "support/app_test.h"
#include "support/players/row_shooter.h"

namespace sprout {
namespace {

using colour_rows::Aim;
using colour_rows::Rows;
using colour_rows::Shot;

constexpr Duration kFrame = std::chrono::milliseconds(25);

// Steps in whole frames, so a span that is no multiple of 25 ms is rounded up: 1 second makes 40
// calls of fall, 0.06 seconds makes three.
void fallFor(Rows& rows, double seconds) {
  for (Duration fallen{}; fallen < fromSeconds(seconds); fallen += kFrame) rows.fall(kFrame);
}

TEST(ColourRowsRules, EachFireButtonTurnsThroughTheColoursOnItsOwn) {
  Rows rows(1);
  const auto colours = [&] {
    std::vector<int> each;
    for (int column = 0; column < colour_rows::kColumns; ++column) each.push_back(rows.fireColour(column));
    return each;
  };
  EXPECT_THAT(colours(), ElementsAre(1, 2, 3, 4));
  rows.changeColour(1);
  EXPECT_THAT(colours(), ElementsAre(1, 3, 3, 4));
  // Column 3 stands at 4, the last colour, so a single tap wraps it round to 1.
  rows.changeColour(3);
  EXPECT_THAT(colours(), ElementsAre(1, 3, 3, 1));
  for (int tap = 0; tap < 3; ++tap) rows.changeColour(1);
  EXPECT_THAT(colours(), ElementsAre(1, 2, 3, 1)) << "four taps bring a button back";
}

TEST(ColourRowsRules, OnlyTheRowsColourInItsGapClearsTheLowestRow) {
  const struct {
    int column;
    int colourTaps;  // on that column's ball, from the colour of its number
    Aim aim;
    bool hit;
  } kShots[] = {
      {0, 3, Aim::Block, false},  // the row's colour at a block
      {1, 0, Aim::Block, false},  // another colour at a block
      {2, 0, Aim::Gap, false},    // another colour into the gap
      {2, 3, Aim::Gap, false},    // and another
      {2, 1, Aim::Gap, true},     // the row's colour into the gap
  };
  // The lowest row has colour 4 and its gap in column 2. Columns count from 0 and colours from 1,
  // so that column starts at 3: one tap makes it 4 and hits, while three taps run through 4 and 1
  // to 2 and miss.
  for (const auto& [column, colourTaps, aim, hit] : kShots) {
    Rows rows(2);
    EXPECT_EQ(rows.shoot(column), std::nullopt) << "no row";
    rows.add(4, 2);  // lowest
    rows.add(1, 0);
    fallFor(rows, 1);
    for (int tap = 0; tap < colourTaps; ++tap) rows.changeColour(column);
    // Read before the shot, because a hit takes this row away and the front is then another row.
    const float lowest = rows.heightOf(rows.rows().front());
    const std::optional<Shot> shot = rows.shoot(column);
    ASSERT_NE(shot, std::nullopt);
    EXPECT_EQ(shot->aim, aim) << "column " << column;
    EXPECT_EQ(shot->hit, hit) << "column " << column;
    EXPECT_EQ(shot->height, lowest);
    ASSERT_THAT(rows.rows(), SizeIs(hit ? 1 : 2));
    EXPECT_EQ(rows.rows().front().colour, hit ? 1 : 4) << "the next row is the lowest at once";
  }
}

TEST(ColourRowsRules, RowsComeDownAtTheLevelsSpeedUntilOneReachesTheBottomOrTheyStop) {
  const struct {
    int level;
    double beforeTheNext, nextIsDue;  // seconds, while the newest comes down 4 % of the height
    double aboveTheBottom, atTheBottom;
  } kLevels[] = {{1, 3.1, 3.3, 52.6, 52.8}, {2, 2.4, 2.5, 40.4, 40.6}, {9, 0.9, 1.0, 15.45, 15.55}};
  for (const auto& [level, beforeTheNext, nextIsDue, aboveTheBottom, atTheBottom] : kLevels) {
    Rows rows(level);
    EXPECT_TRUE(rows.isRowDue()) << "the first row";
    rows.add(1, 0);
    rows.fall(kFrame);
    EXPECT_EQ(rows.heightOf(rows.rows().back()), colour_rows::kSpawnY) << "still for the frame it came in";
    // The times in the table count from here, after the frame in which the row stood still. Each
    // later call adds only the difference to the time before, so on level 1 the row has fallen for
    // 3.1, 3.3, 52.6 and 52.8 seconds at the four checks.
    fallFor(rows, beforeTheNext);
    EXPECT_FALSE(rows.isRowDue()) << "level " << level;
    fallFor(rows, nextIsDue - beforeTheNext);
    EXPECT_TRUE(rows.isRowDue()) << "level " << level;
    rows.add(2, 1);
    fallFor(rows, aboveTheBottom - nextIsDue);
    EXPECT_FALSE(rows.hasReachedBottom()) << "level " << level;
    fallFor(rows, atTheBottom - aboveTheBottom);
    EXPECT_TRUE(rows.hasReachedBottom()) << "level " << level;

    // The second row came later and still has some way to go when the first arrives. Only such a
    // row can show that stop halts the fall, since one at the bottom would stand still anyway.
    const float newest = rows.heightOf(rows.rows().back());
    EXPECT_GT(newest, colour_rows::kBottomY + 1) << "level " << level;
    rows.stop();
    fallFor(rows, 60);
    EXPECT_EQ(rows.heightOf(rows.rows().back()), newest) << "level " << level;
  }
  // These rows are never stopped, and 60 seconds outlast the 52.8 that level 1 needs, so the
  // height is held by the bottom itself.
  Rows rows(1);
  rows.add(1, 0);
  fallFor(rows, 60);
  EXPECT_EQ(rows.heightOf(rows.rows().front()), colour_rows::kBottomY)
      << "the bottom is as far as a row goes";
}

class ColourRows : public AppTest {
 protected:
  GameScene& scene() { return app.screen<GameScene>(); }
};

TEST_F(ColourRows, EveryLevelIsWonAtUnderThreeTapsASecond) {
  for (int level = 1; level <= 9; ++level) {
    app.open("game22:" + std::to_string(level));
    if (level == 1) app.tap("game22_msg_tishi.png");
    // A step of 0.35 seconds makes about 2.9 calls a second.
    for (; !scene().isOver(); app.advance(0.35)) tapTowardsTheGap(app);
    EXPECT_EQ(app.stored("finishGateId_game22"), level);
  }
}

TEST_F(ColourRows, NothingMovesUntilTheHintIsTapped) {
  app.launch("game22:1");
  app.advance(5);
  app.tap("btn_fallback.png");
  EXPECT_TRUE(app.showsText("120"));
  EXPECT_EQ(lowestGap(app), nullptr);
}

TEST_F(ColourRows, OnlyTheRowsColourInItsGapClearsIt) {
  app.launch("game22:2");
  app.advance(1);
  const Node* gap = lowestGap(app);
  const auto shotsThatHit = [&](Vec2 ball, Vec2 button) {
    int hits = 0;
    for (int colour = 0; colour < GameSence22::kColours; ++colour) {
      // The ball is tapped before each shot, so the loop takes the button through its colours
      // once, whichever it starts from. The sounds are emptied in between so that an earlier hit
      // is not counted again.
      app.tap(ball);
      app.takeSounds();
      app.tap(button);
      hits += app.heard("ef_djgood.mp3");
    }
    return hits;
  };
  // One column is 120 pixels wide. Stepping towards the middle keeps the neighbour on the canvas:
  // from 60 to 180, or from 420 to 300.
  const Vec2 aside(gap->position().x < 240 ? 120 : -120, 0);
  EXPECT_EQ(shotsThatHit(colourBallUnder(*gap) + aside, fireButtonUnder(*gap) + aside), 0);
  EXPECT_EQ(shotsThatHit(colourBallUnder(*gap), fireButtonUnder(*gap)), 1);
  EXPECT_EQ(lowestGap(app), nullptr);
}

TEST_F(ColourRows, IsLostWhenARowReachesTheBottomAndThenTakesNoShots) {
  const auto blockHeights = [&] {  // the lowest first
    std::vector<float> heights;
    for (const Sprite* block : app.spritesStartingWith("game22_block")) {
      // Rows come to rest at 19 percent of the height, so a cut at 17 keeps their blocks and
      // leaves out sprites of the same name prefix lower down.
      if (block->position().y > percent(0, 17).y) heights.push_back(block->position().y);
    }
    std::ranges::sort(heights);
    return heights;
  };
  app.launch("game22:9");
  app.advance(15.3);
  EXPECT_EQ(scene().state(), GameState::Playing);
  const float sliding = blockHeights().at(0);
  app.advance(0.1);
  EXPECT_NEAR(sliding - blockHeights().at(0), 3.4, 0.05) << "34 pixels a second";
  app.advance(0.3);
  ASSERT_EQ(scene().state(), GameState::Lost);
  const std::vector<float> stopped = blockHeights();
  EXPECT_NEAR(stopped.at(0), percent(0, 19).y, 1);
  app.advance(0.1);
  EXPECT_EQ(blockHeights(), stopped) << "the rows stand still";
  // The game is lost but not yet over. The taps below have to fall into this interval, or their
  // silence would say nothing about shots.
  ASSERT_FALSE(scene().isOver());
  app.takeSounds();
  for (const float x : {60, 180, 300, 420}) {
    app.tap(Vec2(x, percent(0, 5).y));
    app.tap(Vec2(x, percent(0, 13).y));
  }
  EXPECT_THAT(app.takeSounds(), IsEmpty());
  app.tap("btn_fallback.png");
  EXPECT_EQ(app.transition(), Transition::FadeDown);
}

}  // namespace
}  // namespace sprout
