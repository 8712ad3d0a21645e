/*
 * Passes sounds on to the audio engine and draws random whole numbers. Music asks the sound switch
 * first; speech does not, though it shares the music channel.
 */
#include "common/game_util.h"

#include "engine/engine.h"

namespace sprout {

void startMusic(const std::string& file, std::optional<float> volume) {
  if (!GameUtil::isSoundOpen) return;
  if (volume) audio().setMusicVolume(*volume);
  audio().playMusic(file, true);
}

void speak(const std::string& file) {
  audio().playMusic(file, false);
}

void playEffect(const std::string& file) {
  audio().playEffect(file);
}

void playButtonSound() {
  playEffect("ef_btn.mp3");
}

void playRefusalSound() {
  playEffect("ef_wrong.mp3");
}

int range_random(int low, int high) {
  // The + 1 lets `high` itself come up: 3 to 5 asks for one of three values.
  return low + engine().random(high - low + 1);
}

std::string numbered(const std::string& prefix, int number, const std::string& suffix) {
  return prefix + std::to_string(number) + suffix;
}

}  // namespace sprout
