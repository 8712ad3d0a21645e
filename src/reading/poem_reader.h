// A poem in six rows: title, author and four lines. A tap reads one row aloud; play reads them all in turn,
// round and round.
#pragma once

#include <vector>

#include "reading/reader.h"

namespace sprout {

class GameSence51 : public Reader {
 public:
  static ScenePtr createScene(int id);
  explicit GameSence51(int id);

 private:
  void init() override;
  ScenePtr pageOf(int item) const override { return createScene(item); }
  void onPlayPause() override;
  bool onWordsTouched(Vec2 point) override;

  void initData();
  void readOnWhenSilent();
  void playOneRow(int row);
  void cancelAutoPlay();
  void resetColor();
  static void setColorBlue(Label& label);

  std::vector<Label*> rowLabels;
  bool autoPlay = false;
  int rowNo = 1;  // the row that auto-play reads next
  bool wasPaused = false;
};

}  // namespace sprout
