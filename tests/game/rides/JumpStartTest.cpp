/*
 * Presses the jump start in a live gameplay scene and checks the copter ride and the stock of jump
 * starts. The fixture first brings a run up without the tutorial or the tube intro; a test then
 * sets the stock, raises the use event and reads the runner's state. One test follows the ride to
 * its end, the other expects it not to begin.
 */
#include <gtest/gtest.h>

#include "game/core/GameEventManager.h"
#include "game/core/GamePlay.h"
#include "game/core/MainMenuEventManager.h"
#include "game/progression/PlayerData.h"
#include "game/run/Runner.h"
#include "tests/game/core/FlowFixture.h"

namespace {

using CS = game::Runner::CopterBoostState;
using game::PlayerData;

// The HUD's jump start in the gameplay scene: a jump start bought in the store becomes a
// copter ride, and one that is not owned does nothing.
class JumpStart : public rrtest::FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    useGameResources();
    loadGameplay();
    PlayerData::m_ShouldNotShowTutorial = true;
    game::GamePlay::GamePlayStartNoTubeIntro();
    step(30);
  }
  game::Runner& runner() { return *game::Runner::The(); }
};

TEST_F(JumpStart, AnOwnedJumpStartLiftsTheRunnerOnTheCopterAndIsSpent) {
  PlayerData::JumpStarts(1);
  game::MainMenuEventManager::TriggerUseJumpStart();
  EXPECT_EQ(runner().m_CopterBoostState, CS::RiseUp);
  EXPECT_TRUE(runner().m_ZorvinHelicopter->activeSelf());
  EXPECT_EQ(PlayerData::JumpStarts(), 0);
  EXPECT_TRUE(PlayerData::RoundDidUseJumpStart());
  bool flew = false;
  // Flying is over by the time the loop stops, so it is noted on the way. The loop gives up after
  // 60 * 16 = 960 steps, and the check for None then fails a ride that is still on.
  for (int i = 0; i < 60 * 16 && runner().IsInCopterBoostState(); ++i) {
    step();
    flew = flew || runner().m_CopterBoostState == CS::Flying;
  }
  EXPECT_TRUE(flew);
  EXPECT_EQ(runner().m_CopterBoostState, CS::None) << "the ride ends by itself";
  EXPECT_FALSE(runner().m_ZorvinHelicopter->activeSelf());
}

TEST_F(JumpStart, WithoutAJumpStartTheButtonDoesNothing) {
  PlayerData::JumpStarts(0);
  game::MainMenuEventManager::TriggerUseJumpStart();
  step();
  EXPECT_EQ(runner().m_CopterBoostState, CS::None);
  EXPECT_FALSE(runner().m_ZorvinHelicopter->activeSelf());
}

}  // namespace
