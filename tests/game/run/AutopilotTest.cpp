// The autopilot on the game's own track: the gameplay scene as the game assembles it (the
// piece kit, the run's content, the real runner and camera), a run started without the tube
// intro, the pilot playing through the touch input at 60 frames a second.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "game/content/ObstacleHitTrigger.h"
#include "game/core/GamePlay.h"
#include "game/run/Runner.h"
#include "game/run/Waypoint.h"
#include "tests/game/core/FlowFixture.h"
#include "tests/support/Autopilot.h"

namespace {

using State = game::GameManager::GameplayState;

class AutopilotRun : public rrtest::FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    useGameResources();
    game::PlayerData::m_ShouldNotShowTutorial = true;
    loadGameplay();
  }
  void startRun(uint32_t seed) {
    engine::Random::setSeed(seed);
    game::GamePlay::ms_ShouldSkipTubeIntro = true;
    game::GamePlay::GamePlayStartNoTubeIntro();
    step();
    ASSERT_EQ(state(), State::GamePlay_Action);
  }
  // Plays until the runner dies or `seconds` have run; the seconds played.
  double play(rrtest::Autopilot& pilot, double seconds) {
    const int frames = static_cast<int>(seconds * 60.0);
    game::Runner& r = *game::Runner::The();
    for (int i = 0; i < frames; ++i) {
      if (r.IsInDeathState() || state() != State::GamePlay_Action) return i / 60.0;
      pilot.beforeFrame();
      step();
    }
    return seconds;
  }
  // Where the runner is and what it met, for a failure message.
  static std::string where() {
    game::Runner& r = *game::Runner::The();
    const engine::Vector3 p = r.transform().position();
    std::string out = "at " + std::to_string(r.m_Distance()) + " m, (" + std::to_string(p.x) + ", " + std::to_string(p.y) +
                      ", " + std::to_string(p.z) + ")";
    if (game::Waypoint* w = r.m_WaypointCur) {
      const engine::Vector3 b = r.CalcRunnerLaneBasePosition(r.m_LaneCur);
      out += ", heading for " + (w->sceneObject().parent() ? w->sceneObject().parent()->name() + "/" : std::string()) +
             w->sceneObject().name() + " in lane " + std::to_string(static_cast<int>(r.m_LaneCur)) + ", " +
             std::to_string(std::hypot(b.x - p.x, b.z - p.z)) + " beside its line and " + std::to_string(p.y - b.y) +
             " above it" + (r.m_IsDoingLaneChange ? ", changing lanes" : "") + (r.m_IsJumping ? ", jumping" : "") +
             (r.m_IsSliding ? ", sliding" : "") + (r.IsInDeathFallingState() ? ", falling" : "");
    }
    // The deadly volumes next to the runner's capsule, with their heights above its feet.
    if (!r.m_collider) return out;
    const engine::Bounds me = r.m_collider->bounds();
    const engine::Bounds near{me.min - engine::Vector3{2, 2, 2}, me.max + engine::Vector3{2, 2, 2}};
    rrtest::Autopilot::ForEachDeadlyVolume([&](game::ObstacleHitTrigger& t, engine::Collider& c) {
      const engine::Bounds b = c.bounds();
      if (!near.intersects(b)) return;
      const engine::SceneObject& o = t.sceneObject();
      out += "\n  next to " + (o.parent() ? o.parent()->name() + "/" : std::string()) + o.name() + ", from " +
             std::to_string(b.min.y - p.y) + " to " + std::to_string(b.max.y - p.y) + " above the feet";
    });
    return out;
  }

  // The best pilot survives `seconds` on the seed's track.
  void survives(uint32_t seed, double seconds) {
    startRun(seed);
    rrtest::Autopilot pilot({.skill = 1.0f, .seed = seed, .trace = true});
    const double played = play(pilot, seconds);
    EXPECT_EQ(played, seconds) << "the best pilot died after " << played << " s " << where() << "\nits last frames:\n"
                               << pilot.trace();
    // It keeps running (at no less than three quarters of its starting pace: nothing holds it
    // up), and it plays the track, not merely survives it: the track put blockers and hurdles
    // in its lane, and it answered them, a lane change for each blocker (or for two in a row
    // in one lane) and a jump or a slide for each hurdle (or a change it made anyway).
    const rrtest::Autopilot::Stats& s = pilot.stats();
    EXPECT_GT(game::Runner::The()->m_Distance(), 0.15 * 80.0 * seconds * 0.75) << where() << "\n" << pilot.trace();
    EXPECT_GT(s.blockersMet, 0);
    EXPECT_GT(s.hurdlesMet, 0);
    EXPECT_GE(2 * s.laneChanges, s.blockersMet);
    EXPECT_GE(2 * (s.jumps + s.slides + s.laneChanges), s.hurdlesMet);
    if (seconds >= 120.0) {
      EXPECT_GT(pilot.stats().turns, 0);  // a minute may hold no turn
    }
    EXPECT_EQ(pilot.stats().missed, 0);
  }
};

class BestPilot : public AutopilotRun, public ::testing::WithParamInterface<uint32_t> {};

// A minute on each of a few tracks: turns, forks, curves, bends, scaffolds, gaps and the
// first speed-up.
TEST_P(BestPilot, RunsAMinuteOfTheRealTrack) { survives(GetParam(), 60.0); }
INSTANTIATE_TEST_SUITE_P(Seeds, BestPilot, ::testing::Values(1u, 2u, 3u));

TEST_F(AutopilotRun, TheWorstPilotDiesWithinAMinute) {
  for (auto input : {rrtest::Autopilot::Input::Swipes, rrtest::Autopilot::Input::Keys}) {
    if (input == rrtest::Autopilot::Input::Keys) {
      TearDown();
      SetUp();
    }
    startRun(7);
    rrtest::Autopilot pilot({.skill = 0.0f, .input = input, .seed = 7});
    EXPECT_LT(play(pilot, 60.0), 60.0);
    EXPECT_GT(pilot.stats().missed, 0);
  }
}

// A paid continue after a death: the best pilot takes over where the worst one died and
// plays on.
TEST_F(AutopilotRun, AfterAContinueTheRunGoesOn) {
  for (uint32_t seed : {1u, 2u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    if (seed != 1u) {
      TearDown();
      SetUp();
    }
    startRun(seed);
    rrtest::Autopilot worst({.skill = 0.0f, .seed = seed});
    ASSERT_LT(play(worst, 60.0), 60.0);
    const std::string death = where();
    runFor(1.0);
    ASSERT_EQ(state(), State::GameOver_ContinueMenu);
    game::GameEventManager::TriggerGameContinue();
    rrtest::Autopilot best({.skill = 1.0f, .seed = seed});
    const double played = play(best, 10.0);
    EXPECT_EQ(played, 10.0) << "died " << played << " s after the continue " << where() << "\n first death " << death;
  }
}

// Ten minutes of play on each of eight tracks: a few minutes of wall time each under the
// sanitizers, so they are left out of the default run; `ctest --preset soak` (or RR_SOAK=1)
// runs them.
class SoakBestPilot : public AutopilotRun, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(SoakBestPilot, RunsTenMinutesOfTheRealTrack) {
  if (!std::getenv("RR_SOAK")) GTEST_SKIP() << "the ten-minute soak runs with RR_SOAK=1 (ctest --preset soak)";
  survives(GetParam(), 600.0);
}
INSTANTIATE_TEST_SUITE_P(Seeds, SoakBestPilot, ::testing::Range(1u, 9u));

}  // namespace
