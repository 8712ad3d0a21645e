// What stacking and shape drop share: shapes come into play one after another, are carried on a finger and
// let go, and after the last one a countdown shows whether the pile holds.
#pragma once

#include "frame/drag.h"
#include "frame/physics_scene.h"

namespace sprout {

struct ShapePlacingValues {
  Vec2 waitingPlace;
  Vec2 hang;  // from the finger to the shape, so that the finger does not hide it
  double blinkSeconds;
  int blinks;
  const char* grabSound;
  const char* releaseSound;
};

class ShapePlacingScene : public PhysicsScene {
 public:
  const ShapePlacingValues placing;

  // The shape that waits or is being carried; null after the last one.
  Actor* shapeInPlay() const { return currentShape; }

 protected:
  ShapePlacingScene(const FrameValues& frame, const PhysicsValues& physicsValues,
                    const ShapePlacingValues& placing, int id);

  virtual void onShapeShown() {}
  virtual void onLastShapeReleased() = 0;

  // Hides the shape until its turn. Its body stays solid where it is.
  void enqueue(Actor& shape);
  // The shape that comes so many turns after the one in play, or null.
  Actor* upcoming(int turns) const;
  void showNext();

  bool isDragging() const { return drag.isActive(); }
  // False unless the touch is on the waiting shape.
  bool beginDrag(const Touch& touch);

  // Counts down five seconds, unless it is cancelled.
  void runCountdown(Vec2 position, int z, std::function<void()> onEnd);
  void cancelCountdown();

 private:
  void onPlayTouchMoved(const Touch& touch) override;
  void onPlayTouchEnded(const Touch& touch) override;
  void onPlayTouchCancelled(const Touch& touch) override { onPlayTouchEnded(touch); }

  std::vector<Actor*> shapes;
  size_t shownIndex = 0;  // how many have come into play
  Actor* currentShape = nullptr;
  Drag drag{physics};
  Sprite* countdownSprite = nullptr;
};

}  // namespace sprout
