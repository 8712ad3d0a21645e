/*
 * Checks everything in the engine that depends on time: node timers, the frame pacer, the clock
 * and random seed, and actions on sprites. Most tests start a timer or an action, advance the app
 * by a chosen span and compare the state at that moment, so each span is picked to fall inside a
 * certain phase. The pacer test needs no app, as it hands in its instants itself.
 */
#include "engine/stage.h"

namespace sprout {
namespace {

using namespace std::chrono_literals;

class Timers : public Stage {};

TEST_F(Timers, KeepTheirRemainder) {
  int fast = 0, slow = 0;
  scene.schedule(0.03, [&] { ++fast; });
  scene.schedule(1, [&] { ++slow; });
  app.advance(0.975);
  EXPECT_EQ(slow, 0);
  app.advance();
  EXPECT_EQ(slow, 1);
  app.advance(2);
  // Three seconds hold 100 periods of 0.03. A timer that dropped the part of a frame beyond its
  // due time would fall behind this count.
  EXPECT_EQ(fast, 100);
}

TEST_F(Timers, StopWhenUnscheduledOrWhenTheirNodeIsRemoved) {
  int ticks = 0;
  Node& parent = scene.add<Node>();
  parent.schedule(0.01, [&] { parent.removeFromParent(); });
  parent.add<Node>().schedule(0.01, [&] { ++ticks; });
  // The callback reads `timer` by reference, which works because it first runs after schedule()
  // has returned and set it.
  const Node::TimerId timer = scene.schedule(0.01, [&] {
    ticks += 10;
    scene.unschedule(timer);
  });
  app.advance(1);
  // The units count the child's ticks and the tens the scene's: 10 means that the child never
  // ticked and the scene's timer did once.
  EXPECT_EQ(ticks, 10);
}

TEST(Pacing, CatchesUpByAFewFramesAtMost) {
  const FramePacer::Instant start;
  FramePacer pacer(25ms, start);
  EXPECT_EQ(pacer.takeDueFrames(start), 1);
  EXPECT_EQ(pacer.takeDueFrames(start + 24ms), 0);
  // The frames due at 25 and 50 ms are both handed out.
  EXPECT_EQ(pacer.takeDueFrames(start + 60ms), 2);
  EXPECT_EQ(pacer.takeDueFrames(start + 10s), FramePacer::kMostFramesAtOnce);
  // The backlog is dropped, and the rhythm starts again from the late instant.
  EXPECT_EQ(pacer.nextFrame(), start + 10s + 25ms);
}

TEST_F(Timers, TheClockAndTheSeedCanBeSet) {
  engine().setClock(Engine::WallTime(1000s));
  app.advance(2);
  EXPECT_EQ(engine().now(), Engine::WallTime(1002s));
  const auto draw = [](unsigned seed) {
    engine().fixSeed(seed);
    engine().reseed();
    return range_random(0, 1'000'000);
  };
  // Each draw is the first number after reseeding, so it depends on the seed alone.
  EXPECT_EQ(draw(5), draw(5));
  EXPECT_NE(draw(5), draw(6));
}

class Actions : public Stage {
 protected:
  Sprite& sprite = scene.add<Sprite>(picture(10, 10, kRed));
};

TEST_F(Actions, ASequenceCarriesLeftOverTimeAndReverses) {
  const Action out = sequence({moveBy(0.01, {10, 0}), spawn({moveBy(0.09, {0, 90}), rotateBy(0.04, 40)})});
  sprite.runAction(sequence({out, reverse(out)}));
  app.advance(0.05);
  // Of the 0.05 s the first move uses 0.01, and the remaining 0.04 bring 40 of the 90 upwards and
  // the whole rotation.
  EXPECT_THAT(sprite.position(), IsAt({10, 40}));
  EXPECT_FLOAT_EQ(sprite.rotation(), 40);
  app.advance(0.15);
  EXPECT_THAT(sprite.position(), IsAt({0, 0}));
  EXPECT_FALSE(sprite.hasActions());
}

TEST_F(Actions, ScaleByIsRelativeAndRepeats) {
  sprite.setScale({2, 3});
  sprite.runAction(repeat(scaleBy(0.1, 2), 3));
  app.advance(1);
  // Each round doubles the scale it finds, so three rounds multiply {2, 3} by 8.
  EXPECT_EQ(sprite.scale(), Scale(16, 24));
}

TEST_F(Actions, TheLaterOfTwoMovesDecidesTheEnd) {
  sprite.runAction(moveTo(2, {100, 0}));
  app.advance(0.5);
  sprite.runAction(jumpTo(0.5, {0, 50}, 20, 2));
  app.advance(3);
  // The first move would last a second longer than the jump, yet it must not pull the sprite back
  // to {100, 0}.
  EXPECT_THAT(sprite.position(), IsAt({0, 50}));
}

TEST_F(Actions, ABlinkHidesItsNodeAndEndsAsItBegan) {
  sprite.runAction(blink(1, 2));
  // Each of the two blinks takes 0.5 s, hidden in its first half: 0.1 is hidden, 0.35 shown and
  // 0.6 hidden again, where stopping has to bring the sprite back.
  app.advance(0.1);
  EXPECT_THAT(pixel(1, 1), LooksLike(kBlack));
  app.advance(0.25);
  EXPECT_THAT(pixel(1, 1), LooksLike(kRed));
  app.advance(0.25);
  sprite.stopAllActions();
  EXPECT_THAT(pixel(1, 1), LooksLike(kRed));

  sprite.setVisible(false);
  sprite.runAction(blink(1, 2));
  app.advance(1);
  EXPECT_FALSE(sprite.isVisible());
}

TEST_F(Actions, AnAnimationFrameBringsItsOwnSize) {
  const std::vector<Frame> frames = {{picture(20, 30, kBlue)}, {picture(50, 50, kGreen), {0, 0, 8, 6}}};
  sprite.runAction(animate(frames, 0.1, true));
  app.advance(0.05);
  EXPECT_EQ(sprite.contentSize(), Size(20, 30));
  app.advance(0.1);
  EXPECT_EQ(sprite.contentSize(), Size(8, 6));
  app.advance(0.05);
  EXPECT_EQ(sprite.contentSize(), Size(10, 10));
}

TEST_F(Actions, ACallbackMayStopActionsRemoveItsNodeOrReplaceTheScene) {
  const std::function<void(Node&)> callbacks[] = {
      [](Node& node) { node.stopAllActions(); },
      [](Node& node) { node.removeFromParent(); },
  };
  int reached = 0;
  for (const auto& callback : callbacks) {
    Node& node = scene.add<Node>();
    node.runAction(sequence({call([&] { callback(node); }), call([&] { ++reached; })}));
    app.advance(0.1);
  }
  sprite.runAction(call([] { director().replaceScene(std::make_unique<Scene>()); }));
  scene.add<Node>().runAction(call([&] { ++reached; }));
  app.advance(0.1);
  // Neither the rest of a sequence nor another node's action may run once a callback has stopped
  // it, removed its node or replaced the scene.
  EXPECT_EQ(reached, 0);
  EXPECT_THAT(app.all<Sprite>(), IsEmpty());
}

}  // namespace
}  // namespace sprout
