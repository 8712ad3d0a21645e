#include "common/result_panel.h"

#include "common/game_util.h"

namespace sprout {

ResultPanel::ResultPanel(bool won, bool isLastLevel, const ResultLayout& layout) {
  const char* winPicture =
      isLastLevel && layout.hasFinishPicture ? "resultbg_finish.png" : "resultbg_success.png";
  const bool offersNext = won && !isLastLevel;
  // Without the next button, the other two move over by half a step to stand in the middle of the row.
  const Vec2 shift = offersNext ? Vec2{} : Vec2{(layout.nextButton.x - layout.retryButton.x) / 2, 0};
  playEffect(won ? "result_success.mp3" : "result_fail.mp3");
  addSprite(*this, "resultbg.png", kCanvas.centre());
  addSprite(*this, won ? winPicture : "resultbg_fail.png", layout.picture, {.scale = 0.6});
  mainButton = &addSprite(*this, "btn_main.png", layout.mainButton + shift);
  retryButton = &addSprite(*this, "btn_retry.png", layout.retryButton + shift);
  if (offersNext) nextButton = &addSprite(*this, "btn_start.png", layout.nextButton);
}

ResultPanel::Choice ResultPanel::choiceAt(Vec2 point) const {
  if (isHit(mainButton, point)) return Choice::Main;
  if (isHit(retryButton, point)) return Choice::Retry;
  return isHit(nextButton, point) ? Choice::Next : Choice::None;
}

}  // namespace sprout
