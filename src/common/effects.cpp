/*
 * Builds the shared animations out of engine actions and starts them on a node at once. The
 * endless ones have no stop of their own; the others end by restoring the node's scale or by
 * removing the node, so a caller must not count on such a node afterwards.
 */
#include "common/effects.h"

#include "common/game_util.h"

namespace sprout {
namespace {

// The way back undoes the relative change, so repeating it does not let the node grow. A pulse of
// `scaleBigToSmallRepeat` takes 0.6 s each way, 1.2 s in all.
Action thereAndBack(const Action& action) {
  return sequence({action, reverse(action)});
}

}  // namespace

void scaleBigToSmallRepeat(Node& node, float swell) {
  node.runAction(repeatForever(thereAndBack(scaleBy(0.6, swell))));
}

void blink(Node& node) {
  node.runAction(repeatForever(blink(1, 2)));
}

void rotate(Node& node, double secondsPerHalfTurn) {
  node.runAction(repeatForever(rotateBy(secondsPerHalfTurn, 180)));
}

void scaleOnce(Node& button, Scale baseScale) {
  // Reset first, so that a second press in the middle of a swell does not build on a scale already
  // enlarged.
  button.setScale(baseScale);
  button.runAction(sequence({scaleBy(0.05, 1.2), scaleTo(0.05, baseScale)}));
}

Sprite& runAnimOnce(Node& parent, const std::string& prefix, int frames, Vec2 position, float scale,
                    double frameDelay, int z) {
  // The first frame is also the sprite's own picture: the prefix "o" starts with "o1.png".
  Sprite& sprite = addSprite(parent, numbered(prefix, 1), position, {.scale = scale, .z = z});
  sprite.runAction(sequence({animate(numberedFrames(prefix, frames), frameDelay), removeSelf()}));
  return sprite;
}

Sprite& runAnimRepeatForever(Node& parent, const std::string& prefix, int frames, Vec2 position, float scale,
                             double frameDelay, int z) {
  Sprite& sprite = addSprite(parent, numbered(prefix, 1), position, {.scale = scale, .z = z});
  sprite.runAction(repeatForever(animate(numberedFrames(prefix, frames), frameDelay, true)));
  return sprite;
}

void binkAndRemoveSelf(Node& node) {
  node.runAction(sequence({blink(3, 10), removeSelf()}));
}

void driftAway(Node& node, Vec2 offset) {
  node.runAction(sequence({moveBy(1, offset), fadeOut(0.5), removeSelf()}));
}

Sprite& moveUpAndRemovSelf(Node& parent, const std::string& image, Vec2 position, float scale) {
  Sprite& sprite =
      addSprite(parent, image, position, {.scale = scale, .z = kEffectDepth, .anchor = {0.5, 0}});
  driftAway(sprite, {0, 50});
  return sprite;
}

}  // namespace sprout
