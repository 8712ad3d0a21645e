#include "engine/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <mpg123.h>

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

AudioPlayer::Device::Device() {
  if (!quietly(openMixer)) {
    reportProblem("no audio device: playing without sound");
    // The mixer still has to tell how long a recording is.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    openMixer();
  }
  Mix_AllocateChannels(kEffectChannels);
}

AudioPlayer::Device::~Device() {
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioPlayer::AudioPlayer(const Files& files) : files_(files) {
  setMusicVolume(musicVolume_);
}

void AudioPlayer::playMusic(const std::string& file, bool loop) {
  stopMusic();
  if (listener_) listener_(file);
  music_ = {quietly([&] { return Mix_LoadMUS(files_.asset(file).c_str()); }), Mix_FreeMusic};
  const double seconds = music_ ? Mix_MusicDuration(music_.get()) : 0;
  if (seconds <= 0 || Mix_PlayMusic(music_.get(), loop ? -1 : 1) != 0) {
    return reportProblem(files_.cannotLoad("sound", files_.asset(file)));
  }
  musicFile_ = file;
  musicLeft_ = loop ? Duration::max() : fromSeconds(seconds);
}

void AudioPlayer::stopMusic() {
  music_.reset();
  musicFile_.clear();
}

void AudioPlayer::setMusicVolume(float volume) {
  musicVolume_ = volume;
  Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME));
}

void AudioPlayer::preloadEffect(const std::string& file) {
  if (effects_.contains(file)) return;
  effects_[file] = {quietly([&] { return Mix_LoadWAV(files_.asset(file).c_str()); }), Mix_FreeChunk};
  if (!effects_[file]) reportProblem(files_.cannotLoad("sound", files_.asset(file)));
}

void AudioPlayer::playEffect(const std::string& file) {
  if (listener_) listener_(file);
  preloadEffect(file);
  if (Mix_Chunk* chunk = effects_[file].get()) Mix_PlayChannel(-1, chunk, 0);
}

void AudioPlayer::advance(Duration frame) {
  if (!isMusicPlaying()) return;
  musicLeft_ -= frame;
  if (musicLeft_ <= Duration()) musicFile_.clear();
}

}  // namespace sprout
