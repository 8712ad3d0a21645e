// What shows when a level ends: a picture, its sound, and the main, retry and next buttons.
#pragma once

#include "common/placing.h"

namespace sprout {

struct ResultLayout {
  Vec2 picture = percent(50, 45);
  Vec2 mainButton = percent(32, 38);
  Vec2 retryButton = percent(50, 38);
  Vec2 nextButton = percent(68, 38);
  bool hasFinishPicture = true;  // for a win of the last level
};

class ResultPanel : public Node {
 public:
  enum class Choice { None, Main, Retry, Next };

  ResultPanel(bool won, bool isLastLevel, const ResultLayout& layout);

  Choice choiceAt(Vec2 point) const;

 private:
  Sprite* mainButton = nullptr;
  Sprite* retryButton = nullptr;
  Sprite* nextButton = nullptr;
};

}  // namespace sprout
