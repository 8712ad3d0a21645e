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

template <>
inline constexpr Game kEntry<51>{// poems
                                 .kind = GameKind::Reading,
                                 .count = 45,
                                 .firstScreen = Game51GateSence::createScene,
                                 .play = GameSence51::createScene};

template <>
inline constexpr Game kEntry<52>{// 三字经
                                 .kind = GameKind::Reading,
                                 .count = 118,
                                 .firstScreen = Game52GateSence::createScene,
                                 .play = withoutAutoPlay<GameSence52>};

template <>
inline constexpr Game kEntry<53>{// 弟子规
                                 .kind = GameKind::Reading,
                                 .count = 90,
                                 .firstScreen = Game53GateSence::createScene,
                                 .play = withoutAutoPlay<GameSence53>};

template <>
inline constexpr Game kEntry<54>{// 千字文
                                 .kind = GameKind::Reading,
                                 .count = 63,
                                 .firstScreen = Game54GateSence::createScene,
                                 .play = withoutAutoPlay<GameSence54>};

}  // namespace sprout
