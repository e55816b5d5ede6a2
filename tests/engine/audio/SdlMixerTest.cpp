/*
 * Generates short tone files in a temporary directory, loads them as clips and plays them through
 * Audio on an opened device. The device must be open before a test plays anything, and waitFor
 * then keeps calling Audio::update while the sound runs. Durations are checked with wide bounds
 * because playback follows the real clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "tests/engine/audio/WavFile.h"
#include "tests/support/WorldTest.h"

using namespace engine;

namespace {

// The real mixer on SDL's dummy audio driver: sounds run in real time on the mixer thread.
class SdlMixer : public rrtest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // SDL reads this variable when its audio starts, so it has to be set before openDevice.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio::reset();
    ASSERT_TRUE(Audio::openDevice());
    ASSERT_STREQ(Audio::backend().name(), "sdl_mixer");
  }
  void TearDown() override {
    Audio::reset();
    WorldTest::TearDown();
  }
  std::shared_ptr<AudioClip> wav(const char* name, float seconds) {
    auto f = dir.path() / name;
    rrtest::writeWav(f, 22050, 1, 16, seconds);
    return AudioClip::loadFromFile(f);
  }
  // Services the mixer until `done` or `seconds` of real time pass; the real time waited.
  double waitFor(const std::function<bool()>& done, double seconds) {
    // The condition is tested before the first sleep, so one that already holds returns 0. The
    // wait can overrun its limit by about one 10 ms pass.
    auto t0 = std::chrono::steady_clock::now();
    double waited = 0;
    while (!done() && waited < seconds) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      Audio::update();
      waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    return waited;
  }
  rrtest::TempDir dir;
};

TEST_F(SdlMixer, WavAndOggClipsPlayForTheirLength) {
  auto ogg = dir.path() / "blip.ogg";
  const bool haveOgg = rrtest::writeOgg(ogg, 22050, 1, 0.3f);
  for (auto clip : {wav("blip.wav", 0.3f), haveOgg ? AudioClip::loadFromFile(ogg) : nullptr}) {
    if (!clip) continue;
    SCOPED_TRACE(clip->file().string());
    EXPECT_NEAR(clip->length(), 0.3f, 0.01f);
    auto& s = SceneObject::create("sfx").addComponent<AudioSource>();
    s.setClip(clip);
    ASSERT_TRUE(s.play());
    EXPECT_TRUE(s.isPlaying());
    double took = waitFor([&] { return !s.isPlaying(); }, 3.0);
    EXPECT_FALSE(s.isPlaying());
    // The clip lasts 0.3 s, so 0.2 catches one that ends at once; the 3.0 above only bounds a
    // hang.
    EXPECT_GT(took, 0.2);
    EXPECT_EQ(Audio::busyChannels(), 0);
  }
}

TEST_F(SdlMixer, PoolRefusesPastItsLimitAndFreesOnStop) {
  auto clip = wav("long.wav", 3.0f);
  auto& s = SceneObject::create("sfx").addComponent<AudioSource>();
  const int n = Audio::channelCount();
  EXPECT_GE(n, 32);
  // The clip's 3 s keep the first channels busy until the last one is taken; a short clip could
  // free a channel and let the extra play succeed.
  for (int i = 0; i < n; ++i) ASSERT_TRUE(s.playOneShot(clip)) << i;
  EXPECT_FALSE(s.playOneShot(clip));
  EXPECT_EQ(Audio::busyChannels(), n);
  Audio::backend().stop(0);
  Audio::update();
  EXPECT_EQ(Audio::busyChannels(), n - 1);
  EXPECT_TRUE(s.playOneShot(clip));
}

TEST_F(SdlMixer, MusicFadesOut) {
  auto song = wav("song.wav", 5.0f);
  ASSERT_TRUE(Audio::playMusic(song, 0.1f));
  EXPECT_TRUE(Audio::isMusicPlaying());
  // A condition that is never true turns this into a serviced delay of 0.15 s.
  waitFor([] { return false; }, 0.15);
  Audio::stopMusic(0.2f);
  EXPECT_TRUE(Audio::isMusicPlaying());  // still fading
  // The song lasts 5 s, so silence within the 3 s limit comes from stopMusic and not from the song
  // running out.
  double took = waitFor([] { return !Audio::isMusicPlaying(); }, 3.0);
  EXPECT_FALSE(Audio::isMusicPlaying());
  EXPECT_GT(took, 0.1);
  EXPECT_FALSE(Audio::currentMusic());
}

}  // namespace
