// Sound: one music channel, which also carries speech, and short effects.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/files.h"
#include "engine/handle.h"
#include "engine/time.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace sprout {

class AudioPlayer {
 public:
  // Without an audio device it says so once and plays silently.
  explicit AudioPlayer(const Files& files);

  // Replaces whatever plays on the music channel.
  void playMusic(const std::string& file, bool loop);
  void stopMusic();
  // Goes by game time, so that a screen waiting for a recording behaves the same with any device.
  bool isMusicPlaying() const { return !musicFile_.empty(); }
  const std::string& musicFile() const { return musicFile_; }
  float musicVolume() const { return musicVolume_; }
  void setMusicVolume(float volume);

  void preloadEffect(const std::string& file);
  void playEffect(const std::string& file);

  // Is told of every effect and every start of music.
  void setListener(std::function<void(const std::string&)> listener) { listener_ = std::move(listener); }
  void advance(Duration frame);

 private:
  struct Device {
    Device();
    Device(const Device&) = delete;
    ~Device();
  };

  const Files& files_;
  Device device_;
  std::map<std::string, Handle<Mix_Chunk>> effects_;
  Handle<_Mix_Music> music_;
  std::string musicFile_;
  Duration musicLeft_{};
  float musicVolume_ = 1;
  std::function<void(const std::string&)> listener_;
};

}  // namespace sprout
