/*
 * Plays effects, loops and music through the game manager and checks return values, channel lists,
 * volumes and log lines while frames are stepped. One-shots borrow pooled channels, listed in
 * m_UsedChannels until the clip ends or is stopped; loops are listed in m_SoundLoopChannels, and
 * music has one channel of its own, g_MusicSource. A play call answers the clip's length when it
 * starts, 0 when the clip is missing or no channel is left, and -1 when sound is off or, for
 * music, when the track is already on.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/platform/PreferenceStore.h"
#include "game/core/CacheManager.h"
#include "game/core/SoundHandler.h"
#include "game/progression/ZorviniCloudManager.h"
#include "tests/game/core/FlowFixture.h"

namespace {

using game::AudioClipFiles;
using game::GameManager;
using game::SoundHandler;

class SoundTest : public rrtest::FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    // The two lengths lie far apart so that a short run of the clock ends one clip and leaves the
    // other playing.
    addClip("fx/short", 0.5f);
    addClip("fx/long", 3.0f);
    addMusic("trackA", 20.0f);
    addMusic("trackB", 30.0f);
    // The menu theme has to be registered before the scene loads, because the scene starts it.
    addMusic(AudioClipFiles::MENUTHEME, 20.0f);
    loadGameplay();
    // The main menu starts its theme with the scene; each case starts without music.
    gm().StopMusic();
  }
  game::CacheManager& pool() { return *game::CacheManager::The(); }
  // Dereferences the music channel, so it may be called only while one exists; StopMusic leaves
  // g_MusicSource null.
  engine::AudioSource& musicSource() { return *gm().g_MusicSource->Source(); }
};

TEST_F(SoundTest, PlayClipAnswersMinusOneZeroOrTheLength) {
  EXPECT_FLOAT_EQ(gm().PlayClip("fx/long"), 3.0f);
  EXPECT_EQ(gm().m_UsedChannels.size(), 1u);

  EXPECT_FLOAT_EQ(gm().PlayClip("fx/missing"), 0.0f);
  EXPECT_TRUE(log.contains("the clip fx/missing was not found in the Resource folder"));
  EXPECT_EQ(gm().m_UsedChannels.size(), 1u) << "a missing clip frees its channel at once";

  gm().m_SoundEnabled(false);
  EXPECT_FLOAT_EQ(gm().PlayClip("fx/long"), -1.0f);
  EXPECT_EQ(gm().PlayLoopClip("fx/long"), nullptr);
  // Switching sound off refuses new clips but leaves the running one on its channel.
  EXPECT_EQ(gm().m_UsedChannels.size(), 1u);
  EXPECT_TRUE(gm().m_SoundLoopChannels.empty());
}

TEST_F(SoundTest, SixteenOneShotsAtMostAndAChannelComesBackWhenItsClipEnds) {
  for (int i = 0; i < 15; ++i) EXPECT_FLOAT_EQ(gm().PlayClip("fx/long"), 3.0f);
  // Fifteen long clips and this short one fill all 16 channels, so the next request answers 0
  // although its clip exists.
  EXPECT_FLOAT_EQ(gm().PlayClip("fx/short"), 0.5f);
  EXPECT_EQ(gm().m_UsedChannels.size(), 16u);
  EXPECT_FLOAT_EQ(gm().PlayClip("fx/long"), 0.0f);

  // 0.6 s is past the short clip's 0.5 s and well within the long ones' 3 s, so exactly one
  // channel comes back.
  runFor(0.6);
  EXPECT_EQ(gm().m_UsedChannels.size(), 15u);
  EXPECT_FLOAT_EQ(gm().PlayClip("fx/long"), 3.0f);
  EXPECT_EQ(pool().CountOf("SFX"), 16u) << "the up-front channels were enough";
}

TEST_F(SoundTest, AReusedChannelIsNotCutShortByTheStopOfItsEarlierClip) {
  gm().PlayClip("fx/short");
  gm().StopClip(std::string("fx/short"));
  EXPECT_TRUE(gm().m_UsedChannels.empty());
  // The same pooled channel now plays a long clip; the short clip's stop was due at 0.5 s.
  EXPECT_FLOAT_EQ(gm().PlayClip("fx/long"), 3.0f);
  ASSERT_EQ(gm().m_UsedChannels.size(), 1u);
  // At 1.0 s the earlier clip's stop would already have cut the new one off.
  runFor(1.0);
  ASSERT_EQ(gm().m_UsedChannels.size(), 1u);
  EXPECT_EQ(gm().m_UsedChannels[0]->getComponent<SoundHandler>()->clip(), "fx/long");
  // The total is now 3.2 s, past the long clip's own 3 s, so its own stop must still work.
  runFor(2.2);
  EXPECT_TRUE(gm().m_UsedChannels.empty());
}

TEST_F(SoundTest, LoopsOfOneNameAreStoppedOneByOneAndCullEmptiesEverything) {
  gm().PlayLoopClip("fx/long");
  gm().PlayLoopClip("fx/long");
  EXPECT_EQ(gm().m_SoundLoopChannels.size(), 2u);
  // A loop's object is named after its clip with the slash turned into an underscore; the find at
  // the end of this case relies on that.
  EXPECT_EQ(gm().m_SoundLoopChannels[0]->name(), "fx_long");
  gm().StopClipLoop("fx/long");
  EXPECT_EQ(gm().m_SoundLoopChannels.size(), 1u);

  gm().PlayLoopClip("fx/long");
  gm().PlayClip("fx/long");
  gm().PlayClip("fx/short");
  gm().CullSoundChannels();  // ends although two loops share a name
  EXPECT_TRUE(gm().m_UsedChannels.empty());
  EXPECT_TRUE(gm().m_SoundLoopChannels.empty());
  // As many free channels as channels in total means that the cull handed every one-shot channel
  // back to the pool.
  EXPECT_EQ(pool().FreeCountOf("SFX"), pool().CountOf("SFX"));
  // The loop objects are looked up after a further frame, which leaves room for a removal that
  // takes effect at the end of the frame.
  step();
  EXPECT_EQ(gm().sceneObject().transform().find("fx_long"), nullptr);
}

TEST_F(SoundTest, PauseAndResumeReachEveryChannel) {
  gm().PlayClip("fx/long");
  // Loops and one-shots are kept in separate lists, so one of each is needed to show that pause
  // and resume cover both.
  SoundHandler* loop = gm().PlayLoopClip("fx/long");
  gm().PauseSoundClips();
  EXPECT_FALSE(loop->Source()->isPlaying());
  EXPECT_TRUE(gm().m_UsedChannels[0]->getComponent<engine::AudioSource>()->isPaused());
  gm().ResumeSoundClips();
  EXPECT_TRUE(loop->Source()->isPlaying());
  EXPECT_TRUE(gm().m_UsedChannels[0]->getComponent<engine::AudioSource>()->isPlaying());
}

TEST_F(SoundTest, MusicKeepsATrackOnAndFadesANewOneInOnTheSameChannel) {
  EXPECT_FLOAT_EQ(gm().PlayMusic("trackA"), 20.0f);
  SoundHandler* channel = gm().g_MusicSource;
  // A new track starts silent and is ramped up over the following frames.
  EXPECT_FLOAT_EQ(musicSource().volume(), 0.0f);
  // The ramp step grows each frame: at 60 frames a second it passes 1 on the 49th frame.
  step(48);
  EXPECT_LT(musicSource().volume(), 1.0f);
  step(1);
  EXPECT_FLOAT_EQ(musicSource().volume(), 1.0f);

  EXPECT_FLOAT_EQ(gm().PlayMusic("trackA"), -1.0f);
  EXPECT_FLOAT_EQ(musicSource().volume(), 1.0f) << "not restarted";
  EXPECT_FLOAT_EQ(gm().PlayMusic("trackB"), 30.0f);
  // A change of track keeps the channel and swaps its clip, so a held pointer stays good while the
  // volume starts again from 0.
  EXPECT_EQ(gm().g_MusicSource, channel);
  EXPECT_FLOAT_EQ(musicSource().volume(), 0.0f);
  EXPECT_EQ(musicSource().clip()->name(), "trackB");

  EXPECT_FLOAT_EQ(gm().PlayMusic("missing"), 0.0f);
  EXPECT_TRUE(log.contains("the Music track missing was not found in the Resource folder"));
  // A missing track still ends the old one: the channel remains, without a clip.
  EXPECT_EQ(musicSource().clip(), nullptr);
}

TEST_F(SoundTest, MusicSwitchedOffDuringItsFadeInStaysSilent) {
  gm().PlayMusic("trackA");
  // Ten frames leave the fade unfinished. The 60 that follow would complete it if switching off
  // did not end the ramp.
  step(10);
  gm().m_MusicEnabled(false);
  step(60);
  EXPECT_FLOAT_EQ(musicSource().volume(), 0.0f);
  EXPECT_TRUE(musicSource().isPlaying()) << "the track keeps running";
  gm().m_MusicEnabled(true);
  // Switching on again goes straight to full volume and does not resume the fade.
  EXPECT_FLOAT_EQ(musicSource().volume(), 1.0f);
}

TEST_F(SoundTest, ATrackAskedForWhileMusicIsOffStartsOnlyWithoutAChannel) {
  gm().m_MusicEnabled(false);
  // The request answers -1 and makes no channel, yet the name is remembered and the track starts
  // when music is switched on.
  EXPECT_FLOAT_EQ(gm().PlayMusic("trackA"), -1.0f);
  EXPECT_EQ(gm().g_MusicSource, nullptr);
  gm().m_MusicEnabled(true);
  ASSERT_NE(gm().g_MusicSource, nullptr);
  EXPECT_EQ(musicSource().clip()->name(), "trackA");

  gm().m_MusicEnabled(false);
  // This time a channel already exists, so the request is not taken up later and trackA comes
  // back.
  gm().PlayMusic("trackB");
  gm().m_MusicEnabled(true);
  EXPECT_EQ(musicSource().clip()->name(), "trackA") << "the old track is heard again";
  EXPECT_FLOAT_EQ(musicSource().volume(), 1.0f);

  gm().StopMusic();
  EXPECT_EQ(gm().g_MusicSource, nullptr);
}

TEST_F(SoundTest, SwitchesAreStoredAndTheSavedOnesApplyFromTheThirdLaunch) {
  gm().m_SoundEnabled(false);
  gm().m_MusicEnabled(false);
  auto* store = game::ZorviniCloudManager::The();
  EXPECT_FALSE(store->GetBoolItem("_SoundEnabledkey"));
  EXPECT_FALSE(store->GetBoolItem("_MusicEnabledkey"));

  struct Case {
    int launchesBefore;
    bool soundAfter;
  };
  // Sound is off when the first pass begins, so ending up on shows that the early launch switches
  // it on and ignores the stored 0. With two launches before, the stored value counts.
  for (const Case c : {Case{1, true}, Case{2, false}}) {
    SCOPED_TRACE(c.launchesBefore);
    // Written again in each pass because switching the sound also stores its state.
    store->SetItem("_SoundEnabledkey", 0);
    game::PlayerData::AllTimeAppLaunches(c.launchesBefore);
    gm().SetPlayerSavedSoundSettings();
    EXPECT_EQ(gm().m_SoundEnabled(), c.soundAfter);
  }
}

TEST_F(SoundTest, ChosenEffectsFollowTheObstacleTag) {
  struct Case {
    const char* tag;
    std::string clip;
  };
  const Case cases[] = {
      {"wooden", AudioClipFiles::ROOFTOPFOLDER + AudioClipFiles::WOODCRASH},
      {"metal", AudioClipFiles::ROOFTOPFOLDER + AudioClipFiles::STEELCRASH},
      {"brick", AudioClipFiles::ROOFTOPFOLDER + AudioClipFiles::BRICKCRASH},
      {"glass", AudioClipFiles::ROOFTOPFOLDER + AudioClipFiles::ORGANICCRASH},
  };
  for (const Case& c : cases) {
    // Clearing the log keeps an earlier case's line from satisfying this one. None of these clips
    // is registered, so the missing-clip message reveals which was chosen.
    log.clear();
    gm().DoObstacleSound(c.tag);
    EXPECT_TRUE(log.contains("the clip " + c.clip + " was not found")) << c.tag;
  }
}

// Numbered variants are drawn from 1 to the family's count, both included, never 0.
TEST_F(SoundTest, NumberedVariantsRunFromOneToTheCount) {
  for (int i = 1; i <= AudioClipFiles::NUMBEROFFOOTSTEPS; ++i)
    addClip(AudioClipFiles::FOOTSTEP + std::to_string(i), 0.1f);
  for (int i = 1; i <= AudioClipFiles::NUMBERBOSSHIT; ++i) addClip(AudioClipFiles::BOSSHIT + std::to_string(i), 0.1f);
  std::set<std::string> footsteps, hits;
  // So many draws make it all but certain that each variant turns up. A number outside the
  // registered range would leave a missing-clip line in the log.
  for (int i = 0; i < 400; ++i) {
    gm().DoStepSound();
    gm().DoObstacleSound("obstaclewithvosk");
    for (engine::SceneObject* o : gm().m_UsedChannels) {
      const std::string& c = o->getComponent<SoundHandler>()->clip();
      (c.rfind(AudioClipFiles::FOOTSTEP, 0) == 0 ? footsteps : hits).insert(c);
    }
    // No time passes in this loop, so clips do not end by themselves; without the cull, two sounds
    // a pass would use up the 16 channels after eight passes.
    gm().CullSoundChannels();
  }
  EXPECT_FALSE(log.contains("was not found"));
  EXPECT_EQ(footsteps.size(), static_cast<size_t>(AudioClipFiles::NUMBEROFFOOTSTEPS));
  EXPECT_EQ(hits.size(), static_cast<size_t>(AudioClipFiles::NUMBERBOSSHIT));
  EXPECT_EQ(footsteps.count(AudioClipFiles::FOOTSTEP + "0"), 0u);
}

TEST_F(SoundTest, TheAuthoredSoundListTakesClipsOnly) {
  game::SoundReferencer sounds;
  EXPECT_TRUE(sounds.Add("Audio/fx/short"));
  // The sound list refuses a path without a clip behind it, while the folder list below takes the
  // same path.
  EXPECT_FALSE(sounds.Add("Audio/fx/nothing"));
  game::FolderReferencer any;
  EXPECT_TRUE(any.Add("Audio/fx/nothing"));
  EXPECT_EQ(sounds.dataList, (std::vector<std::string>{"Audio/fx/short"}));
}

TEST_F(SoundTest, RandomClipOfAnEmptyListPlaysNothing) {
  // An empty list must be answered before an index is drawn from it.
  EXPECT_FLOAT_EQ(gm().PlayRandomClip({}), 0.0f);
  const std::string one[] = {"fx/short"};
  EXPECT_FLOAT_EQ(gm().PlayRandomClip(one), 0.5f);
}

TEST_F(SoundTest, RunStartHoldsTheRooftopThemeAndStartsTheTubeLoop) {
  addMusic(AudioClipFiles::ROOFTOPTHEME, 60.0f);
  addClip(AudioClipFiles::TUBEFOLDER + AudioClipFiles::TUBESWOOSH, 2.0f);
  game::GamePlay::GamePlayStart();
  ASSERT_NE(gm().g_MusicSource, nullptr);
  // The music is already loaded but held. The game-start event then ends the tube loop and lets
  // the music run, so the start call has to come first.
  EXPECT_TRUE(musicSource().isPaused());
  ASSERT_EQ(gm().m_SoundLoopChannels.size(), 1u);
  EXPECT_EQ(gm().m_SoundLoopChannels[0]->name(), "06_Tube_zorvin_tubeswoosh_01");
  game::GameEventManager::TriggerGameStart();
  EXPECT_TRUE(gm().m_SoundLoopChannels.empty());
  EXPECT_TRUE(musicSource().isPlaying());
}

}  // namespace
