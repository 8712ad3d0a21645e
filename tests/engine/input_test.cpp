/*
 * Sends touches, keys and the wheel through the engine and checks what reaches layers, buttons,
 * lists and an edit box. The fixtures build on Stage, whose scene exists before their own members
 * are added to it. Gestures go in through the app or straight into the director's input, and the
 * tests then read a log, a click count, the selected rows or pixels. The order of calls matters
 * wherever a fade, a glide or a bounce is running, because the state is checked before and after
 * time has passed.
 */
#include <fmt/format.h>

#include "engine/list_view.h"
#include "engine/stage.h"

namespace sprout {
namespace {

struct ListeningLayer : Layer {
  void onTouchBegan(const Touch& touch) override { note("began", touch); }
  void onTouchMoved(const Touch& touch) override { note("moved", touch); }
  void onTouchEnded(const Touch& touch) override { note("ended", touch); }
  void onTouchCancelled(const Touch& touch) override { note("cancelled", touch); }
  void onTouchesMoved(std::span<const Touch> touches) override {
    log.push_back(fmt::format("{} together", touches.size()));
  }
  void onKeyReleased(Key) override { log.emplace_back("key"); }
  void note(const char* phase, const Touch& touch) {
    log.push_back(fmt::format("{} {}", phase, touch.id));
    points.push_back(touch.location);
  }

  std::vector<std::string> log;
  std::vector<Vec2> points;  // of the touches in the log
};

class Input : public Stage {
 protected:
  ListeningLayer& layer = scene.add<ListeningLayer>();
};

TEST_F(Input, EachFingerIsDeliveredAloneAndWithTheOthers) {
  app.press({10, 10}, 1);
  app.press({20, 20}, 2);
  // Finger 3 never went down, so it gets no "moved" line and is left out of the count in "2
  // together".
  const InputRouter::Finger both[] = {{1, {11, 11}}, {2, {21, 21}}, {3, {0, 0}}};
  director().input().touchesMoved(both);
  app.release({11, 11}, 1);
  // Finger 2 is still down and is cancelled here; finger 1 has already ended and hears nothing
  // more.
  director().stopAnimation();
  EXPECT_THAT(layer.log, ElementsAre("began 1", "began 2", "moved 1", "moved 2", "2 together", "ended 1",
                                     "cancelled 2"));
}

TEST_F(Input, NothingArrivesDuringATransitionNorTheEndOfAnEarlierTouch) {
  app.press({10, 10}, 1);
  auto next = std::make_unique<Scene>();
  const auto& newLayer = next->add<ListeningLayer>();
  director().replaceScene(std::move(next), Transition::Fade, 1);
  app.press({10, 10}, 2);
  app.back();
  // The fade is still running. Finger 1 gets neither an end nor a cancel on the old layer, and
  // finger 2 and the back key leave no trace.
  EXPECT_THAT(layer.log, ElementsAre("began 1"));
  app.settle();
  app.release({10, 10}, 1);
  app.release({10, 10}, 2);
  app.back();
  EXPECT_THAT(newLayer.log, ElementsAre("key"));
}

TEST_F(Input, AFingerThatWentDownDuringATransitionBeginsOnTheNewSceneWhenItMovesThere) {
  auto next = std::make_unique<Scene>();
  const auto& newLayer = next->add<ListeningLayer>();
  director().replaceScene(std::move(next), Transition::Fade, 1);
  app.press({10, 10}, 1);  // and rests
  app.press({20, 20}, 2);
  app.moveTo({25, 20}, 2);
  app.tap(Vec2(50, 50));
  app.settle();
  app.moveTo({30, 20}, 2);
  app.release({35, 20}, 2);
  app.release({10, 10}, 1);
  EXPECT_THAT(newLayer.log, ElementsAre("began 2", "moved 2", "1 together", "ended 2"));
  // Finger 2 begins at {25, 20}, the last place it reached during the fade, and not at {20, 20}
  // where it went down.
  EXPECT_THAT(newLayer.points, ElementsAre(IsAt({25, 20}), IsAt({30, 20}), IsAt({35, 20})));
}

TEST_F(Input, AButtonTakesItsTouchAndClicksOnlyWhenItEndsOnIt) {
  int clicks = 0;
  // At twice its size the picture spans 60 to 140, so the tap at 135 hits only if the scale
  // counts; unscaled it would end at 120.
  Button& button = addButton(layer, picture(40, 40, kRed), {100, 100}, [&] { ++clicks; }, {.scale = 2});
  app.tap(Vec2(135, 100));
  app.drag({100, 100}, {200, 100});
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(layer.log, IsEmpty());

  button.setEnabled(false);
  app.tap(Vec2(100, 100));
  button.setEnabled(true);
  app.press({100, 100});
  button.removeFromParent();
  app.advance();
  app.release({100, 100});
  EXPECT_EQ(clicks, 1);
}

// At rest the centre of row 0 is at 475 and each further row lies 50 lower.
class Lists : public Stage {
 protected:
  // Twenty rows of 50 in a view that reaches from y 300 to 500.
  Lists() {
    list.setPosition(kCanvas.centre());
    const std::string row = picture(30, 30, kRed);
    for (int i = 0; i < 20; ++i) {
      auto button = std::make_unique<Button>(row);
      button->setNineSlice({200, 50});
      list.addItem(std::move(button));
    }
    list.setOnSelect([this](int index) { selected.push_back(index); });
  }
  float rowY(int index) { return app.centreOf(list.item(index)).y; }

  ListView& list = scene.add<ListView>(ListView::Direction::Vertical, Size(200, 200));
  std::vector<int> selected;
};

TEST_F(Lists, TellATapFromADragAndGlideOn) {
  // The finger travels less than 7, which still counts as a tap, and 420 lies in row 1, between
  // 400 and 450.
  app.drag({240, 420}, {243, 426});
  EXPECT_THAT(selected, ElementsAre(1));
  app.drag({240, 320}, {240, 480});
  const float released = rowY(0);
  app.advance(3);
  EXPECT_GT(rowY(0), released + 100);
  EXPECT_THAT(selected, ElementsAre(1));
}

TEST_F(Lists, BounceBackFromTheirEndAndFollowTheWheel) {
  app.drag({240, 480}, {240, 320});
  EXPECT_LT(rowY(0), 450);
  app.advance(1);
  EXPECT_FLOAT_EQ(rowY(0), 475);
  director().input().wheelTurned({240, 400}, -1);
  app.advance(2);
  EXPECT_GT(rowY(0), 550);
}

TEST_F(Lists, JumpWithinTheirBoundsClipAndShowOnlyTheRowsInView) {
  list.jumpToItem(19);
  // The last row cannot be centred without a gap below it, so it stops at the lower edge: 300 plus
  // half a row.
  EXPECT_FLOAT_EQ(rowY(19), 325);
  list.jumpToItem(10);
  EXPECT_FLOAT_EQ(rowY(10), 400);
  // Row 10 spans 375 to 425, so rows 8 to 12 touch the view. Row 8 reaches up to 525 but is cut at
  // 500, which the two pixels and the tap at 510 check.
  EXPECT_THAT(app.all<Button>(), SizeIs(5));
  EXPECT_THAT(pixel(145, 498), LooksLike(kRed));
  EXPECT_THAT(pixel(145, 502), LooksLike(kBlack));
  app.tap(Vec2(240, 510));
  EXPECT_THAT(selected, IsEmpty());
}

class Editing : public Stage {
 protected:
  EditBox& box =
      place(scene, std::make_unique<EditBox>(Size(140, 100), picture(9, 9, kBlack), TextStyle{.size = 20}),
            kCanvas.centre());
};

TEST_F(Editing, TakesTextOnlyWithTheFocusAndCountsCharacters) {
  box.setMaxLength(4);
  app.type("早");
  app.tap(box);
  box.onTextComposed("xiao");
  EXPECT_TRUE(app.showsText("xiao"));
  EXPECT_EQ(box.text(), "");
  app.type("小a芽😀快乐");
  EXPECT_EQ(box.text(), "小a芽😀");
  // Backspace takes the emoji, Left steps before the last character, Backspace takes the "a", and
  // Enter puts a line break in its place.
  for (const Key key : {Key::Backspace, Key::Left, Key::Backspace, Key::Enter}) box.onEditKey(key);
  EXPECT_EQ(box.text(), "小\n芽");
  app.tap(Vec2(5, 5));
  // Three of the four allowed characters are in use, so it is the lost focus and not the limit
  // that keeps this one out.
  app.type("晚");
  EXPECT_EQ(box.text(), "小\n芽");
}

TEST_F(Editing, WrapsAndKeepsTheCaretInView) {
  app.tap(box);
  app.type("一二三四五六七八九十一二三四五六七");
  // Seventeen characters in lines of five fill three lines and leave two on the fourth.
  EXPECT_THAT(app.label(box.text()).lines(), SizeIs(4));
  EXPECT_THAT(pixel(190 + 2 * 20 + 1, 380), LooksLike(kWhite))
      << "the caret, after two characters of the last line";
}

}  // namespace
}  // namespace sprout
