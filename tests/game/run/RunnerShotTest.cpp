// The runner in pictures: the gameplay scene drawn by the game's renderer in a window on a
// private X server, from the gameplay camera, at the moments that show its moves: running,
// the top of a jump, a slide, a lane change and a hard turn. Written to <build>/RunnerShots/:
//   ctest --preset debug -R RunnerShots
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/LaunchOptions.h"
#include "engine/app/PlatformDriver.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "game/core/GamePlay.h"
#include "game/run/Runner.h"
#include "game/run/RunnerLanes.h"
#include "game/run/ZorvinCamera.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/core/FlowFixture.h"
#include "tests/scenes/WindowShotTest.h"
#include "tests/support/Autopilot.h"


namespace {

using State = game::GameManager::GameplayState;

class RunnerShots : public rrtest::WindowShotFixture<rrtest::FlowTest> {
 protected:
  void SetUp() override {
    WindowShotFixture::SetUp();
    if (IsSkipped()) return;
    loadGameplayScene();
    game::PlayerData::ShouldNotShowTutorial(true);
    engine::Random::setSeed(3);
    game::GamePlay::ms_ShouldSkipTubeIntro = true;
    game::GamePlay::GamePlayStartNoTubeIntro();
    frames(1);
    runner_ = game::Runner::The();
    ASSERT_NE(runner_, nullptr);
    ASSERT_EQ(game::GameManager::m_currentGameplayState, State::GamePlay_Action);
  }
  // Game time without drawing (the cameras are off), the autopilot playing, until `done`
  // holds or `limit` seconds have passed; whether `done` held.
  bool playUntil(const std::function<bool()>& done, double limit) {
    return undrawn(limit, done, [this] { pilot_.beforeFrame(); });
  }
  // A half-inch swipe through the touch input, drawn; the move starts in its last frame.
  void swipe(engine::Vector2 dir) {
    const engine::Vector2 c{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f};
    const float inch = 0.5f * 100.0f;
    engine::Input::injectTouchDown(5, c);
    frames(1);
    engine::Input::injectTouchMove(5, {c.x + dir.x * inch, c.y + dir.y * inch});
    frames(1);
    engine::Input::injectTouchUp(5, {c.x + dir.x * inch, c.y + dir.y * inch});
  }
  void shot(const std::string& name) {
    frames(1);
    ASSERT_EQ(game::GameManager::m_currentGameplayState, State::GamePlay_Action) << name << ": the run ended";
    writeShot("RunnerShots", name);
  }
  // Until nothing the runner must answer lies within `ahead` units of it on the current piece.
  bool quietStretch() {
    return runner_->m_WaypointCur && !runner_->m_WaypointCur->m_TurnConstrain && !runner_->m_IsJumping &&
           !runner_->m_IsSliding && !runner_->m_IsDoingLaneChange;
  }

  game::Runner* runner_ = nullptr;
  rrtest::Autopilot pilot_{{.skill = 1.0f, .seed = 3}};
};

TEST_F(RunnerShots, RunJumpSlideLaneChangeAndTurn) {
  // The first pieces of a run carry no obstacles: the moves are made there.
  frames(40);
  shot("1_run");
  swipe({0.0f, 1.0f});  // up
  ASSERT_TRUE(runner_->m_IsJumping);
  frames(30);  // near the top of the jump, 45 units on
  shot("2_jump");
  ASSERT_TRUE(playUntil([&] { return !runner_->m_IsJumping && !runner_->m_IsInAir; }, 2.0));
  frames(10);
  swipe({0.0f, -1.0f});  // down
  ASSERT_TRUE(runner_->m_IsSliding);
  frames(12);
  shot("3_slide");
  ASSERT_TRUE(playUntil([&] { return !runner_->m_IsSliding; }, 2.0));
  frames(10);
  swipe({-1.0f, 0.0f});
  ASSERT_TRUE(runner_->m_IsDoingLaneChange);
  frames(6);
  shot("4_lane_change");
  // The autopilot runs on to the next hard turn or fork.
  ASSERT_TRUE(playUntil([&] { return game::RunnerLanes::IsWaitingForHardTurnSwipe(*runner_); }, 120.0))
      << "no turn within two minutes";
  ASSERT_TRUE(playUntil([&] {
    const game::Waypoint* w = runner_->m_WaypointCur;
    return w && engine::Vector3::dot(w->transform().position() - runner_->transform().position(),
                                     runner_->transform().forward()) < 30.0f;
  }, 2.0));
  shot("5_turn_ahead");
  const bool right = runner_->m_WaypointCur->m_LaneToBeIn == game::Waypoint::Lane::Right;
  swipe({right ? 1.0f : -1.0f, 0.0f});
  ASSERT_TRUE(runner_->m_HasSwipedForHardTurn);
  frames(14);
  shot("6_turning");
  frames(30);
  shot("7_turned");
}

}  // namespace
