#include "engine/input.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace sprout {
namespace {

Touch inSpaceOf(const Node& node, const Touch& touch) {
  const Transform toNode = node.toWindow().inverse();
  return {touch.id, toNode.apply(touch.location), toNode.apply(touch.previous), toNode.apply(touch.start)};
}

// A widget answers for all that it holds: a list for the buttons in its rows.
Widget* topmostWidget(Node& node, Vec2 point) {
  if (!node.isVisible()) return nullptr;
  if (auto* widget = dynamic_cast<Widget*>(&node)) {
    return widget->isEnabled() && widget->covers(node.toWindow().inverse().apply(point)) ? widget : nullptr;
  }
  for (const auto& child : node.children() | std::views::reverse) {
    if (Widget* widget = topmostWidget(*child, point)) return widget;
  }
  return nullptr;
}

}  // namespace

void InputRouter::setScene(Scene* scene) {
  scene_ = scene;
  focus_ = nullptr;
  tracks_.clear();
}

void InputRouter::forget(const Node& node) {
  if (focus_ == &node) focus_ = nullptr;
  for (auto& [id, track] : tracks_) std::erase(track.listeners, &node);
}

void InputRouter::touchBegan(Finger finger) {
  touchCancelled(finger.id);  // in case the system lost its end
  if (!scene_) {
    waiting_[finger.id] = finger.point;
    return;
  }
  Track track{{finger.id, finger.point, finger.point, finger.point}, {}};
  Widget* widget = widgetAt(finger.point);
  if (widget && isHeld(*widget)) return;
  setFocus(widget && widget->takesText() ? widget : nullptr);
  if (widget) {
    track.listeners = {widget};
  } else {
    std::ranges::copy(layers(), std::back_inserter(track.listeners));
  }
  tracks_[finger.id] = track;
  deliver(track, &TouchListener::onTouchBegan);
}

void InputRouter::touchesMoved(std::span<const Finger> fingers) {
  std::vector<Track> moved;
  for (const Finger& finger : fingers) {
    beginIfWaiting(finger.id);
    const auto found = tracks_.find(finger.id);
    if (found == tracks_.end()) {
      if (const auto waiting = waiting_.find(finger.id); waiting != waiting_.end())
        waiting->second = finger.point;
      continue;
    }
    Touch& touch = found->second.touch;
    touch.previous = std::exchange(touch.location, finger.point);
    deliver(moved.emplace_back(found->second), &TouchListener::onTouchMoved);
  }
  for (Layer* layer : layers()) {
    std::vector<Touch> touches;
    for (const Track& track : moved) {
      if (std::ranges::count(track.listeners, layer)) touches.push_back(inSpaceOf(*layer, track.touch));
    }
    if (scene_ && !touches.empty()) layer->onTouchesMoved(touches);
  }
}

void InputRouter::touchEnded(Finger finger) {
  waiting_.erase(finger.id);
  auto entry = tracks_.extract(finger.id);
  if (!entry) return;
  Touch& touch = entry.mapped().touch;
  touch.previous = std::exchange(touch.location, finger.point);
  deliver(entry.mapped(), &TouchListener::onTouchEnded);
}

void InputRouter::touchCancelled(TouchId id) {
  waiting_.erase(id);
  if (auto entry = tracks_.extract(id)) deliver(entry.mapped(), &TouchListener::onTouchCancelled);
}

void InputRouter::cancelAllTouches() {
  waiting_.clear();
  while (!tracks_.empty()) touchCancelled(tracks_.begin()->first);
}

void InputRouter::keyReleased(Key key) {
  for (Layer* layer : layers()) {
    if (scene_) layer->onKeyReleased(key);
  }
}

void InputRouter::wheelTurned(Vec2 point, float notches) {
  if (Widget* widget = widgetAt(point)) widget->onWheel(notches);
}

std::vector<Layer*> InputRouter::layers() const {
  std::vector<Layer*> found;
  if (!scene_) return found;
  for (const auto& child : scene_->children() | std::views::reverse) {
    if (auto* layer = dynamic_cast<Layer*>(child.get())) found.push_back(layer);
  }
  return found;
}

Widget* InputRouter::widgetAt(Vec2 point) const {
  return scene_ ? topmostWidget(*scene_, point) : nullptr;
}

bool InputRouter::isHeld(const TouchListener& listener) const {
  return std::ranges::any_of(tracks_ | std::views::values, [&](const Track& track) {
    return std::ranges::count(track.listeners, &listener) > 0;
  });
}

void InputRouter::setFocus(Widget* widget) {
  if (widget == focus_) return;
  if (focus_) focus_->onFocusChanged(false);
  focus_ = widget;
  if (focus_) focus_->onFocusChanged(true);
}

// A finger that went down during a change of scene begins on the new scene when it first moves there, from
// where it was: so a drag that began while the new scene came in still moves what it holds, and a finger
// that only rests or taps meanwhile touches nothing.
void InputRouter::beginIfWaiting(TouchId id) {
  const auto waiting = waiting_.find(id);
  if (!scene_ || waiting == waiting_.end()) return;
  const Finger finger{id, waiting->second};
  waiting_.erase(waiting);
  touchBegan(finger);
}

// The track is a copy, and the scene is checked each time, because a handler may replace the scene.
void InputRouter::deliver(Track track, Handler handler) {
  for (TouchListener* listener : track.listeners) {
    if (scene_) (listener->*handler)(inSpaceOf(*listener, track.touch));
  }
}

}  // namespace sprout
