// Touches and keys, the nodes that listen to them, and how they get there.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/node.h"

namespace sprout {

using TouchId = std::int64_t;

// Locations are in the space of the node that receives the touch.
struct Touch {
  TouchId id = 0;
  Vec2 location;
  Vec2 previous;
  Vec2 start;
};

enum class Key { Back = 6, Backspace, Delete, Enter, Left, Right };

// A listener never gets the rest of a touch whose beginning it did not get.
class TouchListener : public Node {
 public:
  virtual void onTouchBegan(const Touch&) {}
  virtual void onTouchMoved(const Touch&) {}
  virtual void onTouchEnded(const Touch&) {}
  virtual void onTouchCancelled(const Touch&) {}
};

// Gets every key, and every touch that no widget takes: each finger on its own.
class Layer : public TouchListener {
 public:
  // All the fingers that moved together, after `onTouchMoved` for each.
  virtual void onTouchesMoved(std::span<const Touch>) {}
  virtual void onKeyReleased(Key) {}
};

// While shown and enabled, takes the touches that begin on it, one finger at a time, for itself alone.
class Widget : public TouchListener {
 public:
  bool isEnabled() const { return isEnabled_; }
  virtual void setEnabled(bool enabled) { isEnabled_ = enabled; }
  bool covers(Vec2 point) const { return Rect({}, contentSize()).contains(point); }

  // Positive notches scroll towards the start.
  virtual void onWheel(float /*notches*/) {}

  // The widget that was touched last has the focus, if it takes text, and gets what is typed.
  virtual bool takesText() const { return false; }
  virtual void onFocusChanged(bool /*hasFocus*/) {}
  virtual void onTextTyped(const std::string& /*text*/) {}
  virtual void onTextComposed(const std::string& /*unfinished*/) {}
  virtual void onEditKey(Key) {}

 private:
  bool isEnabled_ = true;
};

// Takes input in window coordinates and hands it to the listeners of one scene.
class InputRouter {
 public:
  struct Finger {
    TouchId id;
    Vec2 point;
  };

  // Forgets all touches and the focus. Without a scene, input is dropped, but for the fingers that go down
  // meanwhile: each of them begins on the next scene when it first moves there.
  void setScene(Scene* scene);
  // Called when a node leaves the scene.
  void forget(const Node& node);

  void touchBegan(Finger finger);
  void touchesMoved(std::span<const Finger> fingers);
  void touchEnded(Finger finger);
  void touchCancelled(TouchId id);
  void cancelAllTouches();
  void keyReleased(Key key);
  void wheelTurned(Vec2 point, float notches);

  // The widget to send typed text to, if any.
  Widget* focus() const { return focus_ && focus_->isEnabled() ? focus_ : nullptr; }

 private:
  struct Track {
    Touch touch;
    std::vector<TouchListener*> listeners;
  };
  using Handler = void (TouchListener::*)(const Touch&);

  std::vector<Layer*> layers() const;
  Widget* widgetAt(Vec2 point) const;
  bool isHeld(const TouchListener& listener) const;
  void setFocus(Widget* widget);
  void beginIfWaiting(TouchId id);
  void deliver(Track track, Handler handler);

  Scene* scene_ = nullptr;
  Widget* focus_ = nullptr;
  std::map<TouchId, Track> tracks_;
  std::map<TouchId, Vec2> waiting_;  // fingers that went down while there was no scene, and where they are
};

}  // namespace sprout
