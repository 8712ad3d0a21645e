// The small animations that many screens share.
#pragma once

#include <string>

#include "common/placing.h"

namespace sprout {

constexpr int kEffectDepth = 3;

// Endless: a gentle pulse, two blinks a second, and a steady turn.
void scaleBigToSmallRepeat(Node& node, float swell = 1.1f);
void blink(Node& node);
void rotate(Node& node, double secondsPerHalfTurn = 0.9);

// The quick swell of a pressed button, from and back to its own scale.
void scaleOnce(Node& button, Scale baseScale = 1);

// Plays prefix1.png to prefix<frames>.png at a place, and removes itself.
Sprite& runAnimOnce(Node& parent, const std::string& prefix, int frames, Vec2 position, float scale,
                    double frameDelay, int z = kEffectDepth);
Sprite& runAnimRepeatForever(Node& parent, const std::string& prefix, int frames, Vec2 position, float scale,
                             double frameDelay, int z = kEffectDepth);

// Blinks ten times in 3 s and removes the node.
void binkAndRemoveSelf(Node& node);
// Moves the node by `offset` in 1 s, fades it out in 0.5 s and removes it.
void driftAway(Node& node, Vec2 offset);
// A picture that stands on `position`, rises a little and fades.
Sprite& moveUpAndRemovSelf(Node& parent, const std::string& image, Vec2 position, float scale);

}  // namespace sprout
