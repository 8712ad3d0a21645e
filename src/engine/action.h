// Actions: changes of a node over time. An action is a value that any number of nodes can run:
//
//   star.runAction(sequence({moveBy(1, {0, 50}), fadeOut(0.5), removeSelf()}));
//
// Times are in seconds.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/time.h"

namespace sprout {

class Node;

struct Action {
  // One run of an action on a node.
  struct Run {
    Node& node;
    bool isStopped = false;
  };
  // Brings the node to the given time since the start; called last with the whole duration.
  using Step = std::function<void(Duration)>;

  Duration duration{};
  std::function<Step(Run&)> start{};
  std::function<Action()> reversed{};  // empty where there is no way back
};

// One picture of an animation: a whole file, or a rectangle of it (pixels from its top left).
struct Frame {
  std::string image;
  Rect rect{};
};

// The files prefix1.png to prefix<count>.png.
std::vector<Frame> numberedFrames(const std::string& prefix, int count);

// A move or jump takes over from any earlier one on its node, so the later decides where the node ends.
Action moveTo(double seconds, Vec2 target);
Action moveBy(double seconds, Vec2 offset);
Action jumpTo(double seconds, Vec2 target, float height, int jumps);
Action jumpBy(double seconds, Vec2 offset, float height, int jumps);

Action scaleTo(double seconds, Scale target);
// Relative to the scale at the action's start.
Action scaleBy(double seconds, Scale factor);

// Clockwise, in degrees. `rotateTo` goes the shorter way round.
Action rotateTo(double seconds, float degrees);
Action rotateBy(double seconds, float degrees);

Action fadeTo(double seconds, int opacity);
Action fadeIn(double seconds);
Action fadeOut(double seconds);

// Ends with the visibility that it began with, also when it is stopped early.
Action blink(double seconds, int blinks);

// For sprites. Each frame brings its own size; `restore` puts the earlier picture back at the end.
Action animate(const std::vector<Frame>& frames, double secondsPerFrame, bool restore = false);
// For progress timers.
Action progressTo(double seconds, float percentage);

// Calls `apply` with the share of the time gone by, from 0 to 1.
Action tween(double seconds, std::function<void(Node&, float)> apply);

Action delay(double seconds);
// The function may remove its node, stop actions or replace the scene.
Action call(std::function<void()> function);
Action removeSelf();

Action sequence(std::vector<Action> actions);
Action spawn(std::vector<Action> actions);
Action repeat(Action action, int times);
Action repeatForever(Action action);
// Undoes a "by" action, a fade in or out, or a sequence or spawn of such.
Action reverse(const Action& action);

}  // namespace sprout
