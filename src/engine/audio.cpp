#include "engine/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_thread.h>
#include <dlfcn.h>
#include <mpg123.h>

#include <utility>

#include "engine/problems.h"

// The mixer's MP3 decoder prints on stderr about a damaged stream while the music plays, on the audio
// thread, where `quietly` cannot reach. The mixer makes each decoder through this, which makes it quiet.
extern "C" mpg123_handle* mpg123_new(const char* decoder, int* error) {
  static const auto make = reinterpret_cast<decltype(&mpg123_new)>(dlsym(RTLD_NEXT, "mpg123_new"));
  mpg123_handle* handle = make(decoder, error);
  if (handle) mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
  return handle;
}

namespace sprout {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 16;

bool openMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

bool AudioPlayer::openDevice() {
  return quietly(openMixer);
}

AudioPlayer::Device::Device(Opening open)
    : opening(std::async(std::launch::async, [open = std::move(open)] {
        const bool isOpen = open();
        SDL_TLSCleanup();  // the errors of the drivers that were tried are kept there
        return isOpen;
      })) {}

AudioPlayer::Device::~Device() {
  if (opening.valid()) opening.wait();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioPlayer::AudioPlayer(const Files& files, Opening open) : files_(files), device_(std::move(open)) {}

void AudioPlayer::waitUntilOpen() {
  if (!isOpen_) takeDevice(device_.opening.get());
}

// On the main thread, like everything that the mixer is asked after it is open.
void AudioPlayer::takeDevice(bool isDeviceOpen) {
  if (!isDeviceOpen) {
    reportProblem("no audio device: playing without sound");
    // The mixer still has to tell how long a recording is.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    openMixer();
  }
  Mix_AllocateChannels(kEffectChannels);
  isOpen_ = true;
  setMusicVolume(musicVolume_);
  for (auto& [file, chunk] : effects_) chunk = loadEffect(file);
  if (isMusicPlaying()) startMusic();
  for (const std::string& file : std::exchange(waitingEffects_, {})) playLoaded(file);
}

void AudioPlayer::playMusic(const std::string& file, bool loop) {
  stopMusic();
  if (listener_) listener_(file);
  musicFile_ = file;
  musicLoops_ = loop;
  musicLeft_ = Duration::max();
  if (isOpen_) startMusic();
}

void AudioPlayer::startMusic() {
  music_ = {quietly([&] { return Mix_LoadMUS(files_.asset(musicFile_).c_str()); }), Mix_FreeMusic};
  const double seconds = music_ ? Mix_MusicDuration(music_.get()) : 0;
  if (seconds <= 0 || Mix_PlayMusic(music_.get(), musicLoops_ ? -1 : 1) != 0) {
    reportProblem(files_.cannotLoad("sound", files_.asset(std::exchange(musicFile_, {}))));
    return;
  }
  if (!musicLoops_) musicLeft_ = fromSeconds(seconds);
}

void AudioPlayer::stopMusic() {
  music_.reset();
  musicFile_.clear();
}

void AudioPlayer::setMusicVolume(float volume) {
  musicVolume_ = volume;
  if (isOpen_) Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME));
}

Handle<Mix_Chunk> AudioPlayer::loadEffect(const std::string& file) const {
  Handle<Mix_Chunk> chunk{quietly([&] { return Mix_LoadWAV(files_.asset(file).c_str()); }), Mix_FreeChunk};
  if (!chunk) reportProblem(files_.cannotLoad("sound", files_.asset(file)));
  return chunk;
}

void AudioPlayer::preloadEffect(const std::string& file) {
  if (effects_.contains(file)) return;
  effects_[file] = isOpen_ ? loadEffect(file) : Handle<Mix_Chunk>{};
}

void AudioPlayer::playEffect(const std::string& file) {
  if (listener_) listener_(file);
  preloadEffect(file);
  if (!isOpen_) return waitingEffects_.push_back(file);
  playLoaded(file);
}

void AudioPlayer::playLoaded(const std::string& file) {
  if (Mix_Chunk* chunk = effects_.at(file).get()) Mix_PlayChannel(-1, chunk, 0);
}

void AudioPlayer::advance(Duration frame) {
  using namespace std::chrono_literals;
  if (!isOpen_ && device_.opening.wait_for(0s) == std::future_status::ready) waitUntilOpen();
  if (!isMusicPlaying()) return;
  musicLeft_ -= frame;
  if (musicLeft_ <= Duration()) musicFile_.clear();
}

}  // namespace sprout
