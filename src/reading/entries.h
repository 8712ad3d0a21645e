// The entries of the poems and the three classics in the table of games.
#pragma once

#include "reading/classic_reader.h"
#include "reading/poem_reader.h"
#include "reading/reading_list.h"

namespace sprout {

// A classic opened from its list waits for a tap before it reads on by itself.
template <class Classic>
ScenePtr withoutAutoPlay(int item) {
  return Classic::createScene(item, false);
}

inline constexpr Game kBooks[] = {
    {.number = 51,  // poems
     .kind = GameKind::Reading,
     .count = 45,
     .firstScreen = Game51GateSence::createScene,
     .play = GameSence51::createScene},
    {.number = 52,  // 三字经
     .kind = GameKind::Reading,
     .count = 118,
     .firstScreen = Game52GateSence::createScene,
     .play = withoutAutoPlay<GameSence52>},
    {.number = 53,  // 弟子规
     .kind = GameKind::Reading,
     .count = 90,
     .firstScreen = Game53GateSence::createScene,
     .play = withoutAutoPlay<GameSence53>},
    {.number = 54,  // 千字文
     .kind = GameKind::Reading,
     .count = 63,
     .firstScreen = Game54GateSence::createScene,
     .play = withoutAutoPlay<GameSence54>},
};

}  // namespace sprout
