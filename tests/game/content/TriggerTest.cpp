/*
 * Puts the runner's body into and out of trigger volumes and checks what each trigger changes: run
 * counters, tutorial and jump values, a window, the clouds of a stream plane. The body is set to a
 * place, not moved along a path, and one stepped frame then lets the contacts be found, so every
 * stop has to lie plainly inside or plainly clear of a volume. The obstacle tests leave the body
 * alone, call the trigger's methods directly and step a chosen number of frames.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/EvilInteriorBreakGlass.h"
#include "game/content/TriggerJumpOverBox.h"
#include "game/content/TriggerJumpOverKlankbot.h"
#include "game/content/TriggerObstacle.h"
#include "game/content/TriggerSlideUnderObstacle.h"
#include "game/content/TriggerSuperJump.h"
#include "game/content/TriggerTutorialDodgeLeft.h"
#include "game/content/TriggerTutorialDodgeRight.h"
#include "game/content/TriggerTutorialJump.h"
#include "game/content/TriggerTutorialSlide.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameManager.h"
#include "tests/game/content/ContentFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using game::Runner;

// The body starts at z = -100, far from the volumes, which the tests place between 0 and 70, so
// nothing is touched until runTo() or a crate brings a contact about.
class TriggerTest : public rrtest::ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    body = &SceneObject::create("RunnerBody");
    body->transform().setPosition({0, 0, -100});
    body->addComponent<engine::BoxCollider>().setSize({4, 8, 4});
    body->addComponent<engine::Rigidbody>();
    step();
  }
  // A trigger volume at `z` carrying a new T.
  template <class T>
  T& volume(float z, const std::string& name = "Volume") {
    SceneObject& o = SceneObject::create(name);
    o.transform().setPosition({0, 0, z});
    auto& box = o.addComponent<engine::BoxCollider>();
    // The volume is 2 deep and the body 4, so a stop 10 away from a volume's centre leaves a clear
    // gap between them.
    box.setSize({10, 10, 2});
    box.setTrigger(true);
    return o.addComponent<T>();
  }
  // Moves the runner's body to z and lets the contacts be found.
  void runTo(float z) {
    body->transform().setPosition({0, 0, z});
    step();
  }
  SceneObject* body = nullptr;
};

TEST_F(TriggerTest, CountingVolumesAddOnePerEntry) {
  auto& box = volume<game::TriggerJumpOverBox>(10);
  auto& bot = volume<game::TriggerJumpOverKlankbot>(30);
  auto& slide = volume<game::TriggerSlideUnderObstacle>(50);
  (void)box, (void)bot, (void)slide;
  // One frame with the volumes in place and the body still far off, so that the first contact
  // counts as an entry.
  step();
  // The stops at 20, 40 and 60 lie between or beyond the volumes, so each volume is entered once
  // and left again before the counters are read.
  for (float z : {10.0f, 20.0f, 30.0f, 40.0f, 50.0f, 60.0f}) runTo(z);
  EXPECT_EQ(game::PlayerData::RoundJumpOverBoxesCount(), 1);
  EXPECT_EQ(game::PlayerData::RoundJumpOverBotsCount(), 1);
  EXPECT_EQ(game::PlayerData::RoundPlayerSlidesUnderObstacles(), 1);
}

TEST_F(TriggerTest, TutorialStopsSetTheirStateAndTheLastOneHolds) {
  struct Case {
    game::TriggerTutorial* trigger;
    Runner::TutorialState state;
  };
  // The volumes are made inside the initialiser, 20 apart and in the order of the rows. The loop
  // below walks z in the same steps, so a new row needs the next free place: 90 after 70.
  const Case cases[] = {{&volume<game::TriggerTutorialDodgeLeft>(10), Runner::TutorialState::PauseWaitForSwipeLeft},
                        {&volume<game::TriggerTutorialDodgeRight>(30), Runner::TutorialState::PauseWaitForSwipeRight},
                        {&volume<game::TriggerTutorialJump>(50), Runner::TutorialState::PauseWaitForJump},
                        {&volume<game::TriggerTutorialSlide>(70), Runner::TutorialState::PauseWaitForSlide}};
  step();
  float z = 10;
  for (const Case& c : cases) {
    // Going from 10 straight to 30 leaves one volume and enters the next in the same frame, so the
    // check also shows that leaving the old volume does not undo the new state.
    runTo(z);
    EXPECT_EQ(runner.tutorialState, c.state);
    z += 20;
  }
  EXPECT_EQ(runner.tutorialState, Runner::TutorialState::PauseWaitForSlide);
}

TEST_F(TriggerTest, LeavingASuperJumpVolumeKeepsItsFactor) {
  volume<game::TriggerSuperJump>(10).m_JumpBoostFactor = 1.55f;
  volume<game::TriggerSuperJump>(40).m_JumpBoostFactor = 2.0f;
  step();
  runTo(10);
  EXPECT_TRUE(runner.inSuperJumpTrigger);
  EXPECT_FLOAT_EQ(runner.jumpBoostFactor, 1.55f);
  // 25 is 15 away from both volumes. Leaving clears the flag but keeps the factor at 1.55, and
  // only the entry at 40 replaces it with 2.0.
  runTo(25);
  EXPECT_FALSE(runner.inSuperJumpTrigger);
  EXPECT_FLOAT_EQ(runner.jumpBoostFactor, 1.55f);
  runTo(40);
  EXPECT_FLOAT_EQ(runner.jumpBoostFactor, 2.0f);
}

class TriggerObstacleTest : public TriggerTest {
 protected:
  // Builds a crate whose three clips are empty, as the tests look only at which name is playing.
  // The clip name and delay are set before the step, so the trigger's first frame already runs
  // with them.
  game::TriggerObstacle& armed(const std::string& clip, float delay) {
    auto& t = volume<game::TriggerObstacle>(10, "Crate");
    auto& anim = t.sceneObject().addComponent<engine::Animation>();
    for (const char* n : {"Idle", "OneShot", "Topple"}) anim.addClip(std::make_shared<engine::AnimationClip>(), n);
    t.m_SoundClipName = clip;
    t.m_SoundClipTimerOffset = delay;
    step();
    return t;
  }
  int played(const std::string& clip) const { return static_cast<int>(log.count(clip)); }
};

TEST_F(TriggerObstacleTest, TheDelayedClipPlaysOnceAfterItsDelay) {
  SceneObject::create("GameManager").addComponent<game::GameManager>();
  step();
  struct Case {
    std::string clip;
    float delay;
    int framesAfter;
    bool played;
  };
  // The last two rows enclose the half-second delay: 20 frames must fall short of it and 40 must
  // pass it. The first row shows that a one-letter clip name does not count as played, even
  // without a delay.
  const Case cases[] = {{"a", 0.0f, 3, false}, {"crate_fall", 0.0f, 1, true}, {"crate_fall", 0.5f, 20, false},
                        {"crate_fall", 0.5f, 40, true}};
  for (const Case& c : cases) {
    auto& t = armed(c.clip, c.delay);
    t.TriggerAll();
    step(c.framesAfter);
    EXPECT_EQ(t.b_SoundTimerHasFinished, c.played) << c.clip << " " << c.delay << " " << c.framesAfter;
    // Each case builds a new crate at the same place, so the old one is removed and a frame run
    // before the next. The reference t must not be used after this.
    SceneObject::destroy(&t.sceneObject());
    step();
  }
}

TEST_F(TriggerObstacleTest, AResetDisarmsTheClipAndReusesItsTimer) {
  auto& t = armed("crate_fall", 0.5f);
  auto* timers = game::TimerManager::The();
  const size_t before = timers->m_TimerList.size();
  for (int cycle = 0; cycle < 5; ++cycle) {
    t.TriggerAll();
    // 10 frames are well short of the delay and the 60 after the reset are well past it, so a
    // timer left running by the reset would finish there and set the flag.
    step(10);
    t.ResetObstacle();  // before the delay is up
    step(60);
    EXPECT_FALSE(t.b_SoundTimerHasFinished);
    EXPECT_FALSE(t.IsSoundArmed());
  }
  // A new timer in each cycle would leave before + 5 entries after the five cycles.
  EXPECT_LE(timers->m_TimerList.size(), before + 1);  // one timer, reused
}

TEST_F(TriggerObstacleTest, AnEmptyClipListPlaysOneShotElseOneOfTheList) {
  auto& t = armed("", 0.0f);
  auto* anim = t.sceneObject().getComponent<engine::Animation>();
  t.TriggerFallAnim();
  EXPECT_TRUE(anim->isPlaying("OneShot"));
  // With a single name in the list the choice is certain, whichever way the trigger picks from it.
  t.m_AnimationList = {"Topple"};
  t.TriggerFallAnim();
  EXPECT_TRUE(anim->isPlaying("Topple"));
  t.ResetObstacle();
  EXPECT_TRUE(anim->isPlaying("Idle"));
}

TEST_F(TriggerTest, AWindowBreaksOnceAndIsWholeAgainWhenItsPieceReturns) {
  // The box, the renderer and the breaking script share one object, and the script is added last,
  // when the renderer it switches off is already there.
  auto& renderer = volume<engine::MeshRenderer>(10, "Window");
  auto& g = renderer.sceneObject().addComponent<game::EvilInteriorBreakGlass>();
  step();
  runTo(10);
  EXPECT_FALSE(renderer.enabled());
  // Leaving and coming back makes a second entry while the glass is still broken, which must not
  // count again.
  runTo(-100);
  runTo(10);
  EXPECT_EQ(game::PlayerData::RoundWindowsBroken(), 1);
  EXPECT_EQ(game::PlayerData::AllTimeWindowsBroken(), 1);
  // The body leaves first, so that the last runTo(10) is a new entry into the mended window and
  // raises the count to 2.
  runTo(-100);
  g.sceneObject().setActive(false);  // the piece goes back to the pool...
  g.sceneObject().setActive(true);   // ...and is used again
  EXPECT_TRUE(renderer.enabled());
  game::GameEventManager::TriggerGameIntro();
  EXPECT_TRUE(renderer.enabled());
  runTo(10);
  EXPECT_EQ(game::PlayerData::RoundWindowsBroken(), 2);
}

TEST_F(TriggerTest, StreamPlanesReuseTheirTenCloudsAndForgetThemWithTheScene) {
  SceneObject::create("ExplosionVFX");
  auto& plane = volume<game::StreamPlaneObstacleHitTrigger>(0, "StreamPlane");
  // The crates carry no Rigidbody, so the plane brings the one that takes part in each contact.
  plane.sceneObject().addComponent<engine::Rigidbody>();
  step();
  ASSERT_EQ(game::StreamPlaneObstacleHitTrigger::m_smokeCloudParticles.size(), 10u);
  std::vector<SceneObject*> hit;
  for (int i = 0; i < 11; ++i) {
    SceneObject& o = SceneObject::create("Crate");
    o.transform().setPosition({static_cast<float>(i % 3), 0, 0});
    o.addComponent<game::Obstacle>();
    o.addComponent<engine::BoxCollider>().setSize({2, 2, 2});
    // The pointers stay usable after a hit because a crate is only switched off, not destroyed.
    // The reset below relies on that.
    hit.push_back(&o);
    step();
    EXPECT_FALSE(o.activeSelf()) << i;
  }
  // Ten hits use clouds 0 to 9 and bring the index back to 0, and the eleventh uses cloud 0 and
  // leaves the index at 1.
  EXPECT_EQ(game::StreamPlaneObstacleHitTrigger::m_currentCloudIndex, 1);  // the 11th reused cloud 0
  // A blown-away obstacle of a piece comes back when the piece is reset.
  hit[0]->getComponent<game::Obstacle>()->ResetObstacle();
  EXPECT_TRUE(hit[0]->activeSelf());
  // The list is static and would outlive the scene, so a later world would start with the clouds
  // of this one if teardown did not empty it.
  tearDownWorld();
  EXPECT_TRUE(game::StreamPlaneObstacleHitTrigger::m_smokeCloudParticles.empty());
}

}  // namespace
