#include <SDL_mixer.h>

#include <atomic>
#include <future>
#include <thread>

#include "engine/audio.h"
#include "support/app_test.h"
#include "support/process.h"

namespace sprout {
namespace {

using namespace std::chrono_literals;

const Duration kFrame = fromSeconds(0.025);

// A player whose device opens only when the test lets it, on its own thread as always. The opening also
// gives up waiting after a while, so that a player that waited for its device fails the test, not hangs it.
class OpeningSound : public AppTest {
 protected:
  void SetUp() override { Driver::display(); }  // which also picks the tests' silent device

  AudioPlayer::Opening heldOpening(bool hasDevice) {
    return [hasDevice, go = letGo.get_future().share()] {
      go.wait_for(5s);
      return hasDevice && AudioPlayer::openDevice();
    };
  }

  void advance(AudioPlayer& audio, int frames) {
    for (int i = 0; i < frames; ++i) audio.advance(kFrame);
  }

  void open(AudioPlayer& audio) {
    letGo.set_value();
    ASSERT_TRUE(eventually(
        [&] {
          audio.advance(kFrame);
          return audio.isOpen();
        },
        5));
  }

  static bool isMixerOpen() { return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0; }

  // Of a recording, as the open mixer tells it.
  static Duration lengthOf(const Path& file) {
    const Handle<Mix_Music> music(Mix_LoadMUS(file.c_str()), Mix_FreeMusic);
    return fromSeconds(Mix_MusicDuration(music.get()));
  }

  std::promise<void> letGo;
  const Files files{{Driver::pack()}, app.dataDir()};
};

// Opening the device loads libraries, which would hold up the window's opening.
TEST_F(OpeningSound, BeginsAtTheFirstFrameAndNotBefore) {
  std::atomic<bool> hasBegun = false;
  AudioPlayer audio(files, [&] {
    hasBegun = true;
    return AudioPlayer::openDevice();
  });
  std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(hasBegun);
  advance(audio, 1);
  audio.waitUntilOpen();
  EXPECT_TRUE(hasBegun);
}

TEST_F(OpeningSound, FramesGoOnMeanwhileAndWhatWasAskedPlaysOnceTheDeviceIsOpen) {
  AudioPlayer audio(files, heldOpening(true));
  audio.setMusicVolume(0.5);
  audio.preloadEffect("ef_btn.mp3");
  audio.playEffect("ef_right.mp3");
  audio.playEffect("ef_wrong.mp3");
  audio.playMusic("bgmusic_menu.mp3", true);
  advance(audio, 40);
  EXPECT_FALSE(audio.isOpen());
  EXPECT_FALSE(isMixerOpen()) << "a frame waited for the device";
  EXPECT_EQ(audio.musicFile(), "bgmusic_menu.mp3");

  open(audio);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
  EXPECT_EQ(Mix_Playing(-1), 2) << "the two effects, and not the one only preloaded";
}

TEST_F(OpeningSound, MusicStoppedBeforeTheDeviceOpensNeverStarts) {
  AudioPlayer audio(files, heldOpening(true));
  audio.playMusic("bgmusic_menu.mp3", true);
  audio.stopMusic();  // as the sound switch does
  open(audio);
  EXPECT_FALSE(audio.isMusicPlaying());
  EXPECT_EQ(Mix_PlayingMusic(), 0);
}

// With a device or without one, the game time of a recording begins when it can begin to sound.
TEST_F(OpeningSound, ARecordingAskedBeforeTheDeviceOpensLastsItsLengthFromTheOpening) {
  for (const bool hasDevice : {true, false}) {
    SCOPED_TRACE(hasDevice ? "a device" : "no device");
    letGo = {};
    AudioPlayer audio(files, heldOpening(hasDevice));
    audio.playMusic("result_fail.mp3", false);
    advance(audio, 200);
    EXPECT_TRUE(audio.isMusicPlaying());

    open(audio);
    const std::vector<std::string> said = {"no audio device: playing without sound"};
    EXPECT_EQ(app.takeProblems(), hasDevice ? std::vector<std::string>{} : said);
    const Duration length = lengthOf(files.asset("result_fail.mp3"));
    ASSERT_GT(length, 10 * kFrame);
    advance(audio, static_cast<int>(length / kFrame) - 1);
    EXPECT_TRUE(audio.isMusicPlaying());
    advance(audio, 2);
    EXPECT_FALSE(audio.isMusicPlaying());
  }
}

}  // namespace
}  // namespace sprout
