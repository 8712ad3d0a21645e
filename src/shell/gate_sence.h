// The catalogue: a row of picture cards, one for each way to play.
#pragma once

#include <array>

#include "common/screen.h"
#include "shell/loading_sence.h"

namespace sprout {

class GateSence : public Screen {
 public:
  static constexpr auto kSavedItemKey = "savedItemNo";
  // The game behind each entry.
  static constexpr std::array<int, LoadingSence::objNum> kEntries = {51, 52, 53, 54, 61, 62, 63, 64, 65,
                                                                     66, 67, 55, 14, 56, 31, 12, 34, 4};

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
