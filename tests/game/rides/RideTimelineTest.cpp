/*
 * Follows the eagle, the copter and the power-up effects from trigger to end and checks their
 * timing, heights, track permissions and order of events. Each test starts a run on flat roofs,
 * begins recording, raises the trigger and then waits for one state after another with a time
 * limit. At the end the recorded timeline is compared as a whole, so a missing, repeated or
 * misplaced entry fails. The suite runs at two frame times, which is why limits and tolerances are
 * written in seconds and not in frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/content/Token.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameManager.h"
#include "game/progression/PlayerData.h"
#include "game/run/Platform.h"
#include "game/run/RunnerRides.h"
#include "tests/game/rides/RideFixture.h"

namespace {

using rrtest::RideTimeline;
using ES = game::Runner::EagleState;
using CS = game::Runner::CopterBoostState;
using GE = game::GameEventManager;
using Strings = std::vector<std::string>;

// A single flat piece that follows itself, so height 0 is the roof wherever the runner comes down.
std::string Roofs() { return rrtest::Table("Roof", rrtest::FlatPiece("Roof", "\"Roof\"")); }

// On and Off are separate checks because one is not the opposite of the other: with breaks off and
// the other three on, both return false, and either expectation would report the half-switched
// track.
bool EagleTrackPermissionsOn() {
  return game::Platform::GetAllowBreaks() && game::Platform::GetAllowRamps() && game::Platform::GetAllowSequences() &&
         game::Platform::GetAllowTurns();
}

bool EagleTrackPermissionsOff() {
  return !game::Platform::GetAllowBreaks() && !game::Platform::GetAllowRamps() && !game::Platform::GetAllowSequences() &&
         !game::Platform::GetAllowTurns();
}

TEST_P(RideTimeline, TheEagleSwoopsInClearsTheTrackCarriesTheRunnerToItsPeakAndFliesAway) {
  startRun(Roofs());
  watchRideEvents();
  seconds(1.0);
  // The all-time count is compared with its value before the ride, whereas the round count is
  // expected to be exactly 1.
  const int allTime = game::PlayerData::AllTimeEaglePowerUpCount();
  GE::TriggerPowerUpFeatherOn();
  const double start = engine::Time::time();
  EXPECT_TRUE(runner->m_Eagle->activeSelf());
  EXPECT_TRUE(EagleTrackPermissionsOff());
  EXPECT_EQ(game::PlayerData::RoundEaglePowerUpCount(), 1);
  EXPECT_EQ(game::PlayerData::AllTimeEaglePowerUpCount(), allTime + 1);

  ASSERT_TRUE(until([&] { return runner->m_EagleState == ES::FlyTo; }, 4.0));
  // The clock is a sum of frame times, 162 frames at 1/60 s or 81 at 1/30 s for 2.7 s, so 1e-6
  // absorbs the rounding of that sum.
  EXPECT_GE(engine::Time::time() - start, 2.7 - 1e-6) << "the track ahead is cleared once the swoop has played 2.7 s";
  EXPECT_FLOAT_EQ(runner->PeakEagleHeight(), 120.0f);
  // 80 u/s over the 8 s ride covers 5 pieces of 125: the 6-piece list plus 7 stay free of
  // obstacles, and 5 pieces get eagle tokens.
  EXPECT_EQ(pm->m_EagleNoObstaclesPlatformCount, 6);
  ASSERT_TRUE(until([&] { return runner->m_EagleState == ES::Carrying; }, 1.0));
  EXPECT_GE(engine::Time::time() - start, 3.0 - 1e-6) << "the carry starts when the swoop is over";
  EXPECT_EQ(camera->m_currentCam, game::ZorvinCamera::CameraType::BackCamEagle);

  ASSERT_TRUE(until([&] { return runner->m_HasEagleHitPeak; }, 6.0));
  EXPECT_FLOAT_EQ(pos().y, 120.0f);
  // The peak flag says that the height was reached; another second shows that it is also kept, and
  // that the track is still restricted meanwhile.
  seconds(1.0);
  EXPECT_FLOAT_EQ(pos().y, 120.0f) << "held at the peak";
  EXPECT_TRUE(EagleTrackPermissionsOff());

  ASSERT_TRUE(until([&] { return runner->m_EagleState == ES::FlyAway; }, 8.0));
  ASSERT_TRUE(until([&] { return runner->m_EagleState == ES::None; }, 2.0));
  EXPECT_FALSE(runner->m_Eagle->activeSelf());
  EXPECT_TRUE(EagleTrackPermissionsOn());
  EXPECT_EQ(camera->m_currentCam, game::ZorvinCamera::CameraType::BackCam);
  // Eagle:None comes while the runner is still in the air, so the landing needs a wait of its own.
  ASSERT_TRUE(until([&] { return runner->IsTouchingGround(); }, 3.0)) << "the runner comes back down to the roof";
  EXPECT_FLOAT_EQ(pos().y, 0.0f);

  // Events enter the timeline the moment they are raised, states after the frame has been stepped.
  // An event raised in the same frame as a state change is thus listed before it, as
  // TempInvincibilityOnEvents is before Eagle:FlyAway.
  EXPECT_EQ(only({"Eagle:", "PowerUpFeather", "TempInvincibility"}),
            (Strings{"PowerUpFeatherOnEvents", "Eagle:FlyToBeforeDestroyObstacles", "Eagle:FlyTo", "Eagle:Carrying",
                     "TempInvincibilityOnEvents", "Eagle:FlyAway", "PowerUpFeatherOffEvents", "Eagle:None"}));
  EXPECT_TRUE(runner->IsInvincible()) << "the ride ends with the short invincibility";
}

TEST_P(RideTimeline, AnEagleCutOffFliesAwayAtOnceAndGivesTheTrackBack) {
  startRun(Roofs());
  watchRideEvents();
  seconds(0.5);
  GE::TriggerPowerUpFeatherOn();
  // One second is well short of the 2.7 s swoop, so the cut-off comes before FlyTo, the step that
  // clears the track ahead.
  seconds(1.0);
  runner->TriggerPowerUpFeatherCutOff();
  // Read without a tick in between: the call itself has to change the state and restore the
  // permissions. The timeline notes FlyAway after the next frame, behind the event raised by the
  // call.
  EXPECT_EQ(runner->m_EagleState, ES::FlyAway);
  EXPECT_TRUE(EagleTrackPermissionsOn());
  ASSERT_TRUE(until([&] { return runner->m_EagleState == ES::None; }, 2.0));
  EXPECT_EQ(pm->m_EagleNoObstaclesPlatformCount, 0) << "the track ahead was never cleared";
  EXPECT_EQ(only({"Eagle:", "PowerUpFeather", "TempInvincibility"}),
            (Strings{"PowerUpFeatherOnEvents", "Eagle:FlyToBeforeDestroyObstacles", "TempInvincibilityOnEvents",
                     "Eagle:FlyAway", "PowerUpFeatherOffEvents", "Eagle:None"}));
}

TEST_P(RideTimeline, TheCopterRisesSixtyHoldsItsTimeAtDoubleSpeedAndDropsTheRunner) {
  startRun(Roofs());
  watchRideEvents();
  seconds(1.0);
  GE::TriggerCopterBoostOn();
  EXPECT_TRUE(runner->m_ZorvinHelicopter->activeSelf());
  EXPECT_FALSE(game::Platform::GetAllowBreaks());
  ASSERT_TRUE(until([&] { return runner->m_CopterBoostState == CS::Flying; }, 8.0));
  // Height grows in whole frames, so the climb can stop slightly above 60. The actual height is
  // kept as the reference for the hold below.
  EXPECT_GE(pos().y, 60.0f);
  EXPECT_LT(pos().y, 61.5f);
  const float peak = pos().y;
  seconds(3.0);
  EXPECT_FLOAT_EQ(pos().y, peak) << "held at the peak";
  // Going faster than m_VelocityMax is possible only while the limit is raised; the same
  // comparison after the landing shows that the normal limit is back.
  EXPECT_GT(runner->m_Velocity.magnitude(), runner->m_VelocityMax) << "the speed limit counts double";
  ASSERT_TRUE(until([&] { return runner->m_CopterBoostState == CS::None; }, 10.0));
  EXPECT_FALSE(runner->m_ZorvinHelicopter->activeSelf());
  EXPECT_TRUE(game::Platform::GetAllowBreaks());
  ASSERT_TRUE(until([&] { return runner->IsTouchingGround(); }, 3.0));
  EXPECT_FLOAT_EQ(pos().y, 0.0f);
  seconds(1.0);
  EXPECT_LE(runner->m_Velocity.magnitude(), runner->m_VelocityMax + 1e-3f);
  // The prefix has no colon, so it picks up both the Copter: states and the CopterBoost events.
  EXPECT_EQ(only({"Copter", "TempInvincibility"}),
            (Strings{"CopterBoostOnEvents", "Copter:RiseUp", "Copter:Flying", "Copter:Dropped", "CopterBoostOffEvents",
                     "TempInvincibilityOnEvents", "Copter:None"}));
}

TEST_P(RideTimeline, EffectsShowWithTheirPowerUpsBlinkBeforeTheInvincibilityEndsAndHide) {
  startRun(Roofs());
  watchRideEvents();
  seconds(0.5);
  GE::TriggerInvincibility();
  GE::TriggerScoreMultiplier();
  GE::TriggerPowerUpMagnetOn();
  tick();
  EXPECT_TRUE(runner->m_ForceFieldEffects->activeSelf());
  EXPECT_TRUE(runner->m_MagnetEffects->activeSelf());
  EXPECT_TRUE(runner->m_MultiplierEffects->activeSelf());
  EXPECT_TRUE(runner->IsInvincible());

  // The blink takes the force field only, while it is on.
  int toggles = 0, magnetToggles = 0;
  // Both start as true because the two effects were just seen to be on. A toggle is counted when
  // the visible state differs from the one last seen.
  bool field = true, magnet = true;
  for (int i = 0; i < static_cast<int>(6.0 / dt) && runner->IsInvincible(); ++i) {
    tick();
    if (runner->m_ForceFieldEffects->activeSelf() != field) {
      field = !field;
      ++toggles;
    }
    if (runner->m_MagnetEffects->activeSelf() != magnet) {
      magnet = !magnet;
      ++magnetToggles;
    }
  }
  EXPECT_FALSE(runner->IsInvincible());
  // Ideally 2 / 0.1 = 20 toggles. If an interval takes four frames of 1/30 s instead of three, 60
  // frames give 15, so 8 leaves room for rounding but still rules out a field that simply goes
  // off.
  EXPECT_GE(toggles, 8) << "2 s of blinking every 0.1 s (counted in whole frames)";
  EXPECT_EQ(magnetToggles, 0);
  EXPECT_FALSE(runner->m_ForceFieldEffects->activeSelf()) << "hidden once the invincibility is off";
  EXPECT_FALSE(runner->m_powerupCooldown);

  EXPECT_FALSE(runner->m_MultiplierEffects->activeSelf()) << "the multiplier's 4 s are over as well";
  // Set by hand, so that the check below proves that the magnet's end clears the flag.
  game::Token::ms_IsInMagneticTokenState = true;
  GE::TriggerPowerUpMagnetOff();
  EXPECT_FALSE(runner->m_MagnetEffects->activeSelf());
  EXPECT_FALSE(game::Token::ms_IsInMagneticTokenState);
  // A prefix must match from the first letter, so Invincibility does not cover
  // CollectInvincibility and both are listed, while PowerUpMagnet covers on and off.
  EXPECT_EQ(only({"CollectInvincibility", "Invincibility", "CollectScoreMultiplier", "ScoreMultiplierOff", "PowerUpMagnet"}),
            (Strings{"CollectInvincibility", "CollectScoreMultiplier", "PowerUpMagnetOn", "InvincibilityCooldown",
                     "ScoreMultiplierOff", "InvincibilityOff", "PowerUpMagnetOff"}));
}

// The 0.02 lies between 1/60 (about 0.017) and 1/30 (about 0.033) and so tells the two names
// apart.
INSTANTIATE_TEST_SUITE_P(FrameTimes, RideTimeline, ::testing::Values(1.0 / 60.0, 1.0 / 30.0),
                         [](const ::testing::TestParamInfo<double>& i) { return i.param < 0.02 ? "At60" : "At30"; });

}  // namespace
