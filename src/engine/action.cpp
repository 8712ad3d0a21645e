/*
 * Builds actions as values that hold a duration, a function that starts a run and, where possible,
 * a way to make the reverse. Starting a run reads the node's present state and gives a step, which
 * is then called with the time elapsed since the start. Simple changes go through `timed`, which
 * turns that time into a share from 0 to 1. Sequences and repeats go through `chain`, which starts
 * an action when its turn comes, so it builds on what the one before it left behind.
 */
#include "engine/action.h"

#include <cassert>
#include <memory>
#include <numeric>

#include "engine/sprite.h"
#include "engine/texture.h"

namespace sprout {
namespace {

using Apply = std::function<void(float share)>;

// `begin` looks at the node as the action starts and returns what to do as time goes by.
Action timed(double seconds, std::function<Apply(Node&)> begin, std::function<Action()> reversed = {}) {
  const Duration duration = fromSeconds(seconds);
  // `begin` is called for every run, so one action value can run on several nodes, with starting
  // values of their own.
  const auto start = [duration, begin = std::move(begin)](Action::Run& run) -> Action::Step {
    return [duration, apply = begin(run.node)](Duration elapsed) {
      // The end gives exactly 1, free of rounding, and a duration of zero never reaches the
      // division.
      apply(elapsed >= duration ? 1 : static_cast<float>(toSeconds(elapsed) / toSeconds(duration)));
    };
  };
  return {duration, start, std::move(reversed)};
}

Apply travel(Node& node, Vec2 target, float height, int jumps) {
  return [&node, from = node.position(), ticket = node.beginMove(), target, height, jumps](float share) {
    // A later move has taken a newer ticket, so this one runs out its time without touching the
    // position.
    if (!node.isLatestMove(ticket)) return;
    // The part of the current jump gone by. With 2 jumps, a share of 0.25 gives 0.5, where the
    // parabola below reaches the full height; at a share of 1 it is 0, so the node lands on the
    // target.
    const float arc = std::fmod(share * jumps, 1.0f);
    node.setPosition(lerp(from, target, share) + Vec2(0, height * 4 * arc * (1 - arc)));
  };
}

Apply resize(Node& node, Scale to) {
  return [&node, from = node.scale(), to](float share) {
    node.setScale({std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)});
  };
}

Apply turn(Node& node, float degrees) {
  // Drops whole turns, which look the same: 725 degrees start as 5.
  return [&node, from = std::fmod(node.rotation(), 360.0f), degrees](float share) {
    node.setRotation(from + degrees * share);
  };
}

// Runs `count` actions one after another; time left over by one goes to the next.
Action::Step chain(Action::Run& run, long long count, std::function<const Action&(long long)> actionAt) {
  return [&run, count, actionAt = std::move(actionAt), index = 0LL, began = Duration(),
          step = Action::Step()](Duration elapsed) mutable {
    // One call may finish several actions. With actions of 1 s and 0.5 s, an elapsed 1.2 s ends
    // the first and brings the second to 0.2 s. The stop flag is looked at before every action, so
    // one that stops the run keeps the next from starting.
    while (index < count && !run.isStopped) {
      const Action& action = actionAt(index);
      if (!step) step = action.start(run);
      // Capped, so that an action's last step gets its exact duration even when the frame
      // overshoots it.
      step(std::min(elapsed - began, action.duration));
      if (elapsed - began < action.duration) return;
      began += action.duration;
      // Makes the next round start its action afresh, from the node's state at that moment.
      step = nullptr;
      ++index;
    }
  };
}

Action repeated(Action action, long long times, Duration duration) {
  // The lambdas share ownership of the action, so the reference given to `chain` stays valid while
  // a run lasts.
  return {duration, [shared = std::make_shared<Action>(std::move(action)), times](Action::Run& run) {
            return chain(run, times, [shared](long long) -> const Action& { return *shared; });
          }};
}

std::vector<Action> eachReversed(const std::vector<Action>& actions) {
  std::vector<Action> result;
  for (auto action = actions.rbegin(); action != actions.rend(); ++action) result.push_back(reverse(*action));
  return result;
}

}  // namespace

std::vector<Frame> numberedFrames(const std::string& prefix, int count) {
  std::vector<Frame> frames;
  for (int i = 1; i <= count; ++i) frames.push_back({prefix + std::to_string(i) + ".png"});
  return frames;
}

Action moveTo(double seconds, Vec2 target) {
  // With no jumps the arc stays at 0, which leaves a straight line. Going through the jump also
  // makes moves and jumps take tickets from the same node.
  return jumpTo(seconds, target, 0, 0);
}

Action moveBy(double seconds, Vec2 offset) {
  return jumpBy(seconds, offset, 0, 0);
}

Action jumpTo(double seconds, Vec2 target, float height, int jumps) {
  return timed(seconds, [=](Node& node) { return travel(node, target, height, jumps); });
}

Action jumpBy(double seconds, Vec2 offset, float height, int jumps) {
  // The target is worked out when the run starts, not when the action is built. The reverse keeps
  // the height, so it also arcs the same way up.
  return timed(
      seconds, [=](Node& node) { return travel(node, node.position() + offset, height, jumps); },
      [=] { return jumpBy(seconds, -offset, height, jumps); });
}

Action scaleTo(double seconds, Scale target) {
  return timed(seconds, [=](Node& node) { return resize(node, target); });
}

Action scaleBy(double seconds, Scale factor) {
  return timed(
      seconds,
      [=](Node& node) { return resize(node, Scale(node.scale().x * factor.x, node.scale().y * factor.y)); },
      [=] { return scaleBy(seconds, Scale(1 / factor.x, 1 / factor.y)); });
}

Action rotateTo(double seconds, float degrees) {
  // From 350 to 10 degrees the difference of -340 becomes +20, so the node turns on through 360.
  return timed(seconds,
               [=](Node& node) { return turn(node, std::remainder(degrees - node.rotation(), 360.0f)); });
}

Action rotateBy(double seconds, float degrees) {
  return timed(
      seconds, [=](Node& node) { return turn(node, degrees); }, [=] { return rotateBy(seconds, -degrees); });
}

Action fadeTo(double seconds, int opacity) {
  return timed(seconds, [=](Node& node) -> Apply {
    return [&node, from = node.opacity(), opacity](float share) {
      node.setOpacity(static_cast<int>(std::lround(from + (opacity - from) * share)));
    };
  });
}

Action fadeIn(double seconds) {
  Action action = fadeTo(seconds, Node::kOpaque);
  // Made on demand: fading in and out name each other as reverse, and building both at once would
  // recurse without end.
  action.reversed = [=] { return fadeOut(seconds); };
  return action;
}

Action fadeOut(double seconds) {
  Action action = fadeTo(seconds, 0);
  action.reversed = [=] { return fadeIn(seconds); };
  return action;
}

Action blink(double seconds, int blinks) {
  return tween(seconds, [=](Node& node, float share) {
    // The first half of a blink is hidden, the second shown. At a share of 1 the remainder is 0
    // again for whole blinks, so without the first test the node would end hidden.
    node.setBlinkedOff(share < 1 && std::fmod(share * blinks, 1.0f) < 0.5f);
  });
}

Action animate(const std::vector<Frame>& frames, double secondsPerFrame, bool restore) {
  auto pictures = std::make_shared<std::vector<Sprite::Picture>>();
  // Textures are fetched while the action is built; its runs and copies share the list.
  for (const Frame& frame : frames) pictures->push_back({textures().get(frame.image), frame.rect});
  // At least one tick, because the step divides by it.
  const Duration frameTime = std::max(fromSeconds(secondsPerFrame), Duration(1));
  const long count = std::ssize(frames);
  assert(count > 0);
  return {frameTime * count, [=](Action::Run& run) -> Action::Step {
            // Throws `std::bad_cast` on a node that is not a sprite.
            auto& sprite = dynamic_cast<Sprite&>(run.node);
            return [=, &sprite, before = sprite.picture()](Duration elapsed) {
              const long index = elapsed / frameTime;
              // The index equals the count only at the very end. With 3 frames of 0.1 s, 0.25 s
              // shows the third; 0.3 s gives index 3, which means the earlier picture or, without
              // `restore`, the third again.
              sprite.setPicture(index == count && restore ? before : (*pictures)[std::min(index, count - 1)]);
            };
          }};
}

Action progressTo(double seconds, float percentage) {
  return timed(seconds, [=](Node& node) -> Apply {
    auto& timer = dynamic_cast<ProgressTimer&>(node);
    return [&timer, from = timer.percentage(), percentage](float share) {
      timer.setPercentage(std::lerp(from, percentage, share));
    };
  });
}

Action tween(double seconds, std::function<void(Node&, float)> apply) {
  return timed(seconds, [apply = std::move(apply)](Node& node) -> Apply {
    return [&node, apply](float share) { apply(node, share); };
  });
}

Action delay(double seconds) {
  Action action = tween(seconds, [](Node&, float) {});
  action.reversed = [=] { return delay(seconds); };
  return action;
}

Action call(std::function<void()> function) {
  // With no duration the first step already has a share of 1, and `chain` drops it after that one
  // call.
  return tween(0, [function = std::move(function)](Node&, float) { function(); });
}

Action removeSelf() {
  return tween(0, [](Node& node, float) { node.removeFromParent(); });
}

Action sequence(std::vector<Action> actions) {
  const auto shared = std::make_shared<std::vector<Action>>(std::move(actions));
  Duration duration{};
  for (const Action& action : *shared) {
    duration = action.duration == Duration::max() ? action.duration : duration + action.duration;
  }
  const auto start = [shared](Action::Run& run) {
    return chain(run, std::ssize(*shared), [shared](long long i) -> const Action& { return (*shared)[i]; });
  };
  return {duration, start, [shared] { return sequence(eachReversed(*shared)); }};
}

Action spawn(std::vector<Action> actions) {
  Duration duration{};
  // Lasts as long as its longest action.
  for (const Action& action : actions) duration = std::max(duration, action.duration);
  const auto start = [actions](Action::Run& run) -> Action::Step {
    std::vector<Action::Step> steps;
    // A sequence of one does nothing more once it has ended.
    for (const Action& action : actions) steps.push_back(sequence({action}).start(run));
    return [steps](Duration elapsed) {
      // Shorter actions are still stepped after their end; the wrapping in a sequence keeps a
      // `call` from firing again on later frames. All share one run, so once it is stopped the
      // remaining steps do nothing.
      for (const Action::Step& step : steps) step(elapsed);
    };
  };
  return {duration, start, [actions] { return spawn(eachReversed(actions)); }};
}

Action repeat(Action action, int times) {
  // Taken before the action is moved from.
  const Duration duration = action.duration * times;
  return repeated(std::move(action), times, duration);
}

Action repeatForever(Action action) {
  // Without a duration, `chain` would go round in its loop and not return to the frame.
  assert(action.duration > Duration());
  return repeated(std::move(action), std::numeric_limits<long long>::max(), Duration::max());
}

Action reverse(const Action& action) {
  // Actions to a fixed target, such as `moveTo`, have no reverse, and neither has a sequence that
  // contains one.
  assert(action.reversed);
  return action.reversed();
}

}  // namespace sprout
