// The autopilot on the game's own track: the gameplay scene as the game assembles it (the
// piece kit, the run's content, the real runner and camera), a run started without the tube
// intro, the pilot playing through the touch input at 60 frames a second.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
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
  // Where the runner is, for a failure message.
  static std::string where() {
    const game::Runner& r = *game::Runner::The();
    const engine::Vector3 p = r.transform().position();
    std::string piece = "no waypoint";
    if (r.m_WaypointCur && r.m_WaypointCur->sceneObject().parent())
      piece = r.m_WaypointCur->sceneObject().parent()->name() + "/" + r.m_WaypointCur->sceneObject().name();
    return "at " + std::to_string(r.m_Distance()) + " m, (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " +
           std::to_string(p.z) + "), heading for " + piece;
  }

  // The best pilot survives `seconds` on each seed's track.
  void survives(std::initializer_list<uint32_t> seeds, double seconds) {
    bool first = true;
    for (uint32_t seed : seeds) {
      SCOPED_TRACE("seed " + std::to_string(seed));
      if (!first) {
        TearDown();
        SetUp();
      }
      first = false;
      startRun(seed);
      rrtest::Autopilot pilot({.skill = 1.0f, .seed = seed});
      const double played = play(pilot, seconds);
      EXPECT_EQ(played, seconds) << "the best pilot died after " << played << " s " << where();
      EXPECT_GT(pilot.stats().jumps + pilot.stats().slides, 10);
      EXPECT_GT(pilot.stats().laneChanges, 10);
      EXPECT_GT(pilot.stats().turns, 0);
      EXPECT_EQ(pilot.stats().missed, 0);
    }
  }
};

TEST_F(AutopilotRun, TheBestPilotRunsTwoMinutesOfTheRealTrack) { survives({1}, 120.0); }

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

// Ten minutes of play: a few minutes of wall time under the sanitizers, so it is left out of
// the default run; `ctest --preset soak` (or RR_SOAK=1) runs it.
TEST_F(AutopilotRun, SoakTheBestPilotRunsTenMinutesOfTheRealTrack) {
  if (!std::getenv("RR_SOAK")) GTEST_SKIP() << "the ten-minute soak runs with RR_SOAK=1 (ctest --preset soak)";
  survives({3}, 600.0);
}

}  // namespace
