// The catalogue: a row of picture cards, one for each way to play.
#pragma once

#include "common/screen.h"

namespace sprout {

class GateSence : public Screen {
 public:
  static constexpr auto kSavedItemKey = "savedItemNo";

  // Opens with the entry `itemNo`, counted from 1, in the middle.
  static ScenePtr createScene(int itemNo, bool changeBgMusic);
  GateSence(int itemNo, bool changeBgMusic) : itemNo(itemNo), changeBgMusic(changeBgMusic) {}

 private:
  void init() override;
  void keyback() override;
  void onTouchEnded(const Touch& touch) override;
  void selectedItemEvent(int index);

  int itemNo;
  bool changeBgMusic;
  Sprite* backButton = nullptr;
};

}  // namespace sprout
