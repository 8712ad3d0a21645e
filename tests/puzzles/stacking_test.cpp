/*
 * Tests what is particular to game 13, with blocks moved by a ShapePlayer and the screen compared
 * with the level data in stacking. Where the end of a level matters, the first three moves of
 * stackingPlan are placed and the last block is then dragged to a loss or timed against the clock.
 * Results are read from the scene's state, the pictures, the sounds and the labels.
 */
#include "puzzles/stacking/game_sence13.h"
#include "support/app_test.h"
#include "support/players/shape_player.h"

namespace sprout {
namespace {

class Stacking : public AppTest {
 protected:
  GameSence13& scene() const { return app.screen<GameSence13>(); }
};

TEST_F(Stacking, EveryLevelShowsItsPlatformsAndOneBlockAndWaits) {
  const auto picture = [](stacking::Block block) {
    return numbered("game13_shape_", static_cast<int>(block));
  };
  for (int number = 1; number <= 24; ++number) {
    SCOPED_TRACE(number);
    app.open(numbered("game13:", number, ""));
    app.advance(10);
    const auto& [platforms, queue] = stacking::level(number);
    std::vector<std::pair<std::string, Vec2>> expected{{"game13_floor.png", {240, -8}}};
    for (const auto& [block, at] : platforms) expected.emplace_back(picture(block), percent(at.x, at.y));
    expected.emplace_back(picture(queue.front()), Vec2(240, 576));

    // Compared by index, so the order matters: the floor, the platforms as in the level data, then
    // the waiting block. Later blocks of the queue must not be shown.
    const std::vector<Actor*> shown = app.all<Actor>();
    ASSERT_THAT(shown, SizeIs(expected.size()));
    for (size_t i = 0; i < shown.size(); ++i) {
      EXPECT_EQ(shown[i]->image(), expected[i].first);
      EXPECT_THAT(shown[i]->position(), IsAt(expected[i].second));
    }
    EXPECT_EQ(scene().state(), GameState::Playing);
  }
}

TEST_F(Stacking, ABlockKeepsItsAngleOnTheFingerAndTipsOnceLetGo) {
  app.open("game13:2");
  const Actor& block = *scene().shapeInPlay();
  ShapePlayer player(app);
  player.grab();
  player.carryTo({275, 100});
  player.carryTo({275, 80});
  app.advance(1);
  // Compared exactly, since a held block must not turn at all.
  EXPECT_EQ(block.rotation(), 0);
  player.letGo();
  EXPECT_TRUE(app.advanceUntil([&] { return block.rotation() > 10; }, 2));
}

TEST_F(Stacking, ABlockCannotBePickedUpWhileItIsBlinkedOff) {
  app.open("game13:1");
  ASSERT_TRUE(app.advanceUntil([&] { return scene().shapeInPlay()->isBlinkedOff(); }, 0.3));
  app.tap(percent(50, 72));
  EXPECT_FALSE(app.heard("ef_gamebtn.mp3"));
}

TEST_F(Stacking, DraggingABlockOntoTheFloorLosesAndStartsNoCountdown) {
  app.open("game13:1");
  ShapePlayer player(app);
  player.place(std::span(stackingPlan(1)).first(3));
  player.grab();
  player.carryTo({60, 200});
  player.carryTo({60, 20});
  // The loss comes while the block is still held; letting go afterwards must not start the
  // countdown.
  EXPECT_EQ(scene().state(), GameState::Lost);
  player.letGo();
  EXPECT_FALSE(app.heard("ef_clear.mp3") || app.shows("game13_djsanim_1.png"));
}

TEST_F(Stacking, TheClockStopsWithTheLastBlock) {
  app.open("game13:1");
  ShapePlayer player(app);
  player.place(std::span(stackingPlan(1)).first(3));
  // About four seconds are left, less than the five of the countdown, so a win is possible only if
  // the clock stands still.
  ASSERT_TRUE(app.advanceUntil([&] { return app.showsText("4"); }, 600));
  player.place(stackingPlan(1).back());
  const std::vector<std::string> counters = app.labelTexts();
  EXPECT_EQ(player.awaitResult(), GameState::Won);
  EXPECT_EQ(app.labelTexts(), counters);
}

}  // namespace
}  // namespace sprout
