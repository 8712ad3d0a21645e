// The sound switch, the sounds that every screen shares, and chance.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace sprout {

struct GameUtil {
  // Only the main menu changes it, and it is not stored. It silences music, not effects or speech.
  static inline bool isSoundOpen = true;
  static inline bool isEffectOpen = true;
};

constexpr float kMusicVolume = 0.5f;

// Starts a looping track from its beginning, unless the sound switch is off. Without a volume the
// channel keeps the one it has.
void startMusic(const std::string& file, std::optional<float> volume = kMusicVolume);
// Plays a recording once on the music channel, whatever the sound switch says.
void speak(const std::string& file);

void playEffect(const std::string& file);
void playButtonSound();
void playRefusalSound();

// From `low` to `high`, both included.
int range_random(int low, int high);

// Shuffles: each value in turn changes places with any one of them all.
template <class T>
void randomArrayOrder(T* values, int count) {
  for (int i = 0; i < count; ++i) std::swap(values[i], values[range_random(0, count - 1)]);
}

// ("fog_", 2) gives "fog_2.png".
std::string numbered(const std::string& prefix, int number, const std::string& suffix = ".png");

}  // namespace sprout
