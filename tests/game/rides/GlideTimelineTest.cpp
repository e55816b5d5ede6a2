/*
 * Follows the glide through its states on a small hand-made track and checks speeds, heights,
 * camera and events at each stage. The track is simple enough for exact values: roofs at height 0
 * and a glide line at 75. Each test starts with launch(), which runs to the launch roof and fires
 * the trigger, and then steps on with inState. One test covers the whole course, one the lifts and
 * dips, and one an end that comes too early.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/core/GameEventManager.h"
#include "game/run/RunnerGlide.h"
#include "tests/game/rides/RideFixture.h"

namespace {

using rrtest::RideTimeline;
using HG = game::Runner::HangGlideStates;
using GE = game::GameEventManager;
using Strings = std::vector<std::string>;

// The height is removed from the facing direction before it is normalised, so a climb or fall in
// the velocity adds nothing to the result.
float ForwardSpeed(const game::Runner& r) {
  engine::Vector3 f = r.transform().forward();
  f.y = 0.0f;
  return engine::Vector3::dot(r.m_Velocity, f.normalized());
}

// Roof, a long launch roof, two glide pieces 75 above it (the second with the dive
// waypoint), then the landing roof back at the launch height, whose first waypoint ends the
// glide.
std::string GlideStretch() {
  // The heights in the table are steps from the piece before: Glide goes up 75, GlideDive names
  // none and stays there, and Landing goes down 75 to the launch height.
  const std::string wp = R"("waypoints": [{"z": 0}, {"z": 31.25}, {"z": 62.5}, {"z": 93.75}])";
  return rrtest::Table("Roof",
                       R"({"name": "Roof", "type": "StraightAway", "length": 125, )" + wp + R"(, "links": ["Launch"]},
    {"name": "Launch", "type": "StraightAway", "length": 250,
     "waypoints": [{"z": 0}, {"z": 62.5}, {"z": 125}, {"z": 187.5}], "links": ["Glide"]},
    {"name": "Glide", "type": "StraightAway", "length": 125, "height": 75, )" + wp + R"(, "links": ["GlideDive"]},
    {"name": "GlideDive", "type": "StraightAway", "length": 125,
     "waypoints": [{"z": 0}, {"z": 31.25}, {"z": 62.5, "trigger": "HangGlideDiveDown"}, {"z": 93.75}], "links": ["Landing"]},
    {"name": "Landing", "type": "StraightAway", "length": 125, "height": -75,
     "waypoints": [{"z": 0, "trigger": "HangGlideEnd"}, {"z": 31.25}, {"z": 62.5}, {"z": 93.75}], "links": ["Roof"]})");
}

class GlideTimeline : public RideTimeline {
 protected:
  // Runs to the launch roof and crosses its launch trigger there.
  void launch() {
    startRun(GlideStretch());
    watchRideEvents();
    // The first roof is 125 long, so 135 is 10 into the launch roof, well before its end at 375.
    ASSERT_TRUE(until([&] { return pos().z > 135.0f; }, 4.0));
    GE::TriggerLaunchZorvin();
  }
  // Shows only that a state is reached within the time; states passed on the way are not noticed.
  // The order is checked by the event list at the end of the full glide test.
  bool inState(HG s) { return until([&] { return runner->m_HangGlideState == s; }, 8.0); }
};

TEST_P(GlideTimeline, TheGlideLaunchesToSeventyFiveAboveTheRoofGlidesDivesAndLandsOnTheRoof) {
  launch();
  EXPECT_EQ(runner->m_HangGlideState, HG::StartedJumpBeforeLaunch);
  EXPECT_TRUE(runner->IsInJumpState()) << "the runner jumps off the roof";
  // The glide height is fixed at the launch: launch height 0 plus 75.
  EXPECT_FLOAT_EQ(runner->m_HangGlideLaunchHeight, 0.0f);
  EXPECT_FLOAT_EQ(runner->m_HangGlideHeight, 75.0f);
  GE::TriggerLaunchZorvin();
  EXPECT_EQ(runner->m_HangGlideState, HG::StartedJumpBeforeLaunch) << "a second launch is ignored";

  ASSERT_TRUE(inState(HG::BeenLaunchedStart));
  EXPECT_EQ(camera->m_currentCam, game::ZorvinCamera::CameraType::BackCamHangGlide);
  // Read before the climb begins, as the value that the forward speed during the climb is compared
  // with.
  const float forward = ForwardSpeed(*runner);
  ASSERT_TRUE(inState(HG::BeenLaunchedLoop));
  EXPECT_TRUE(runner->m_HangGlider->activeSelf()) << "the glider unfolds";
  // The climb takes the speed limit upwards and keeps the forward speed.
  tick();
  EXPECT_NEAR(runner->m_Velocity.y, runner->m_VelocityMax, 1e-3f);
  // The limit caps the expected value: a runner faster than m_VelocityMax may be slowed to it, but
  // not below it.
  EXPECT_GE(ForwardSpeed(*runner), std::min(forward, runner->m_VelocityMax) - 1e-3f);
  ASSERT_TRUE(inState(HG::CruisingToHangGlideArea));
  EXPECT_FLOAT_EQ(pos().y, 75.0f) << "exactly the launch height + 75";
  EXPECT_FLOAT_EQ(runner->m_Velocity.y, 0.0f);
  ASSERT_TRUE(inState(HG::CurrentlyHangGliding));
  EXPECT_NEAR(pos().y, 75.0f, 1.0f);
  // This comes to about 142.2. The factor 40 matches the height that lifts reach in the next test;
  // back on the roof it is 16, about 56.9.
  EXPECT_FLOAT_EQ(runner->m_JumpAcceleration, 4.0f * 40.0f * 80.0f / 90.0f) << "lifts use the glide's jump";

  // A bank: the lane change runs at the glide's lateral speed.
  swipe(Dir::Left);
  // The desired lane changes at once with the swipe, while the position follows over several
  // frames; it is therefore checked only after the lane change has ended.
  EXPECT_EQ(runner->m_LaneDesired, game::Waypoint::Lane::Left);
  EXPECT_FLOAT_EQ(runner->m_SpeedOfLaneChange, runner->m_SpeedOfLaneChangeHG);
  ASSERT_TRUE(until([&] { return !runner->m_IsDoingLaneChange; }, 1.0));
  EXPECT_NEAR(pos().x, -19.5f, 0.5f);

  ASSERT_TRUE(inState(HG::DivingDown));
  // The end turns the runner back along the lane; on a straight lane it is already aligned,
  // so the turn and the landing sequence start in the same frame.
  ASSERT_TRUE(inState(HG::LerpCameraBackToNormal));
  ASSERT_TRUE(inState(HG::None));
  EXPECT_FALSE(runner->m_HangGlider->activeSelf());
  EXPECT_EQ(camera->m_currentCam, game::ZorvinCamera::CameraType::BackCam);
  EXPECT_FLOAT_EQ(runner->m_JumpAcceleration, 4.0f * 16.0f * 80.0f / 90.0f) << "jumps are the roof's again";
  ASSERT_TRUE(until([&] { return runner->IsTouchingGround(); }, 2.0));
  EXPECT_FLOAT_EQ(pos().y, 0.0f) << "landed on the roof at the launch height";

  std::vector<std::string> seen = only({"Glide:", "LaunchZorvin", "HangGlideEnd"});
  // Whether the turn is recorded as a state of its own depends on how well the runner is aligned.
  // Removing it, present or not, lets one list serve both frame times.
  std::erase(seen, "Glide:SlerpCameraBackToNormal");
  // LaunchZorvinEvents stands twice because the second trigger still raises its event. The jump
  // before the launch stands once, as the runner ignored that trigger.
  EXPECT_EQ(seen,
            (Strings{"LaunchZorvinEvents", "LaunchZorvinEvents", "Glide:DoingJumpBeforeLaunch", "Glide:FinishedJumpTimeToLaunch", "Glide:BeenLaunchedStart",
                     "Glide:BeenLaunchedLoop", "Glide:FinishedLaunch", "Glide:CruisingToHangGlideArea",
                     "Glide:CurrentlyHangGliding", "Glide:DivingDown", "HangGlideEndEvents",
                     "Glide:LerpCameraBackToNormal", "Glide:None"}));
}

TEST_P(GlideTimeline, LiftsAndDipsWhileGlidingReachTheirHeightsAboveAndBelowTheGlideLine) {
  launch();
  ASSERT_TRUE(inState(HG::CurrentlyHangGliding));
  swipe(Dir::Up);
  ASSERT_TRUE(runner->IsInJumpState());
  float top = 0.0f;
  // The limit of 200 ticks ends the loop even if the jump never does: about 3.3 seconds at 60
  // frames and 6.7 at 30.
  for (int i = 0; i < 200 && runner->IsInJumpState(); ++i) {
    tick();
    top = std::max(top, pos().y - 75.0f);
  }
  // The height is sampled once per tick and the true peak can fall between two samples, hence the
  // wide tolerance.
  EXPECT_NEAR(top, 40.0f, 2.5f);
  // He must be back on the glide line first, or the dip would start from the rest of the lift and
  // its depth would not be measured from 75.
  ASSERT_TRUE(until([&] { return std::fabs(pos().y - 75.0f) < 1e-3f; }, 2.0));
  swipe(Dir::Down);
  ASSERT_TRUE(runner->IsInDipState());
  float bottom = 0.0f;
  for (int i = 0; i < 200 && runner->IsInDipState(); ++i) {
    tick();
    bottom = std::min(bottom, pos().y - 75.0f);
  }
  EXPECT_NEAR(bottom, -40.0f, 2.5f);
}

TEST_P(GlideTimeline, AnEndDuringTheClimbDropsTheClimbAndLandsTheRunner) {
  launch();
  ASSERT_TRUE(inState(HG::BeenLaunchedLoop));
  // Fired in the middle of the climb, which skips cruising, gliding and diving. The next two
  // checks run without a tick between, so the state change and the loss of upward speed must
  // happen within the trigger call.
  GE::TriggerHangGlideEnd();
  EXPECT_EQ(runner->m_HangGlideState, HG::SlerpCameraBackToNormal);
  EXPECT_FLOAT_EQ(runner->m_Velocity.y, 0.0f) << "the launch's upward speed goes with it";
  ASSERT_TRUE(inState(HG::None));
  ASSERT_TRUE(until([&] { return runner->IsTouchingGround(); }, 3.0));
  // By now the glide is over, and a further end must not start the camera's return again.
  GE::TriggerHangGlideEnd();
  EXPECT_EQ(runner->m_HangGlideState, HG::None) << "an end outside the glide is ignored";
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, GlideTimeline, ::testing::Values(1.0 / 60.0, 1.0 / 30.0),
                         [](const ::testing::TestParamInfo<double>& i) { return i.param < 0.02 ? "At60" : "At30"; });

}  // namespace
