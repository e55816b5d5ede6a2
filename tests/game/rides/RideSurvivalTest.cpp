/*
 * Interrupts a ride midway by a pause, an app suspension or a death with a continue, then checks
 * that the ride carries on or ends properly and leaves nothing switched on. A Case picks the ride
 * and the interruption; startRide() brings the runner to the chosen moment, pauseFor3s() or
 * dieAndContinue() breaks in, and expectNothingStuck() waits for the end and inspects runner,
 * track, camera and pause flag. The steps share the fixture's live run, so their order matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameManager.h"
#include "game/run/Platform.h"
#include "game/run/RunnerLife.h"
#include "tests/game/rides/RideFixture.h"

namespace {

using ES = game::Runner::EagleState;
using CS = game::Runner::CopterBoostState;
using HG = game::Runner::HangGlideStates;
using GE = game::GameEventManager;
using State = game::GameManager::GameplayState;

// The glide stretch of the glide timeline, on a loop.
std::string GlideLoop() {
  // Four waypoints a quarter of the piece apart, 125 / 4 = 31.25, for the pieces of length 125
  // that carry no trigger.
  const std::string wp = R"("waypoints": [{"z": 0}, {"z": 31.25}, {"z": 62.5}, {"z": 93.75}])";
  // Counted from the start of the loop, Launch covers 125 to 375, Glide 375 to 500, Glide2 500 to
  // 625, GlideDive 625 to 750 and Landing 750 to 875. The dive trigger is therefore at 687.5 and
  // the end trigger at 750. The heights 75 and -75 cancel out, which brings the runner back to y =
  // 0 on the next Roof. The z limits in startRide() depend on these lengths.
  return rrtest::Table("Roof",
                       R"({"name": "Roof", "type": "StraightAway", "length": 125, )" + wp + R"(, "links": ["Launch"]},
    {"name": "Launch", "type": "StraightAway", "length": 250,
     "waypoints": [{"z": 0}, {"z": 62.5}, {"z": 125}, {"z": 187.5}], "links": ["Glide"]},
    {"name": "Glide", "type": "StraightAway", "length": 125, "height": 75, )" + wp + R"(, "links": ["Glide2"]},
    {"name": "Glide2", "type": "StraightAway", "length": 125, )" + wp + R"(, "links": ["GlideDive"]},
    {"name": "GlideDive", "type": "StraightAway", "length": 125,
     "waypoints": [{"z": 0}, {"z": 31.25}, {"z": 62.5, "trigger": "HangGlideDiveDown"}, {"z": 93.75}], "links": ["Landing"]},
    {"name": "Landing", "type": "StraightAway", "length": 125, "height": -75,
     "waypoints": [{"z": 0, "trigger": "HangGlideEnd"}, {"z": 31.25}, {"z": 62.5}, {"z": 93.75}], "links": ["Roof"]})");
}

// The last three are the same glide, interrupted at different moments: soon after gliding begins,
// late on the glide line, and during the climb after the launch.
enum class Ride { Eagle, Copter, Glide, GlideLate, GlideClimb };
enum class Break { Pause, AppPause, Continue };

// One row of the test table; the name becomes the last part of the test's name.
struct Case {
  Ride ride;
  Break interruption;
  const char* name;
};

class RideSurvival : public rrtest::RideTest, public ::testing::WithParamInterface<Case> {
 protected:
  // The three glide cases share one check, which covers the launch as well as the gliding itself.
  bool inRide() const {
    switch (GetParam().ride) {
      case Ride::Eagle: return runner->IsInEagleState();
      case Ride::Copter: return runner->IsInCopterBoostState();
      case Ride::Glide:
      case Ride::GlideLate:
      case Ride::GlideClimb: return runner->IsInHangGlideState();
    }
    return false;
  }
  // Starts the ride and runs into the middle of it.
  void startRide() {
    const Ride ride = GetParam().ride;
    // Eagle and copter need no special track, so they run on a single repeating roof; a glide
    // needs the launch, dive and end pieces.
    startRun(ride == Ride::Eagle || ride == Ride::Copter ? rrtest::Table("Roof", rrtest::FlatPiece("Roof", "\"Roof\""))
                                                          : GlideLoop());
    seconds(0.5);
    switch (ride) {
      case Ride::Eagle:
        GE::TriggerPowerUpFeatherOn();
        // Having reached the peak, the eagle is in the steady part of its carry, with the flight
        // away still to come.
        ASSERT_TRUE(until([&] { return runner->m_HasEagleHitPeak; }, 8.0));
        break;
      case Ride::Copter:
        GE::TriggerCopterBoostOn();
        ASSERT_TRUE(until([&] { return runner->m_CopterBoostState == CS::Flying; }, 8.0));
        break;
      case Ride::Glide:
      case Ride::GlideLate:
      case Ride::GlideClimb:
        // z = 135 is 10 units into the Launch piece, so the launch is raised from the roof meant
        // for it.
        ASSERT_TRUE(until([&] { return pos().z > 135.0f; }, 4.0));
        GE::TriggerLaunchZorvin();
        // GlideClimb stops in the launch loop, before the glider cruises; the other two wait until
        // the runner is gliding.
        const HG mid = ride == Ride::GlideClimb ? HG::BeenLaunchedLoop : HG::CurrentlyHangGliding;
        ASSERT_TRUE(until([&] { return runner->m_HangGlideState == mid; }, 8.0));
        if (ride == Ride::GlideLate) {
          // z = 570 lies in Glide2, 55 units short of GlideDive, so the glide is well advanced but
          // the dive has not been triggered.
          ASSERT_TRUE(until([&] { return pos().z > 570.0f; }, 4.0));
        }
        break;
    }
  }
  // A pause (or the system suspending the game, which opens the pause menu) for 3 s, then
  // the pause screen's resume.
  void pauseFor3s(bool app) {
    // Taken before the pause, for an exact comparison after it. In the app case the suspension is
    // lifted before the 3 s run, so it is the pause left behind that has to hold the runner still.
    const engine::Vector3 at = pos();
    if (app) pauseApp(true);
    else GE::TriggerGamePause();
    ASSERT_TRUE(game::GameManager::m_isPaused);
    if (app) pauseApp(false);
    seconds(3.0);
    EXPECT_EQ(pos().z, at.z) << "nothing moves while paused";
    EXPECT_TRUE(inRide());
    EXPECT_TRUE(game::GameManager::m_isPaused) << "back from the system, the pause menu waits for the player";
    GE::TriggerGameUnPause();
  }
  // A death in the middle of the ride (the ride's own way of dying, or the run's end where
  // it cannot die), then a paid continue.
  void dieAndContinue() {
    switch (GetParam().ride) {
      case Ride::Eagle:
        game::RunnerLife::MakeRunnerFall(*runner);
        EXPECT_FALSE(runner->IsInEagleState()) << "a death ends the ride";
        break;
      case Ride::Glide:
      case Ride::GlideLate:
      case Ride::GlideClimb:
        game::RunnerLife::MakeRunnerCollide(*runner);
        break;
      case Ride::Copter:
        GE::TriggerGameOver();
        break;
    }
    // The death plays out in game time before the menu opens, hence the wait of up to 12 s.
    // Continuing earlier would skip the state that the continue is meant to leave.
    ASSERT_TRUE(until([] { return game::GameManager::m_currentGameplayState == State::GameOver_ContinueMenu; }, 12.0));
    seconds(1.0);
    GE::TriggerGameContinue();
    EXPECT_EQ(game::GameManager::m_currentGameplayState, State::GamePlay_Action);
    switch (GetParam().ride) {
      // Nothing is left to check here: the fall has already ended the ride, and the wait in
      // expectNothingStuck() is met at once.
      case Ride::Eagle: break;
      case Ride::Copter:
        EXPECT_TRUE(runner->IsInCopterBoostState());
        EXPECT_TRUE(runner->m_ZorvinHelicopter->activeSelf()) << "the copter flies on, seen";
        break;
      case Ride::Glide:
        // Put back on the launch roof behind the glide, the runner is launched again.
        ASSERT_TRUE(until([&] { return runner->m_HangGlideState == HG::CurrentlyHangGliding; }, 8.0));
        EXPECT_TRUE(runner->m_HangGlider->activeSelf()) << "the glider is back on the hand";
        EXPECT_NEAR(pos().y, 75.0f, 1.0f) << "on the glide line";
        break;
      case Ride::GlideLate:
        EXPECT_EQ(runner->m_HangGlideState, HG::CurrentlyHangGliding);
        EXPECT_TRUE(runner->m_HangGlider->activeSelf()) << "the glider is back on the hand";
        EXPECT_NEAR(pos().y, 75.0f, 1.0f) << "put back on the glide line, it glides on";
        break;
      case Ride::GlideClimb:
        // The relaunch is looked for one frame after the continue, and the wait below then shows
        // that the new climb gets as far as gliding.
        tick();
        EXPECT_GE(runner->m_HangGlideState, HG::BeenLaunchedStart) << "launched again from where the continue put it";
        ASSERT_TRUE(until([&] { return runner->m_HangGlideState == HG::CurrentlyHangGliding; }, 8.0));
        break;
    }
  }
  // After the ride: nothing left on, the track whole again, the runner running on its roof.
  void expectNothingStuck() {
    // The order of the waits matters: the ride ends in the air, the runner then falls to the roof,
    // and 2 s more let speed and camera settle before they are read.
    ASSERT_TRUE(until([&] { return !inRide(); }, 40.0)) << "the ride never ended";
    ASSERT_TRUE(until([&] { return runner->IsTouchingGround(); }, 4.0));
    seconds(2.0);
    EXPECT_EQ(runner->m_EagleState, ES::None);
    EXPECT_EQ(runner->m_CopterBoostState, CS::None);
    EXPECT_EQ(runner->m_HangGlideState, HG::None);
    // These permissions are static and belong to the track, not the runner, so one left off by a
    // ride would go on thinning out the pieces long after it.
    EXPECT_TRUE(game::Platform::GetAllowBreaks() && game::Platform::GetAllowRamps() &&
                game::Platform::GetAllowSequences() && game::Platform::GetAllowTurns());
    for (engine::SceneObject* o : {runner->m_Eagle, runner->m_ZorvinHelicopter, runner->m_HangGlider})
      EXPECT_FALSE(o->activeSelf()) << o->name() << " is still shown";
    // Holds for the glide track too, because its rise of 75 is taken back by Landing.
    EXPECT_FLOAT_EQ(pos().y, 0.0f);
    EXPECT_GT(runner->m_Velocity.z, 60.0f) << "running on";
    EXPECT_EQ(camera->m_currentCam, game::ZorvinCamera::CameraType::BackCam);
    EXPECT_FALSE(game::GameManager::m_isPaused);
  }
};

// Runs once per Case. After a pause the ride must still reach its own end; after a continue the
// expected outcome depends on the ride and is checked in dieAndContinue() first.
TEST_P(RideSurvival, TheRideGoesOnAfterTheBreakAndLeavesNothingBehind) {
  startRide();
  switch (GetParam().interruption) {
    case Break::Pause: pauseFor3s(false); break;
    case Break::AppPause: pauseFor3s(true); break;
    case Break::Continue: dieAndContinue(); break;
  }
  expectNothingStuck();
}

// Eagle, Copter and Glide meet all three interruptions; GlideLate and GlideClimb are there for the
// continue, whose result depends on where the runner died. That makes 3 * 3 + 2 = 11 cases. A new
// row needs a unique name of letters, digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Rides, RideSurvival,
    ::testing::Values(Case{Ride::Eagle, Break::Pause, "EaglePause"}, Case{Ride::Eagle, Break::AppPause, "EagleAppPause"},
                      Case{Ride::Eagle, Break::Continue, "EagleContinue"}, Case{Ride::Copter, Break::Pause, "CopterPause"},
                      Case{Ride::Copter, Break::AppPause, "CopterAppPause"},
                      Case{Ride::Copter, Break::Continue, "CopterContinue"}, Case{Ride::Glide, Break::Pause, "GlidePause"},
                      Case{Ride::Glide, Break::AppPause, "GlideAppPause"}, Case{Ride::Glide, Break::Continue, "GlideContinue"},
                      Case{Ride::GlideLate, Break::Continue, "GlideLateContinue"},
                      Case{Ride::GlideClimb, Break::Continue, "GlideClimbContinue"}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace
