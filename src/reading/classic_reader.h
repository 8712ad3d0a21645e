// One item of 三字经, 弟子规 or 千字文 with its explanation. The item is read aloud once; with auto-play on,
// the page then turns by itself, through the whole text and round again.
#pragma once

#include "reading/reader.h"

namespace sprout {

class ClassicReader : public Reader {
 public:
  struct Values;

  ClassicReader(const Game& book, int id, bool isAutoPlay);

 private:
  void init() override;
  ScenePtr pageOf(int item) const override;
  void onPlayPause() override;
  bool onWordsTouched(Vec2 point) override;

  void addTexts();
  void tick();
  void playWord();
  void setAutoPlay(bool isOn);

  const Values& values;
  bool isAutoPlay;
  int tickCount = 0;
  Label* titleLabel = nullptr;
};

template <int Number>
struct ClassicSence {
  static ScenePtr createScene(int id, bool isAutoPlay) {
    return makeScene<ClassicReader>(gameNumbered(Number), id, isAutoPlay);
  }
};

using GameSence52 = ClassicSence<52>;
using GameSence53 = ClassicSence<53>;
using GameSence54 = ClassicSence<54>;

}  // namespace sprout
