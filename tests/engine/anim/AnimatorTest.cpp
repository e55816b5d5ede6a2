/*
 * Tests the Animator state machine: parameters set by the test drive transitions between states,
 * and each state plays a clip. The fixture builds a machine with two states and one bool; tests
 * change parameters, step the world, and then ask for the current state and the value of the Tilt
 * curve. Since Tilt is known at each clip time, it shows both how far a state has played and how
 * two states are mixed. The changes take effect in a step, so each test steps before it checks.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "tests/support/WorldTest.h"

using namespace engine;

namespace {

// The root's rotation about x follows `from` -> `to` degrees over `length`.
std::shared_ptr<AnimationClip> tiltClip(const char* name, float from, float to, float length, WrapMode wrap) {
  auto clip = std::make_shared<AnimationClip>(name);
  // A float curve and not a transform curve: the tests read it back through floatValue, and no
  // object is moved by it.
  auto& c = clip->addFloatCurve("", "Tilt");
  c.addKey(0.0f, from);
  c.addKey(length, to);
  clip->setWrapMode(wrap);
  return clip;
}

class AnimatorTest : public rrtest::WorldTest {
 protected:
  // Standing is added first and is the state the machine starts in without a call to play. The
  // transition has duration 0, so it switches at once and does not blend.
  void SetUp() override {
    WorldTest::SetUp();
    tree = &SceneObject::create("FallingTree");
    animator = &tree->addComponent<Animator>();
    animator->addBool("Falling");
    animator->addState("Standing", tiltClip("Standing", 0, 0, 1.0f, WrapMode::Loop));
    animator->addState("Fall", tiltClip("Fall", 0, 90, 0.5f, WrapMode::Once));
    animator->addTransition({"Standing", "Fall", {{"Falling", Animator::ConditionMode::If, 0}}, 0.0f});
  }
  SceneObject* tree = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, BoolParameterStartsTheFallAndItHoldsItsLastPose) {
  step(5);
  EXPECT_EQ(animator->currentState(), "Standing");
  EXPECT_FLOAT_EQ(animator->floatValue("Tilt"), 0.0f);
  animator->setBool("Falling", true);
  step();
  EXPECT_TRUE(animator->isInState("Fall"));
  // The step that switched left Fall at time 0. These 15 frames bring it to 0.25 of its 0.5
  // seconds, and so to half of 90 degrees.
  step(15);
  EXPECT_NEAR(animator->floatValue("Tilt"), 45.0f, 1e-3f);
  step(60);
  EXPECT_NEAR(animator->floatValue("Tilt"), 90.0f, 1e-4f) << "a once clip holds its end";
  EXPECT_TRUE(animator->getBool("Falling"));
}

TEST_F(AnimatorTest, TransitionsBlendOverTheirDurationAndWaitForExitTime) {
  // Tilt is constant in Rise, so during the blend the result changes with the weights only.
  animator->addState("Rise", tiltClip("Rise", 100, 100, 1.0f, WrapMode::Loop));
  animator->addTransition({"Fall", "Rise", {}, 0.5f, 1.0f});  // no condition, after the clip
  animator->setBool("Falling", true);
  step(1);
  EXPECT_TRUE(animator->isInState("Fall"));
  // Fall was entered at time 0, so 29 more frames end one frame short of its 30. The exit time of
  // 1.0 is measured in clip lengths and is not reached yet.
  step(29);
  EXPECT_TRUE(animator->isInState("Fall"));
  step(1);  // Fall reaches its end in this frame: the blend into Rise starts
  // The target counts as the current state from the first frame of the blend, not from its end.
  EXPECT_TRUE(animator->isInState("Rise"));
  EXPECT_TRUE(animator->isInTransition());
  step(15);  // half the blend: 90 (held end of Fall) and 100
  EXPECT_NEAR(animator->floatValue("Tilt"), 95.0f, 1e-2f);
  step(15);
  EXPECT_FALSE(animator->isInTransition());
  EXPECT_NEAR(animator->floatValue("Tilt"), 100.0f, 1e-4f);
}

TEST_F(AnimatorTest, FloatParameterScalesSpeedAndDrivesTransitions) {
  SceneObject& hero = SceneObject::create("LoadingHero");
  auto& a = hero.addComponent<Animator>();
  a.addFloat("Speed");
  a.addState("Idle", tiltClip("Idle", 0, 0, 1.0f, WrapMode::Loop));
  // The state's own speed of 1.0 is multiplied by the Speed parameter, so the same value both
  // triggers the transition and sets the pace.
  a.addState("Run", tiltClip("Run", 0, 10, 1.0f, WrapMode::Loop), 1.0f, "Speed");
  a.addTransition({"", "Run", {{"Speed", Animator::ConditionMode::Greater, 0.1f}}});
  a.addTransition({"", "Idle", {{"Speed", Animator::ConditionMode::Less, 0.1f}}});
  step(3);
  EXPECT_EQ(a.currentState(), "Idle");
  a.setFloat("Speed", 2.0f);
  step();
  EXPECT_EQ(a.currentState(), "Run");
  step(15);  // 15 frames at twice the speed: half the clip
  EXPECT_NEAR(a.normalizedTime(), 0.5f, 1e-4f);
  EXPECT_NEAR(a.floatValue("Tilt"), 5.0f, 1e-3f);
  a.setSpeed(0.0f);
  step(10);
  EXPECT_NEAR(a.normalizedTime(), 0.5f, 1e-4f) << "animator speed 0 freezes it";
  // The animator's speed is still 0 here: it stops the clip time, but conditions are still tested
  // and the transition is taken.
  a.setFloat("Speed", 0.0f);
  step();
  EXPECT_EQ(a.currentState(), "Idle");
}

TEST_F(AnimatorTest, UndeclaredParametersAndStatesLogAndDoNothing) {
  animator->setBool("Fallen", true);
  animator->setFloat("Falling", 1.0f);  // declared, but as a bool
  EXPECT_FALSE(animator->getBool("Nope"));
  EXPECT_FALSE(animator->play("Nowhere"));
  // One warning for each of the four calls above. The step that follows shows that the float write
  // did not turn the bool on.
  EXPECT_EQ(log.count(LogLevel::Warning), 4u) << log.dump();
  step();
  EXPECT_EQ(animator->currentState(), "Standing");
}

TEST_F(AnimatorTest, ReactivationReturnsToTheDefaultState) {
  animator->setBool("Falling", true);
  step(2);
  EXPECT_TRUE(animator->isInState("Fall"));
  tree->setActive(false);
  // Were the bool still true, the default state would pass straight on to Fall in the next step
  // and hide the return to Standing.
  animator->setBool("Falling", false);
  tree->setActive(true);
  step();
  EXPECT_TRUE(animator->isInState("Standing"));
  SceneObject* copy = SceneObject::instantiate(*tree);
  auto* ca = copy->getComponent<Animator>();
  ASSERT_TRUE(ca);
  // Set on the copy alone: the original staying in Standing shows that parameters are not shared
  // between the two.
  ca->setBool("Falling", true);
  step();
  EXPECT_TRUE(ca->isInState("Fall"));
  EXPECT_TRUE(animator->isInState("Standing"));
}

}  // namespace
