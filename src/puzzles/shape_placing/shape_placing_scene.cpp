/*
 * Runs a queue of shapes through play one at a time. showNext puts the next one at the waiting
 * place, beginDrag hands it to the drag, and letting go ends the drag and calls showNext again,
 * until the queue is used up and the derived scene's onLastShapeReleased runs instead. A derived
 * scene therefore enqueues all its shapes before its first showNext, and calls beginDrag from its
 * own touch handler.
 */
#include "puzzles/shape_placing/shape_placing_scene.h"

#include <utility>

namespace sprout {
namespace {

constexpr int kCountdownSeconds = 5;

}  // namespace

ShapePlacingScene::ShapePlacingScene(const FrameValues& frame, const PhysicsValues& physicsValues,
                                     const ShapePlacingValues& placing, int id)
    : PhysicsScene(frame, physicsValues, id), placing(placing) {}

void ShapePlacingScene::enqueue(Actor& shape) {
  shape.setVisible(false);
  shapes.push_back(&shape);
}

Actor* ShapePlacingScene::upcoming(int turns) const {
  // With two shapes shown, upcoming(1) asks for number 3, at index 2; past the end it gives null.
  // Before the first showNext, turns must be at least 1.
  const size_t number = shownIndex + turns;
  return number <= shapes.size() ? shapes.at(number - 1) : nullptr;
}

void ShapePlacingScene::showNext() {
  currentShape = upcoming(1);
  if (!currentShape) return onLastShapeReleased();
  ++shownIndex;
  physics.teleport(*currentShape, placing.waitingPlace);
  currentShape->setVisible(true);
  currentShape->runAction(blink(placing.blinkSeconds, placing.blinks));
  onShapeShown();
}

bool ShapePlacingScene::beginDrag(const Touch& touch) {
  if (!currentShape || isDragging()) return false;
  if (!currentShape->body->GetFixtureList()->TestPoint(physics.toMetres(touch.location))) return false;
  playEffect(placing.grabSound);
  drag.begin(touch, *currentShape->body);
  onPlayTouchMoved(touch);
  return true;
}

void ShapePlacingScene::onPlayTouchMoved(const Touch& touch) {
  Touch held = touch;
  held.location += placing.hang;
  drag.follow(held);
}

void ShapePlacingScene::onPlayTouchEnded(const Touch& touch) {
  if (!drag.belongsTo(touch)) return;
  playEffect(placing.releaseSound);
  b2Body& body = drag.end();
  // A shape attached with fixed rotation can tip over only from here on.
  body.SetFixedRotation(false);
  showNext();
}

void ShapePlacingScene::runCountdown(Vec2 position, int z, std::function<void()> onEnd) {
  const std::string prefix = game.asset("_djsanim_");
  countdownSprite = &addSprite(world, numbered(prefix, 1), position, {.z = z});
  const Action finish = call([this, onEnd = std::move(onEnd)] {
    cancelCountdown();
    onEnd();
  });
  countdownSprite->runAction(sequence({animate(numberedFrames(prefix, kCountdownSeconds), 1), finish}));
}

void ShapePlacingScene::cancelCountdown() {
  // The pointer is cleared as the sprite goes, so a second call does nothing.
  if (countdownSprite) std::exchange(countdownSprite, nullptr)->removeFromParent();
}

}  // namespace sprout
