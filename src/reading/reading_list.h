// The table of contents of the poems or of a classic: a scrolling list of numbered titles.
#pragma once

#include "common/screen.h"

namespace sprout {

class ListView;

class ReadingList : public Screen {
 public:
  struct Values;

  // Opens with the entry `itemNo`, counted from 1, in the middle.
  ReadingList(const Game& book, int itemNo);

 private:
  void init() override;
  void keyback() override;
  void onTouchEnded(const Touch& touch) override;

  void addList();
  void addEntry(ListView& list, int item);
  void selectedItemEvent(int index);

  const Game& book;
  const Values& values;
  const int itemNo;
  Sprite* backButton = nullptr;
};

template <int Number>
struct ReadingGateSence {
  static ScenePtr createScene(int itemNo) { return makeScene<ReadingList>(gameNumbered(Number), itemNo); }
};

using Game51GateSence = ReadingGateSence<51>;
using Game52GateSence = ReadingGateSence<52>;
using Game53GateSence = ReadingGateSence<53>;
using Game54GateSence = ReadingGateSence<54>;

}  // namespace sprout
