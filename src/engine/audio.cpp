#include "engine/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_thread.h>
#include <dlfcn.h>
#include <mpg123.h>

#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/library.h"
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

// The mixer and the decoders that it needs, some thirty libraries, add about 5 ms to a start. They are
// loaded by the thread that opens the sound device, so that they hold up no picture.
struct Mixer {
  decltype(&Mix_OpenAudio) openAudio;
  decltype(&Mix_CloseAudio) closeAudio;
  decltype(&Mix_Quit) quit;
  decltype(&Mix_AllocateChannels) allocateChannels;
  decltype(&Mix_LoadMUS) loadMusic;
  decltype(&Mix_FreeMusic) freeMusic;
  decltype(&Mix_MusicDuration) musicDuration;
  decltype(&Mix_PlayMusic) playMusic;
  decltype(&Mix_VolumeMusic) volumeMusic;
  decltype(&Mix_LoadWAV) loadWav;
  decltype(&Mix_FreeChunk) freeChunk;
  decltype(&Mix_PlayChannel) playChannel;
};

std::optional<Mixer> loadMixer() {
  void* library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  Mixer mixer{};
  using std::pair;
  const bool isWhole =
      library &&
      findAll(library, pair{&mixer.openAudio, "Mix_OpenAudio"}, pair{&mixer.closeAudio, "Mix_CloseAudio"},
              pair{&mixer.quit, "Mix_Quit"}, pair{&mixer.allocateChannels, "Mix_AllocateChannels"},
              pair{&mixer.loadMusic, "Mix_LoadMUS"}, pair{&mixer.freeMusic, "Mix_FreeMusic"},
              pair{&mixer.musicDuration, "Mix_MusicDuration"}, pair{&mixer.playMusic, "Mix_PlayMusic"},
              pair{&mixer.volumeMusic, "Mix_VolumeMusic"}, pair{&mixer.loadWav, "Mix_LoadWAV"},
              pair{&mixer.freeChunk, "Mix_FreeChunk"}, pair{&mixer.playChannel, "Mix_PlayChannel"});
  return isWhole ? std::optional(mixer) : std::nullopt;
}

// Null without the library.
const Mixer* loadedMixer() {
  static const std::optional<Mixer> loaded = loadMixer();
  return loaded ? &*loaded : nullptr;
}

// Without the library the program cannot run, as when it was linked.
const Mixer& mixer() {
  if (const Mixer* loaded = loadedMixer()) return *loaded;
  throw std::runtime_error("cannot load libSDL2_mixer-2.0.so.0");
}

bool openMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (mixer().openAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

bool AudioPlayer::openDevice() {
  return quietly(openMixer);
}

void AudioPlayer::Device::begin() {
  if (!open) return;
  opening = std::async(std::launch::async, [open = std::exchange(open, {})] {
    const bool isOpen = open();
    SDL_TLSCleanup();  // the errors of the drivers that were tried are kept there
    return isOpen;
  });
}

AudioPlayer::Device::~Device() {
  if (open) return;  // it never began
  if (opening.valid()) opening.wait();
  if (const Mixer* mixer = loadedMixer()) {
    mixer->closeAudio();
    mixer->quit();
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioPlayer::AudioPlayer(const Files& files, Opening open) : files_(files), device_(std::move(open)) {}

void AudioPlayer::waitUntilOpen() {
  device_.begin();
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
  mixer().allocateChannels(kEffectChannels);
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
  const Mixer& mix = mixer();
  music_ = {quietly([&] { return mix.loadMusic(files_.asset(musicFile_).c_str()); }), mix.freeMusic};
  const double seconds = music_ ? mix.musicDuration(music_.get()) : 0;
  if (seconds <= 0 || mix.playMusic(music_.get(), musicLoops_ ? -1 : 1) != 0) {
    reportProblem(files_.cannotLoadAsset("sound", std::exchange(musicFile_, {})));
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
  if (isOpen_) mixer().volumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME));
}

Handle<Mix_Chunk> AudioPlayer::loadEffect(const std::string& file) const {
  const Mixer& mix = mixer();
  Handle<Mix_Chunk> chunk{quietly([&] { return mix.loadWav(files_.asset(file).c_str()); }), mix.freeChunk};
  if (!chunk) reportProblem(files_.cannotLoadAsset("sound", file));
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
  if (Mix_Chunk* chunk = effects_.at(file).get()) mixer().playChannel(-1, chunk, 0);
}

void AudioPlayer::advance(Duration frame) {
  using namespace std::chrono_literals;
  device_.begin();
  if (!isOpen_ && device_.opening.wait_for(0s) == std::future_status::ready) waitUntilOpen();
  if (!isMusicPlaying()) return;
  musicLeft_ -= frame;
  if (musicLeft_ <= Duration()) musicFile_.clear();
}

}  // namespace sprout
