/*
 * Keeps the tree of nodes, places them, runs their actions and timers, and draws them. children_
 * stays sorted by zOrder_: adopt inserts in order, and renderContent relies on it. Stopping an
 * action or timer only sets a flag; the entry is erased after the walk in advanceActions or
 * advanceTimers, so a callback can stop what is being walked.
 */
#include "engine/node.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/director.h"

namespace sprout {

void Node::adopt(std::unique_ptr<Node> child, int z) {
  child->parent_ = this;
  child->zOrder_ = z;
  // Goes behind all equal z in the vector, so siblings of one z keep their order of adding.
  const auto place = std::ranges::upper_bound(children_, z, {}, &Node::zOrder_);
  children_.insert(place, std::move(child));
}

// Needs a parent. The pointer is moved out before the erase, which would otherwise destroy the
// node.
std::unique_ptr<Node> Node::detach() {
  auto& siblings = std::exchange(parent_, nullptr)->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  return self;
}

void Node::removeFromParent() {
  if (!parent_) return;
  forEachNode([](Node& node) {
    node.stopAllActions();
    for (Timer& timer : node.timers_) timer.isStopped = true;
  });
  director().retire(detach());
}

void Node::setZOrder(int z) {
  // Read first, as detach clears parent_.
  Node* const owner = parent_;
  if (owner && z != zOrder_) owner->adopt(detach(), z);
}

void Node::forEachNode(const std::function<void(Node&)>& visit) {
  visit(*this);
  for (const auto& child : children_) child->forEachNode(visit);
}

bool Node::isShown() const {
  return isVisible_ && (!parent_ || parent_->isShown());
}

Transform Node::toParent() const {
  const float radians = -rotation_ / kDegreesPerRadian;
  const float cos = rotation_ == 0 ? 1 : std::cos(radians);
  const float sin = rotation_ == 0 ? 0 : std::sin(radians);
  // Scales, then turns: at 90 degrees cos is 0 and sin is -1, so the x axis points down, which is
  // clockwise.
  Transform transform{cos * scale_.x, sin * scale_.x, -sin * scale_.y, cos * scale_.y, 0, 0};
  // Puts the anchor at the position: unrotated content of 100 by 40, anchored at its centre, at
  // scale 2 and position (300, 200), has its bottom left at (200, 160).
  const Vec2 origin =
      position_ - transform.apply(Vec2(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height));
  transform.tx = origin.x;
  transform.ty = origin.y;
  return transform;
}

Transform Node::toWindow() const {
  return parent_ ? parent_->toWindow() * toParent() : toParent();
}

void Node::runAction(const Action& action) {
  // start gets the entry's own run, which the list keeps at one address.
  RunningAction& running = actions_.emplace_back(RunningAction{{*this}, action, director().time()});
  running.step = running.action.start(running.run);
}

void Node::stopAllActions() {
  for (RunningAction& running : actions_) running.run.isStopped = true;
  isBlinkedOff_ = false;
}

bool Node::hasActions() const {
  return std::ranges::any_of(actions_, [](const RunningAction& running) { return !running.run.isStopped; });
}

Node::TimerId Node::schedule(double intervalSeconds, std::function<void()> tick) {
  // An interval of 0 would keep the loop in advanceTimers from ending.
  assert(intervalSeconds > 0);
  const Duration interval = fromSeconds(intervalSeconds);
  timers_.push_back({++latestTimer_, interval, std::move(tick), director().time() + interval});
  return latestTimer_;
}

void Node::unschedule(TimerId id) {
  for (Timer& timer : timers_) timer.isStopped |= timer.id == id;
}

void Node::advance(Duration) {
  if (!actions_.empty()) advanceActions(director().time());
  if (!timers_.empty()) advanceTimers(director().time());
}

void Node::advanceActions(Duration now) {
  for (RunningAction& running : actions_) {
    // What a callback has just started begins with the next frame.
    if (running.run.isStopped || running.startTime == now) continue;
    // Capped, so a late frame still ends on exactly the full duration.
    const Duration elapsed = std::min(now - running.startTime, running.action.duration);
    running.step(elapsed);
    if (elapsed == running.action.duration) running.run.isStopped = true;
  }
  actions_.remove_if([](const RunningAction& running) { return running.run.isStopped; });
}

void Node::advanceTimers(Duration now) {
  for (Timer& timer : timers_) {
    while (timer.dueTime <= now && !timer.isStopped) {
      // With an interval of 0.1 and a tick due at 1.0, a frame at 1.25 ticks three times and
      // leaves 1.3 due.
      timer.dueTime += timer.interval;
      timer.tick();
    }
  }
  timers_.remove_if([](const Timer& timer) { return timer.isStopped; });
}

void Node::render(Painter& painter, const Transform& parentToDevice, int parentOpacity) {
  if (!isVisible_ || isBlinkedOff_) return;
  // Opacity 128 under a parent's 128 gives 64.
  renderContent(painter, parentToDevice * toParent(), parentOpacity * opacity_ / kOpaque);
}

void Node::renderContent(Painter& painter, const Transform& toDevice, int opacity) {
  const auto inFront = std::ranges::lower_bound(children_, 0, {}, &Node::zOrder_);
  const auto renderChild = [&](const auto& child) { child->render(painter, toDevice, opacity); };
  std::for_each(children_.begin(), inFront, renderChild);
  draw(painter, toDevice, {color_.r, color_.g, color_.b, static_cast<std::uint8_t>(opacity)});
  std::for_each(inFront, children_.end(), renderChild);
}

}  // namespace sprout
