// Sound: one music channel, which also carries speech, and short effects.
#pragma once

#include <functional>
#include <future>
#include <map>
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/handle.h"
#include "engine/time.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace sprout {

class AudioPlayer {
 public:
  // Opens the sound device through the mixer, and says whether it could.
  using Opening = std::function<bool()>;
  static bool openDevice();

  // The device opens on a thread of its own, since finding one can take a tenth of a second or more, and
  // the first picture must not wait for it. It begins to open at the first frame that advances, once the
  // window is open: both load libraries, which the loader does one at a time. What is asked meanwhile plays
  // once it is open. Without an audio device it says so once and plays silently.
  explicit AudioPlayer(const Files& files, Opening open = openDevice);

  // Replaces whatever plays on the music channel.
  void playMusic(const std::string& file, bool loop);
  void stopMusic();
  // Goes by game time, so that a screen waiting for a recording behaves the same with any device. A
  // recording asked before the device is open plays on until it has started and ended.
  bool isMusicPlaying() const { return !musicFile_.empty(); }
  const std::string& musicFile() const { return musicFile_; }
  float musicVolume() const { return musicVolume_; }
  void setMusicVolume(float volume);

  void preloadEffect(const std::string& file);
  void playEffect(const std::string& file);

  // Is told of every effect and every start of music.
  void setListener(std::function<void(const std::string&)> listener) { listener_ = std::move(listener); }
  // Begins opening the device, takes it once it is open, then counts the music's time.
  void advance(Duration frame);
  bool isOpen() const { return isOpen_; }
  // For whoever needs every sound to start at once, as a test on game time does.
  void waitUntilOpen();

 private:
  struct Device {
    explicit Device(Opening open) : open(std::move(open)) {}
    Device(const Device&) = delete;
    ~Device();
    void begin();  // once

    Opening open;  // until it begins
    std::future<bool> opening;
  };

  void takeDevice(bool isDeviceOpen);
  void startMusic();
  Handle<Mix_Chunk> loadEffect(const std::string& file) const;
  void playLoaded(const std::string& file);

  const Files& files_;
  Device device_;
  bool isOpen_ = false;
  std::map<std::string, Handle<Mix_Chunk>> effects_;  // until the device is open, only their names
  std::vector<std::string> waitingEffects_;           // asked before the device was open
  Handle<_Mix_Music> music_;
  std::string musicFile_;
  bool musicLoops_ = false;
  Duration musicLeft_{};
  float musicVolume_ = 1;
  std::function<void(const std::string&)> listener_;
};

}  // namespace sprout
