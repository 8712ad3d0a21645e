// The entries of the poems and the three classics in the table of games.
#pragma once

#include <iterator>

#include "reading/classic_reader.h"
#include "reading/poem_reader.h"
#include "reading/reading_list.h"

namespace sprout {

// A classic opened from its list waits for a tap before it reads on by itself.
template <class Classic>
ScenePtr withoutAutoPlay(int item) {
  return Classic::createScene(item, false);
}

// Game 51 and the three after it, by their items.
inline constexpr int kFirstBook = 51;
inline constexpr Game kBooks[] = {
    {.kind = GameKind::Reading,  // poems
     .count = 45,
     .firstScreen = Game51GateSence::createScene,
     .play = GameSence51::createScene},
    {.kind = GameKind::Reading,  // 三字经
     .count = 118,
     .firstScreen = Game52GateSence::createScene,
     .play = withoutAutoPlay<GameSence52>},
    {.kind = GameKind::Reading,  // 弟子规
     .count = 90,
     .firstScreen = Game53GateSence::createScene,
     .play = withoutAutoPlay<GameSence53>},
    {.kind = GameKind::Reading,  // 千字文
     .count = 63,
     .firstScreen = Game54GateSence::createScene,
     .play = withoutAutoPlay<GameSence54>},
};

constexpr bool isBook(int number) {
  return kFirstBook <= number && number < kFirstBook + int(std::size(kBooks));
}

template <int Number>
requires(isBook(Number)) inline constexpr Game kEntry<Number> = kBooks[Number - kFirstBook];

}  // namespace sprout
