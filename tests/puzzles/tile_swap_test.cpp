#include "levelselect/level_select.h"
#include "puzzles/tile_swap/game_sence14.h"
#include "support/app_test.h"
#include "support/players/tile_swap_player.h"

namespace sprout {
namespace {

class TileSwap : public AppTest {
 protected:
  void startLevel(int level) {
    app.open(numbered("game14:", level, ""));
    player.start();
    app.takeSounds();
  }
  bool blinks(const Sprite& piece) {
    return app.advanceUntil([&] { return piece.isBlinkedOff(); }, 1);
  }

  TileSwapPlayer player{app};
};

TEST_F(TileSwap, EveryLevelCanBeWon) {
  for (int level = 1; level <= 12; ++level) {
    SCOPED_TRACE(level);
    app.seed = level;
    startLevel(level);
    ASSERT_THAT(app.sprites(numbered("game14_", level, ".jpg")), SizeIs(24));
    ASSERT_TRUE(player.placeOne());
    EXPECT_EQ(app.screen<GameScene>().state(), GameState::Playing);
    player.solve();
    EXPECT_EQ(std::ranges::count(app.takeSounds(), "ef_win.mp3"), 1);
    app.advance(1);
    EXPECT_EQ(app.stored("finishGateId_game14"), level);
  }
}

TEST_F(TileSwap, ThePreviewStopsTheClockAndAnswersOnlyItsTwoButtons) {
  app.launch("game14:1");
  app.takeSounds();
  app.tap("game14_1.jpg");
  app.advance(5);
  EXPECT_TRUE(app.showsText("600"));
  EXPECT_THAT(app.takeSounds(), IsEmpty());

  player.start();
  EXPECT_THAT(app.takeSounds(), ElementsAre("ef_btn.mp3"));
  EXPECT_FALSE(app.shows("game14_game_start.png"));
  app.advance(2);
  EXPECT_TRUE(app.showsText("598"));

  app.open("game14:1");
  app.tap("btn_fallback.png");
  EXPECT_TRUE(app.isOn<LevelSelect>());
}

TEST_F(TileSwap, ASecondTapCancelsTheSelection) {
  startLevel(1);
  const Sprite &first = *player.pieces()[0], &second = *player.pieces()[1];
  const Vec2 place = first.position();
  app.tap(first);
  EXPECT_TRUE(blinks(first));
  app.tap(first);
  EXPECT_FALSE(blinks(first));
  app.tap(second);
  EXPECT_TRUE(blinks(second));
  EXPECT_THAT(first.position(), IsAt(place));
}

TEST_F(TileSwap, TapsAreRefusedUntilASwapHasEnded) {
  startLevel(1);
  const Sprite &first = *player.pieces()[0], &second = *player.pieces()[1], &third = *player.pieces()[2];
  const Vec2 firstPlace = first.position(), secondPlace = second.position();
  app.tap(first);
  app.tap(second);
  app.advance(0.95);
  app.takeSounds();
  app.tap(third);
  EXPECT_THAT(app.takeSounds(), ElementsAre("ef_gamebtn.mp3", "ef_wrong.mp3"));
  EXPECT_FALSE(blinks(third));
  EXPECT_THAT(first.position(), IsAt(secondPlace));
  EXPECT_THAT(second.position(), IsAt(firstPlace));
  app.tap(third);
  EXPECT_TRUE(blinks(third));
}

// The share of the pixels in which two pieces plainly differ.
double difference(const Image& picture, int a, int b) {
  constexpr int kSide = 100, kColumns = 4;
  int differing = 0;
  for (int i = 0; i < kSide * kSide; ++i) {
    const auto pixel = [&](int piece) {
      return picture.at(piece % kColumns * kSide + i % kSide, piece / kColumns * kSide + i / kSide);
    };
    const Color p = pixel(a), q = pixel(b);
    differing += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60;
  }
  return static_cast<double>(differing) / (kSide * kSide);
}

TEST_F(TileSwap, NoTwoPiecesOfAPictureLookAlike) {
  for (int level = 1; level <= 12; ++level) {
    const Image picture = Image::load(Driver::pack() / numbered("game14_", level, ".jpg")).value();
    ASSERT_EQ(Size(picture.width, picture.height), Size(400, 600));
    for (int a = 0; a < 24; ++a) {
      for (int b = 0; b < a; ++b) {
        EXPECT_GT(difference(picture, a, b), 0.25) << "level " << level << ": " << b + 1 << " and " << a + 1;
      }
    }
  }
}

}  // namespace
}  // namespace sprout
