// The ways in which one scene gives way to the next.
#pragma once

#include "engine/painter.h"

namespace sprout {

enum class Transition {
  None,
  Fade,
  FadeDown,
  SplitColumns,
  FlipX,
  SlideFromLeft,
  SlideFromRight,
  PageForward,
  PageBackward,
};

// Fills `area` of the device with the two scenes' pictures at `progress`, from 0 to 1.
void drawTransition(Painter& painter, Transition transition, Texture& from, Texture& to, const Rect& area,
                    float progress);

}  // namespace sprout
