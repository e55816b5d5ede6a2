// The autopilot on the game's own track, in the gameplay scene as the game builds it.
#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/core/GamePlay.h"
#include "game/progression/PlayerData.h"
#include "game/run/Runner.h"
#include "tests/game/core/FlowFixture.h"
#include "tests/game/track/TrackFixture.h"
#include "tests/support/Autopilot.h"

namespace {

using State = game::GameManager::GameplayState;

class AutopilotRun : public rrtest::FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    rrtest::resetTrackStatics();
    useGameResources();
    game::PlayerData::m_ShouldNotShowTutorial = true;
    loadGameplay();
    game::GamePlay::GamePlayStartNoTubeIntro();
  }
  void TearDown() override {
    FlowTest::TearDown();
    rrtest::resetTrackStatics();
  }
  // Frames flown by `pilot` until the run ends or `seconds` pass; the seconds flown.
  double fly(rrtest::Autopilot& pilot, double seconds) {
    const int frames = static_cast<int>(seconds * 60.0);
    for (int i = 0; i < frames; ++i) {
      if (game::GameManager::m_currentGameplayState != State::GamePlay_Action) return i / 60.0;
      pilot.beforeFrame();
      step();
    }
    return seconds;
  }
};

TEST_F(AutopilotRun, AtItsBestItRunsTenMinutesWithoutDying) {
  rrtest::Autopilot pilot(rrtest::Autopilot::Settings{.skill = 1.0f, .input = rrtest::Autopilot::Input::Swipes});
  const double flown = fly(pilot, 600.0);
  const game::Runner* r = game::Runner::The();
  EXPECT_DOUBLE_EQ(flown, 600.0) << "died at " << r->m_distance << " m after " << pilot.stats().jumps << " jumps, "
                                 << pilot.stats().slides << " slides, " << pilot.stats().laneChanges
                                 << " lane changes and " << pilot.stats().turns << " turns";
  EXPECT_GT(r->m_distance, 5000.0f);
  EXPECT_GT(pilot.stats().turns, 0);
  EXPECT_GT(pilot.stats().jumps, 0);
}

TEST_F(AutopilotRun, AtItsWorstItDiesWithinAMinute) {
  rrtest::Autopilot pilot(rrtest::Autopilot::Settings{.skill = 0.0f, .input = rrtest::Autopilot::Input::Keys});
  EXPECT_LT(fly(pilot, 60.0), 60.0);
  EXPECT_NE(game::GameManager::m_currentGameplayState, State::GamePlay_Action);
}

}  // namespace
