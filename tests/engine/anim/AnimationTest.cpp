/*
 * Checks how an Animation component starts, queues, blends and ends clips on a small rig, mostly
 * by reading one number: the local x of the hips. The fixture builds the rig and four clips; a
 * test then plays clips, moves the world on with step, and reads the states or the pose. A step
 * advances a clip at speed 1 by 1/60 second, so lengths and fades given in seconds turn into exact
 * frame counts. A table of timelines covers which clips are playing when, and single tests cover
 * poses, weights, layers, copies and activation.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "tests/support/WorldTest.h"

using namespace engine;

namespace {

// Hips.x follows the clip time (x = t), so the pose shows where a state stands.
std::shared_ptr<AnimationClip> timeClip(const char* name, float length, WrapMode wrap) {
  auto clip = std::make_shared<AnimationClip>(name);
  auto& c = clip->addCurve("Hips", CurveProperty::Position);
  // Each key's value equals its time, so interpolation gives x = t in between: 15 frames into a
  // clip of length 0.5 the hips stand at 0.25.
  c.addKey(0.0f, Vector3{0, 0, 0});
  c.addKey(length, Vector3{length, 0, 0});
  clip->setWrapMode(wrap);
  return clip;
}

// Hips.x held at `x` for the whole clip.
std::shared_ptr<AnimationClip> holdClip(const char* name, float x, float length = 1.0f) {
  auto clip = std::make_shared<AnimationClip>(name);
  auto& c = clip->addCurve("Hips", CurveProperty::Position);
  // Equal values at both ends make the pose independent of the clip time, so a blended result
  // depends on the weights alone.
  c.addKey(0.0f, Vector3{x, 0, 0});
  c.addKey(length, Vector3{x, 0, 0});
  clip->setWrapMode(WrapMode::Loop);
  return clip;
}

class AnimationTest : public rrtest::WorldTest {
 protected:
  // The base SetUp runs before any object is created. Curves find their targets by path below the
  // rig, so the names Hips and Spine and their nesting must match the paths used in the clips.
  void SetUp() override {
    WorldTest::SetUp();
    rig = &SceneObject::create("Rig");
    hips = &SceneObject::create("Hips", rig);
    SceneObject::create("Spine", hips);
    anim = &rig->addComponent<Animation>();
    anim->addClip(timeClip("A", 0.5f, WrapMode::Once));    // 30 frames
    anim->addClip(timeClip("B", 0.25f, WrapMode::Once));   // 15 frames
    anim->addClip(timeClip("L", 1.0f, WrapMode::Loop));
    anim->addClip(timeClip("C", 0.5f, WrapMode::ClampForever));
  }
  float hipsX() const { return hips->transform().localPosition().x; }

  SceneObject* rig = nullptr;
  SceneObject* hips = nullptr;
  Animation* anim = nullptr;
};

// An action run just before the step of its frame, with frames counted from 1. Acts of the same
// frame run in list order, which lets a timeline play one clip and queue another behind it at
// once.
struct Act {
  int beforeFrame;
  std::function<void(Animation&)> fn;
};
// What isPlaying must return once the step of that frame is done. The name is that of the source
// clip, because a queued copy counts under it.
struct Expect {
  int afterFrame;
  const char* clip;
  bool playing;
};
struct Timeline {
  const char* label;
  std::vector<Act> acts;
  std::vector<Expect> expects;
};

// A clip of n frames played before frame f still plays after frame f + n - 2 and has ended after f
// + n - 1: A (30 frames) restarted before frame 21 gives 49 and 50. A queued clip takes over in
// the frame that ends the one before it and advances from the next, so B, A, B end at 15, 15 + 30
// = 45 and 45 + 15 = 60.
const std::vector<Timeline>& timelines() {
  // Fades count frames in the same way: 0.25 seconds is 15 frames, so L, faded out from frame 11,
  // is gone after frame 25, while A, started in that same frame, runs its 30 frames up to 40.
  // Speed divides the length: at 0.5, A takes 60 frames and, queued behind B, ends at 15 + 60 =
  // 75.
  static const std::vector<Timeline> t = {
      {"a once clip plays for its length",
       {{1, [](Animation& a) { a.play("A"); }}},
       {{1, "A", true}, {29, "A", true}, {30, "A", false}}},
      {"play stops the others of the layer",
       {{1, [](Animation& a) { a.play("L"); }}, {5, [](Animation& a) { a.play("A"); }}},
       {{4, "L", true}, {5, "L", false}, {5, "A", true}, {34, "A", false}}},
      {"play again restarts from the beginning",
       {{1, [](Animation& a) { a.play("A"); }}, {21, [](Animation& a) { a.play("A"); }}},
       {{30, "A", true}, {49, "A", true}, {50, "A", false}}},
      {"a queued clip waits, then plays and counts as its source",
       {{1, [](Animation& a) { a.play("A"); }}, {1, [](Animation& a) { a.playQueued("B"); }}},
       {{1, "B", false}, {29, "B", false}, {30, "A", false}, {30, "B", true}, {44, "B", true}, {45, "B", false}}},
      {"queued clips play one after another",
       {{1, [](Animation& a) { a.play("B"); }},
        {1, [](Animation& a) { a.playQueued("A"); }},
        {1, [](Animation& a) { a.playQueued("B"); }}},
       {{15, "A", true}, {15, "B", false}, {44, "A", true}, {45, "A", false}, {45, "B", true}, {60, "B", false}}},
      {"a queued loop keeps playing",
       {{1, [](Animation& a) { a.play("A"); }}, {1, [](Animation& a) { a.playQueued("L"); }}},
       {{29, "L", false}, {30, "L", true}, {300, "L", true}}},
      {"queueing with nothing playing starts at once",
       {{1, [](Animation& a) { a.playQueued("B"); }}},
       {{1, "B", true}, {14, "B", true}, {15, "B", false}}},
      {"play-now queueing starts at once and stops the others",
       {{1, [](Animation& a) { a.play("L"); }}, {3, [](Animation& a) { a.playQueued("B", QueueMode::PlayNow); }}},
       {{2, "L", true}, {3, "L", false}, {3, "B", true}, {17, "B", false}}},
      {"a cross-faded-out clip plays until its weight is gone",
       {{1, [](Animation& a) { a.play("L"); }}, {11, [](Animation& a) { a.crossFade("A", 0.25f); }}},
       {{11, "L", true}, {24, "L", true}, {25, "L", false}, {25, "A", true}, {40, "A", false}}},
      {"a queued cross-fade at once fades the others out",
       {{1, [](Animation& a) { a.play("L"); }},
        {2, [](Animation& a) { a.crossFadeQueued("A", 0.1f, QueueMode::PlayNow); }}},
       {{6, "L", true}, {7, "L", false}, {7, "A", true}, {31, "A", false}}},
      {"stop by name ends the clip and its queued copies",
       {{1, [](Animation& a) { a.play("L"); }},
        {1, [](Animation& a) { a.playQueued("L", QueueMode::PlayNow); }},
        {10, [](Animation& a) { a.stop("L"); }}},
       {{9, "L", true}, {10, "L", false}, {40, "L", false}}},
      {"stop ends everything, waiting copies too",
       {{1, [](Animation& a) { a.play("A"); }},
        {1, [](Animation& a) { a.playQueued("B"); }},
        {5, [](Animation& a) { a.stop(); }}},
       {{4, "A", true}, {5, "A", false}, {40, "B", false}}},
      {"a backwards once clip ends when it reaches the start",
       {{1, [](Animation& a) { a.state("A")->setSpeed(-1.0f); a.play("A"); }}},
       {{29, "A", true}, {30, "A", false}}},
      {"double speed halves the time",
       {{1, [](Animation& a) { a.state("A")->setSpeed(2.0f); a.play("A"); }}},
       {{14, "A", true}, {15, "A", false}}},
      {"a clamped clip holds and keeps playing",
       {{1, [](Animation& a) { a.play("C"); }}},
       {{30, "C", true}, {200, "C", true}}},
      {"a queued cross-fade waits for the others",
       {{1, [](Animation& a) { a.play("B"); }}, {1, [](Animation& a) { a.crossFadeQueued("A", 0.2f); }}},
       {{14, "A", false}, {15, "A", true}, {44, "A", true}, {45, "A", false}}},
      {"another layer plays on; stop-all stops it",
       {{1, [](Animation& a) { a.state("C")->setLayer(1); a.play("C"); }},
        {2, [](Animation& a) { a.play("L"); }},
        {5, [](Animation& a) { a.crossFade("B", 0.05f, PlayMode::StopAll); }}},
       {{4, "C", true}, {4, "L", true}, {6, "C", true}, {7, "C", false}, {7, "L", false}, {19, "B", false}}},
      {"a queued copy gets the speed set on it",
       {{1, [](Animation& a) { a.play("B"); }},
        {1, [](Animation& a) { a.playQueued("A")->setSpeed(0.5f); }}},
       {{15, "A", true}, {74, "A", true}, {75, "A", false}}},
  };
  return t;
}

TEST_F(AnimationTest, PlayQueueCrossFadeTimelinesAtSixtyHertz) {
  for (const Timeline& tl : timelines()) {
    SCOPED_TRACE(tl.label);
    // All timelines run on the same component, so whatever the last one left playing or waiting
    // has to be stopped first.
    anim->stop();
    for (AnimationState* s : anim->states()) {
      // Some acts change the speed or layer of a state, and that outlives stop. With A left at
      // speed 2, for example, the later timeline that expects it to run from frame 15 to 45 would
      // see it end at 30.
      s->setSpeed(1.0f);
      s->setLayer(0);
    }
    int last = 0;
    // The run ends at the latest expectation, whatever the order of the list. An act placed after
    // that frame would not run at all.
    for (const Expect& e : tl.expects) last = std::max(last, e.afterFrame);
    for (int frame = 1; frame <= last; ++frame) {
      // Acts come before the step, so a clip started in frame n already advances in frame n.
      // Running them after it would move every expected end by one frame.
      for (const Act& a : tl.acts)
        if (a.beforeFrame == frame) a.fn(*anim);
      step();
      for (const Expect& e : tl.expects) {
        if (e.afterFrame == frame) {
          EXPECT_EQ(anim->isPlaying(e.clip), e.playing) << e.clip << " after frame " << frame;
        }
      }
    }
  }
  // The log is not emptied between timelines, so one warning from any of them fails the test here.
  EXPECT_EQ(log.count(LogLevel::Warning), 0u) << log.dump();
}

// One clip played at a speed for a number of frames, and the x the hips must then have.
struct PoseCase {
  const char* clip;
  float speed;
  int frames;
  float x;
};

// Frames divided by 60 give the time played: 75 frames are 1.25 seconds, which the one-second loop
// wraps to 0.25. Played backwards, A starts from its end at 0.5, so 15 frames bring it to 0.5 -
// 0.25 = 0.25.
TEST_F(AnimationTest, PoseFollowsTheStateTime) {
  const PoseCase cases[] = {
      {"L", 1.0f, 30, 0.5f},    // half way through the loop
      {"L", 1.0f, 75, 0.25f},   // wrapped once
      {"C", 1.0f, 90, 0.5f},    // clamped at the end
      {"A", 1.0f, 45, 0.5f},    // ended: the end pose stays
      {"A", -1.0f, 15, 0.25f},  // backwards from the end
      {"A", -1.0f, 45, 0.0f},   // backwards, ended at the start
  };
  for (const PoseCase& c : cases) {
    SCOPED_TRACE(std::string(c.clip) + " x" + std::to_string(c.speed) + " for " + std::to_string(c.frames));
    anim->stop();
    // No clip here ever yields -9. Several cases in a row expect 0.5, so without this a pose left
    // over from the case before could pass for a new one.
    hips->transform().setLocalPosition({-9, 0, 0});
    anim->state(c.clip)->setSpeed(c.speed);
    anim->play(c.clip);
    step(c.frames);
    EXPECT_NEAR(hipsX(), c.x, 1e-4f);
    anim->state(c.clip)->setSpeed(1.0f);
  }
}

TEST_F(AnimationTest, StateFieldsReadBack) {
  anim->play("L");
  // 90 frames are 1.5 seconds. The length is 1, so time and normalized time agree, and neither is
  // wrapped back into the clip.
  step(90);
  AnimationState* s = anim->state("L");
  ASSERT_TRUE(s);
  EXPECT_NEAR(s->time(), 1.5f, 1e-4f);
  EXPECT_NEAR(s->normalizedTime(), 1.5f, 1e-4f) << "a loop keeps counting";
  EXPECT_FLOAT_EQ(s->length(), 1.0f);
  EXPECT_FLOAT_EQ(s->weight(), 1.0f);
  EXPECT_TRUE(s->enabled());
  EXPECT_EQ(s->wrapMode(), WrapMode::Loop);
  s->setNormalizedTime(0.25f);
  EXPECT_FLOAT_EQ(s->time(), 0.25f);
  anim->rewind("L");
  EXPECT_FLOAT_EQ(s->time(), 0.0f);
  EXPECT_EQ(anim->state("A - Queued Clone"), nullptr) << "copies are not looked up by name";
  AnimationState* q = anim->playQueued("A");
  EXPECT_TRUE(q->isQueuedCopy());
  EXPECT_EQ(q->name(), "A - Queued Clone");
  EXPECT_EQ(q->sourceName(), "A");
  // Four clips from the fixture plus the copy waiting behind L. The clip count stays at 4, since a
  // copy is a state and not a clip.
  EXPECT_EQ(anim->states().size(), 5u) << "iteration includes the queued copy";
  EXPECT_EQ(anim->clipCount(), 4);
}

TEST_F(AnimationTest, CrossFadeBlendsByWeight) {
  anim->addClip(holdClip("Ten", 10.0f));
  anim->addClip(holdClip("Zero", 0.0f));
  anim->play("Ten");
  step();
  // The fade lasts 30 frames. Half way both weights are 0.5, giving 10 * 0.5 + 0 * 0.5 = 5; after
  // the other 15 frames Ten has no weight left and is stopped.
  anim->crossFade("Zero", 0.5f);
  step(15);
  EXPECT_NEAR(anim->state("Zero")->weight(), 0.5f, 1e-4f);
  EXPECT_NEAR(hipsX(), 5.0f, 1e-3f);
  step(15);
  EXPECT_NEAR(hipsX(), 0.0f, 1e-4f);
  EXPECT_FALSE(anim->isPlaying("Ten"));
}

TEST_F(AnimationTest, FadeInFromNothingGivesTheFullPose) {
  anim->addClip(holdClip("Ten", 10.0f));
  anim->crossFade("Ten", 1.0f);
  // Six frames of a one-second fade give weight 0.1, yet the hips reach 10 and not 1: with nothing
  // else to blend against, a low weight does not shrink the pose.
  step(6);
  EXPECT_NEAR(anim->state("Ten")->weight(), 0.1f, 1e-4f);
  EXPECT_NEAR(hipsX(), 10.0f, 1e-4f);
}

TEST_F(AnimationTest, HigherLayersTakeWeightFirstAndAdditiveStatesAdd) {
  anim->addClip(holdClip("Base", 10.0f));
  anim->addClip(holdClip("Over", 20.0f));
  anim->addClip(timeClip("Nudge", 1.0f, WrapMode::ClampForever));
  anim->state("Over")->setLayer(1);
  anim->play("Base");
  anim->play("Over");
  // Layer 1 takes its 0.25 first and leaves 0.75 for Base on layer 0: 20 * 0.25 + 10 * 0.75 =
  // 12.5.
  anim->state("Over")->setWeight(0.25f);
  step();
  EXPECT_TRUE(anim->isPlaying("Base")) << "another layer is not stopped";
  EXPECT_NEAR(hipsX(), 12.5f, 1e-4f);

  AnimationState* nudge = anim->state("Nudge");
  // The layer has to change before play, because play stops the other states of its layer and on
  // layer 0 that would be Base.
  nudge->setLayer(2);
  nudge->setBlendMode(AnimationBlendMode::Additive);
  anim->stop("Over");
  anim->play("Nudge");
  step(30);  // Nudge at 0.5: adds 0.5 on top of Base
  EXPECT_NEAR(hipsX(), 10.5f, 1e-4f);
  // Nudge has now run 60 frames and stands at its end, 1.0. With Base gone nothing else sets the
  // hips, so the sum is 0 + 1.
  anim->stop("Base");
  step(30);  // alone: added to the pose the hips had before any animation (0)
  EXPECT_NEAR(hipsX(), 1.0f, 1e-4f);
}

TEST_F(AnimationTest, RotationScaleAndFloatCurves) {
  auto clip = std::make_shared<AnimationClip>("Wave");
  auto& rot = clip->addCurve("Hips/Spine", CurveProperty::Rotation);
  rot.addKey(0.0f, Quaternion::euler(0, 0, 0));
  rot.addKey(1.0f, Quaternion::euler(0, 90, 0));
  auto& sc = clip->addCurve("", CurveProperty::Scale);
  sc.addKey(0.0f, Vector3{1, 1, 1});
  sc.addKey(1.0f, Vector3{3, 3, 3});
  auto& f = clip->addFloatCurve("", "Glow");
  f.addKey(0.0f, 0.0f);
  f.addKey(1.0f, 4.0f);
  anim->addClip(clip);
  anim->play("Wave");
  // Half of the one-second clip, so each curve should stand midway between its two keys: 45
  // degrees, scale 2 and Glow 2.
  step(30);
  Transform* spine = rig->transform().find("Hips/Spine");
  EXPECT_NEAR(spine->localEulerAngles().y, 45.0f, 1e-2f);
  EXPECT_NEAR(rig->transform().localScale().x, 2.0f, 1e-4f);
  EXPECT_NEAR(anim->floatValue("Glow"), 2.0f, 1e-4f);
  // A name that no curve drives returns the fallback given by the caller.
  EXPECT_FLOAT_EQ(anim->floatValue("Missing", {}, -1.0f), -1.0f);
}

TEST_F(AnimationTest, UnknownNamesLogAndChangeNothing) {
  anim->play("L");
  step();
  EXPECT_FALSE(anim->play("Nope"));
  anim->crossFade("Nope", 0.2f);
  EXPECT_EQ(anim->playQueued("Nope"), nullptr);
  anim->stop("Nope");
  anim->rewind("Nope");
  // One line for each of the five calls above: play, crossFade, playQueued, stop and rewind.
  EXPECT_EQ(log.count("no clip named \"Nope\""), 5u) << log.dump();
  EXPECT_FALSE(anim->isPlaying("Nope"));
  EXPECT_TRUE(anim->isPlaying("L"));
  EXPECT_EQ(anim->states().size(), 4u);
}

TEST_F(AnimationTest, DefaultClipPlaysAutomaticallyOnEachActivation) {
  SceneObject& o = SceneObject::create("Capsule");
  SceneObject::create("Hips", &o);
  auto& a = o.addComponent<Animation>();
  a.setClip(timeClip("CapsuleLoop", 1.0f, WrapMode::Loop));
  step();
  EXPECT_TRUE(a.isPlaying("CapsuleLoop"));
  // Stopped before it is deactivated, so if the clip plays again later, the activation must have
  // started it and not merely resumed it.
  a.stop();
  o.setActive(false);
  step();
  o.setActive(true);
  // Checked without a step in between: the clip starts during the activation itself.
  EXPECT_TRUE(a.isPlaying("CapsuleLoop"));

  a.setPlayAutomatically(false);
  a.stop();
  o.setActive(false);
  o.setActive(true);
  EXPECT_FALSE(a.isPlaying());
  // Turning automatic play off keeps the default clip, which play without a name still starts.
  EXPECT_TRUE(a.play());
  EXPECT_TRUE(a.isPlaying("CapsuleLoop"));
}

TEST_F(AnimationTest, InactiveObjectsDoNotAdvance) {
  anim->play("L");
  step(10);
  rig->setActive(false);
  step(20);
  rig->setActive(true);
  // Only the first 10 steps count. The 20 inactive ones add nothing, and coming back does not
  // rewind the state.
  EXPECT_NEAR(anim->state("L")->time(), 10.0f / 60.0f, 1e-4f);
}

TEST_F(AnimationTest, CopiesKeepClipsAndSettingsButNotPlayback) {
  anim->state("A")->setSpeed(2.0f);
  anim->play("L");
  step(5);
  SceneObject* copy = SceneObject::instantiate(*rig);
  auto* ca = copy->getComponent<Animation>();
  ASSERT_TRUE(ca);
  EXPECT_EQ(ca->clipCount(), 4);
  EXPECT_FLOAT_EQ(ca->state("A")->speed(), 2.0f);
  EXPECT_FALSE(ca->isPlaying());
  ca->play("A");
  // At the copied speed of 2, A needs 15 frames for its 0.5 seconds. At speed 1 it would still be
  // playing at 0.25, so this shows that the copied setting takes effect.
  step(15);
  EXPECT_FALSE(ca->isPlaying("A"));
  EXPECT_TRUE(anim->isPlaying("L"));
  Transform* copyHips = copy->transform().find("Hips");
  EXPECT_NEAR(copyHips->localPosition().x, 0.5f, 1e-4f) << "the copy drives its own hips";
}

TEST_F(AnimationTest, MissingChildIsReportedOnce) {
  auto clip = std::make_shared<AnimationClip>("Ghost");
  clip->addCurve("Hips/Tail", CurveProperty::Position).addKey(0.0f, Vector3{1, 1, 1});
  anim->addClip(clip);
  anim->play("Ghost");
  // Three steps with one log line show that the missing target is not reported anew in each frame.
  step(3);
  EXPECT_EQ(log.count("no child \"Hips/Tail\""), 1u) << log.dump();
}

}  // namespace

namespace {

// Plays in its update and reads the pose in its late update of the same frame.
class PoseProbe : public Cloneable<PoseProbe> {
 public:
  // Both pointers must be set before the first step, since the callbacks use them unchecked.
  Animation* anim = nullptr;
  Transform* hips = nullptr;
  // Both lists grow by one entry a frame, so index i belongs to frame i + 1.
  std::vector<float> seenInLateUpdate;
  std::vector<bool> playingInUpdate;

 protected:
  void onUpdate() override {
    // Playing from inside the first update tests a start made in mid-frame, before that frame's
    // animation step.
    if (Time::frameCount() == 1) anim->play("B");
    playingInUpdate.push_back(anim->isPlaying("B"));
  }
  void onLateUpdate() override { seenInLateUpdate.push_back(hips->localPosition().x); }
};

TEST_F(AnimationTest, PoseIsSampledBetweenUpdateAndLateUpdate) {
  auto& probe = rig->addComponent<PoseProbe>();
  probe.anim = anim;
  probe.hips = &hips->transform();
  step(16);
  ASSERT_EQ(probe.seenInLateUpdate.size(), 16u);
  // One frame's worth of movement is already visible in frame 1, so sampling ran after the update
  // that called play and before the late update.
  EXPECT_NEAR(probe.seenInLateUpdate[0], 1.0f / 60.0f, 1e-5f) << "late update sees this frame's pose";
  EXPECT_NEAR(probe.seenInLateUpdate[14], 0.25f, 1e-5f);
  // B (15 frames) ends in frame 15's animation step: update sees it stopped from frame 16.
  EXPECT_TRUE(probe.playingInUpdate[14]);
  EXPECT_FALSE(probe.playingInUpdate[15]);
}

}  // namespace
