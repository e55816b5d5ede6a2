/*
 * Exercises clips, sources, the channel pool and music without a sound device, on a backend that
 * records its calls and lets sounds end as test time passes. Tests create a source, play
 * something, advance time with runFor and then compare the source's view with the backend's
 * record. Audio is static state shared by all tests, so the fixture resets it on both sides of
 * each one. Clips come from small files written by the test or are silent ones of a given length.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Resources.h"
#include "tests/engine/audio/WavFile.h"
#include "tests/support/WorldTest.h"

using namespace engine;

namespace {

class NullAudio : public rrtest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Audio::reset();
  }
  // The base fixture is taken down first, while the audio is still as the test left it; only then
  // is it reset, so no channel or music reaches the next test.
  void TearDown() override {
    WorldTest::TearDown();
    Audio::reset();
  }
  // The cast is unchecked, so it holds only as long as the null backend is the active one.
  NullAudioBackend& rec() { return static_cast<NullAudioBackend&>(Audio::backend()); }
  AudioSource& source(std::shared_ptr<AudioClip> clip) {
    auto& s = SceneObject::create("sfx").addComponent<AudioSource>();
    s.setClip(std::move(clip));
    return s;
  }
  rrtest::TempDir dir;
};

TEST_F(NullAudio, ClipLengthComesFromTheWavHeader) {
  struct Case {
    int rate, channels, bits;
    float seconds;
  };
  // The cases vary rate, channels and sample size together, so a length worked out from the wrong
  // header field would show: 1.25 seconds at 44100 are 55125 frames, whatever the bytes per frame.
  for (Case c : {Case{22050, 1, 16, 0.5f}, Case{44100, 2, 16, 1.25f}, Case{8000, 1, 8, 2.0f}}) {
    auto file = dir.path() / ("tone" + std::to_string(c.rate) + ".wav");
    rrtest::writeWav(file, c.rate, c.channels, c.bits, c.seconds);
    auto clip = AudioClip::loadFromFile(file);
    ASSERT_TRUE(clip) << file;
    EXPECT_NEAR(clip->length(), c.seconds, 1e-3);
    EXPECT_EQ(clip->frequency(), c.rate);
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_EQ(clip->name(), file.stem().string());
  }
}

TEST_F(NullAudio, ClipLengthOfAnOggFile) {
  auto file = dir.path() / "Theme.ogg";
  // Without an encoder there is no file to read, so the test is skipped and does not fail.
  if (!rrtest::writeOgg(file, 44100, 2, 1.5f)) GTEST_SKIP() << "this build has no Vorbis encoder for the fixture";
  auto clip = AudioClip::loadFromFile(file);
  ASSERT_TRUE(clip);
  EXPECT_NEAR(clip->length(), 1.5f, 0.01f);
  EXPECT_EQ(clip->frequency(), 44100);
  EXPECT_EQ(clip->channels(), 2);
}

TEST_F(NullAudio, BadFilesGiveNoClipAndALogLine) {
  auto junk = dir.path() / "junk.wav";
  std::ofstream(junk) << "RIFF not really";
  auto fakeOgg = dir.path() / "fake.ogg";
  std::ofstream(fakeOgg) << "OggS nope";
  EXPECT_FALSE(AudioClip::loadFromFile(junk));
  EXPECT_FALSE(AudioClip::loadFromFile(fakeOgg));
  EXPECT_FALSE(AudioClip::loadFromFile(dir.path() / "missing.wav"));
  EXPECT_TRUE(log.contains("could not read the sound"));
}

TEST_F(NullAudio, SourcePlaysForTheClipLength) {
  auto& s = source(AudioClip::makeSilent("beep", 0.5f));
  // Volumes are held between 0 and 1: 3 becomes 1 and -1 becomes 0.
  s.setVolume(3.0f);
  EXPECT_EQ(s.volume(), 1.0f);
  s.setVolume(-1.0f);
  EXPECT_EQ(s.volume(), 0.0f);
  s.setVolume(0.7f);
  EXPECT_TRUE(s.play());
  EXPECT_TRUE(s.isPlaying());
  runFor(0.4);
  EXPECT_TRUE(s.isPlaying());
  runFor(0.2);
  EXPECT_FALSE(s.isPlaying());
  // Stops the test before an empty list is indexed. The first recorded call being Play also shows
  // that setting the volume beforehand sent nothing to the backend.
  ASSERT_FALSE(rec().calls().empty());
  EXPECT_EQ(rec().calls()[0].op, NullAudioBackend::Op::Play);
  EXPECT_EQ(rec().calls()[0].clip, "beep");
  EXPECT_FLOAT_EQ(rec().calls()[0].value, 0.7f);
}

TEST_F(NullAudio, PauseKeepsThePlaceAndDisableStops) {
  auto& s = source(AudioClip::makeSilent("loop", 0.5f));
  s.setLoop(true);
  s.play();
  runFor(1.0);
  EXPECT_TRUE(s.isPlaying());  // looping past its length
  s.pause();
  EXPECT_FALSE(s.isPlaying());
  runFor(1.0);
  s.unPause();
  EXPECT_TRUE(s.isPlaying());
  // Continuing is recorded as Resume, not as a second Play, so the sound goes on from where it was
  // paused.
  EXPECT_EQ(rec().calls().back().op, NullAudioBackend::Op::Resume);
  s.sceneObject().setActive(false);
  EXPECT_FALSE(s.isPlaying());
  // Deactivating the object also gives its channel back to the pool.
  EXPECT_EQ(Audio::busyChannels(), 0);
}

TEST_F(NullAudio, PoolRefusesPastItsLimit) {
  auto clip = AudioClip::makeSilent("shot", 5.0f);
  auto& s = source(clip);
  const int n = Audio::channelCount();
  EXPECT_GE(n, 32);
  // No time passes in this loop, so the 5-second shots overlap and fill each channel.
  for (int i = 0; i < n; ++i) EXPECT_TRUE(s.playOneShot(clip)) << i;
  // A full pool refuses new sounds and does not cut off old ones, so the busy count below stays at
  // n.
  EXPECT_FALSE(s.playOneShot(clip));
  EXPECT_FALSE(s.play());
  EXPECT_EQ(Audio::busyChannels(), n);
  runFor(5.1);
  EXPECT_EQ(Audio::busyChannels(), 0);
  EXPECT_TRUE(s.play());
}

TEST_F(NullAudio, AOneShotHoldsItsClipUntilItEnds) {
  auto clip = AudioClip::makeSilent("jingle", 1.0f);
  // A weak pointer watches the clip without keeping it alive.
  std::weak_ptr<AudioClip> watch = clip;
  // The source gets no clip of its own, as that would be another owner and would hide whether the
  // playing channel holds one.
  auto& s = source(nullptr);
  ASSERT_TRUE(s.playOneShot(clip));
  clip.reset();  // what a cache letting go of unused clips does
  runFor(0.5);
  EXPECT_FALSE(watch.expired()) << "the playing sound keeps its clip";
  EXPECT_EQ(Audio::busyChannels(), 1);
  runFor(0.6);
  EXPECT_EQ(Audio::busyChannels(), 0);
  EXPECT_TRUE(watch.expired()) << "a finished sound lets its clip go";
}

TEST_F(NullAudio, FinishedChannelReusedByAnotherSourceIsNotOurs) {
  auto& a = source(AudioClip::makeSilent("a", 0.1f));
  auto& b = source(AudioClip::makeSilent("b", 2.0f));
  a.play();
  int ch = a.channel();
  runFor(0.2);
  b.play();
  // This makes sure the channel really was reused; otherwise the checks below would prove nothing.
  EXPECT_EQ(b.channel(), ch);
  EXPECT_FALSE(a.isPlaying());
  // The first source still remembers the channel number, but its sound there is over, so stopping
  // it must leave the new sound alone.
  a.stop();
  EXPECT_TRUE(b.isPlaying());
}

TEST_F(NullAudio, MusicFadesInAndOut) {
  auto song = AudioClip::makeSilent("theme", 60.0f);
  Audio::playMusic(song, 1.0f);
  EXPECT_TRUE(Audio::isMusicPlaying());
  runFor(0.5);
  // Half of a one-second fade, with some tolerance because the level moves in steps of a frame.
  EXPECT_NEAR(rec().musicLevel(), 0.5f, 0.05f);
  runFor(1.0);
  EXPECT_FLOAT_EQ(rec().musicLevel(), 1.0f);
  Audio::stopMusic(0.5f);
  runFor(0.25);
  EXPECT_TRUE(Audio::isMusicPlaying());
  // 0.55 seconds in all, just past the 0.5 of the fade-out. Until then the song counts as playing,
  // and afterwards it is let go.
  runFor(0.3);
  EXPECT_FALSE(Audio::isMusicPlaying());
  EXPECT_FALSE(Audio::currentMusic());
}

TEST_F(NullAudio, MuteSilencesPlayingSources) {
  auto& s = source(AudioClip::makeSilent("hum", 10.0f));
  s.setVolume(0.8f);
  s.play();
  Audio::setMuted(true);
  EXPECT_EQ(rec().channelVolume(s.channel()), 0.0f);
  // Muting acts on the channel and leaves the source's own volume as set, which is how unmuting
  // can bring 0.8 back.
  EXPECT_EQ(s.volume(), 0.8f);
  Audio::setMuted(false);
  EXPECT_FLOAT_EQ(rec().channelVolume(s.channel()), 0.8f);
}

}  // namespace
