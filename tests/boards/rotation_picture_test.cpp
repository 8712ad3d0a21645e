#include "boards/rotation_picture/game_sence33.h"
#include "support/app_test.h"
#include "support/players/rotation_player.h"

namespace sprout {
namespace {

class RotationPicture : public AppTest {
 protected:
  std::string moves() { return app.labelTexts().at(1); }
  std::string column(int index) {
    std::string values;
    for (const std::string& row : player.board()) values += row[index];
    return values;
  }

  RotationPlayer player{app};
};

TEST_F(RotationPicture, EveryLevelCanBeWon) {
  for (int level = 1; level <= 18; ++level) {
    SCOPED_TRACE(level);
    app.open(numbered("game33:", level, ""));
    EXPECT_NE(player.board(), player.target());
    player.solve();
    app.advance(1);
    EXPECT_EQ(player.board(), player.target());
    EXPECT_EQ(app.stored("finishGateId_game33"), level);
  }
}

TEST_F(RotationPicture, ATapBlinksItsRowAndColumnAndBringsTheArrowsWithoutAMove) {
  app.launch("game33:1");
  app.takeSounds();
  app.tap(Vec2(0, 0));  // where the hidden arrows wait
  EXPECT_THAT(app.takeSounds(), IsEmpty());

  const Vec2 block = RotationPlayer::placeOf(1, 6);
  app.tap(block);
  app.advance();
  std::vector<Sprite*> blinking = app.all<Sprite>();
  std::erase_if(blinking, [](const Sprite* sprite) { return !sprite->isBlinkedOff(); });
  EXPECT_THAT(blinking, SizeIs(17));
  for (const Sprite* each : blinking)
    EXPECT_TRUE(each->position().x == block.x || each->position().y == block.y);

  EXPECT_THAT(app.sprite("game33_direction_up.png").position(), IsAt(perMille(666, 565)));
  EXPECT_THAT(app.sprite("game33_direction_down.png").position(), IsAt(perMille(666, 35)));
  EXPECT_THAT(app.sprite("game33_direction_left.png").position(), IsAt(perMille(70, 454)));
  EXPECT_THAT(app.sprite("game33_direction_right.png").position(), IsAt(perMille(930, 454)));
  EXPECT_THAT(app.takeSounds(), ElementsAre("ef_gamebtn.mp3"));
  EXPECT_EQ(moves(), "0");
}

TEST_F(RotationPicture, EachArrowTurnsItsLineRoundByOnePlace) {
  app.launch("game33:18");
  const std::vector<std::string> start = player.board();
  app.tap(RotationPlayer::placeOf(2, 0));
  app.tap("game33_direction_left.png");
  EXPECT_EQ(player.board()[2], "485005003");
  app.tap("game33_direction_right.png");
  EXPECT_EQ(player.board(), start);
  app.tap("game33_direction_down.png");
  EXPECT_EQ(column(0), "656330010");
  app.tap("game33_direction_up.png");
  EXPECT_EQ(player.board(), start);
  EXPECT_EQ(moves(), "4");
}

}  // namespace
}  // namespace sprout
