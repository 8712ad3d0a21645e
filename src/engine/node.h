// The scene graph. A node owns its children, its running actions and its timers.
#pragma once

#include <concepts>
#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"

namespace sprout {

class Painter;

// y runs up, rotation is clockwise in degrees, and children are placed from the bottom left of their
// parent's content. Drawing goes by z-order, then by order of adding; children below 0 go behind the parent.
class Node {
 public:
  static constexpr int kOpaque = 255;
  static constexpr Vec2 kCentre{0.5, 0.5};

  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node() = default;

  template <std::derived_from<Node> T>
  T& addChild(std::unique_ptr<T> child, int z = 0) {
    T& added = *child;
    adopt(std::move(child), z);
    return added;
  }

  template <std::derived_from<Node> T, class... Args>
  T& add(Args&&... args) {
    return addChild(std::make_unique<T>(std::forward<Args>(args)...));
  }

  // Stops everything that runs on the node and below it. The node itself lasts until the end of the
  // frame, so a callback may remove the node it runs on.
  void removeFromParent();

  Node* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  // This node and all below it, in drawing order.
  void forEachNode(const std::function<void(Node&)>& visit);

  Vec2 position() const { return position_; }
  void setPosition(Vec2 position) { position_ = position; }
  Scale scale() const { return scale_; }
  void setScale(Scale scale) { scale_ = scale; }
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }
  // The point of the content, from (0, 0) to (1, 1), that lies at the position.
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 anchor) { anchor_ = anchor; }
  Size contentSize() const { return contentSize_; }
  void setContentSize(Size size) { contentSize_ = size; }
  int zOrder() const { return zOrder_; }
  void setZOrder(int z);
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  // 0 to 255; it also fades the children.
  int opacity() const { return opacity_; }
  void setOpacity(int opacity) { opacity_ = opacity; }

  // A blink does not change this: it only keeps the node from being drawn.
  bool isVisible() const { return isVisible_; }
  void setVisible(bool visible) { isVisible_ = visible; }
  bool isBlinkedOff() const { return isBlinkedOff_; }
  void setBlinkedOff(bool off) { isBlinkedOff_ = off; }
  // Whether this node and all above it are visible.
  bool isShown() const;

  Transform toParent() const;
  Transform toWindow() const;
  // In the parent's space. It follows scale and rotation, and ignores visibility.
  Rect boundingBox() const { return toParent().apply(Rect({}, contentSize_)); }
  bool contains(Vec2 pointInParent) const { return boundingBox().contains(pointInParent); }

  void runAction(const Action& action);
  void stopAllActions();
  bool hasActions() const;

  // Lets a move tell whether a later one has taken over.
  int beginMove() { return ++latestMove_; }
  bool isLatestMove(int ticket) const { return ticket == latestMove_; }

  // Timers keep their remainder, and fire in the order of scheduling, after the node's actions.
  using TimerId = int;
  TimerId schedule(double intervalSeconds, std::function<void()> tick);
  void unschedule(TimerId timer);

  // For the director: one frame of this node's own time, and the drawing of it and its children.
  virtual void advance(Duration frame);
  void render(Painter& painter, const Transform& parentToDevice, int parentOpacity = kOpaque);

 protected:
  // `tint` is the node's colour with its effective opacity.
  virtual void draw(Painter& /*painter*/, const Transform& /*toDevice*/, Color /*tint*/) {}
  virtual void renderContent(Painter& painter, const Transform& toDevice, int opacity);

 private:
  struct RunningAction {
    Action::Run run;
    Action action;
    Duration startTime;
    Action::Step step{};
  };
  struct Timer {
    TimerId id;
    Duration interval;
    std::function<void()> tick;
    Duration dueTime;
    bool isStopped = false;
  };

  void adopt(std::unique_ptr<Node> child, int z);
  std::unique_ptr<Node> detach();
  void advanceActions(Duration now);
  void advanceTimers(Duration now);

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  // Lists, because a callback may add to them while they are walked.
  std::list<RunningAction> actions_;
  std::list<Timer> timers_;
  TimerId latestTimer_ = 0;
  int latestMove_ = 0;

  Vec2 position_;
  Vec2 anchor_;
  Scale scale_;
  Size contentSize_;
  float rotation_ = 0;
  Color color_ = kWhite;
  int opacity_ = kOpaque;
  int zOrder_ = 0;
  int tag_ = 0;
  bool isVisible_ = true;
  bool isBlinkedOff_ = false;
};

// The root of what the director shows.
class Scene : public Node {};

using ScenePtr = std::unique_ptr<Scene>;

}  // namespace sprout
