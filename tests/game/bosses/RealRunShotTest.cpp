// Pictures of both bosses in the middle of their fights on the real track: the autopilot plays
// a run through the real sequencing (undrawn) until each fight is at its height, and the game
// draws that frame in a window on a private X server, under <build>/BossShots/RealRun*.png.
// It takes as long as the run to the balloon boss, so it soaks with RR_SOAK=1.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/content/KrellanCruiser.h"
#include "game/content/Puffel.h"
#include "game/core/GameEventManager.h"
#include "game/core/MainMenuEventManager.h"
#include "game/run/Runner.h"
#include "tests/game/core/FlowFixture.h"
#include "tests/scenes/WindowShotTest.h"
#include "tests/support/Autopilot.h"
#include "tests/support/GiveEveryGun.h"

namespace {

using game::PlayerData;
using State = game::GameManager::GameplayState;

class RealRunShots : public rrtest::WindowShotFixture<rrtest::FlowTest> {
 protected:
  void SetUp() override {
    if (!std::getenv("RR_SOAK")) GTEST_SKIP() << "the pictures of a real run's fights soak with RR_SOAK=1 (ctest --preset soak)";
    WindowShotFixture::SetUp();
    setUp_ = true;
    if (IsSkipped()) return;
    useGameResources();
    seedRandom(7);
    PlayerData::ShouldNotShowTutorial(true);
    loadGameplay();
    rrtest::GiveEveryGun();
    game::MainMenuEventManager::TriggerFinishedCapsuleEndAnims();  // Play
  }
  void TearDown() override {
    if (setUp_) FlowTest::TearDown();
  }

  // Game time with the cameras off while the frame renders, the autopilot playing and a death
  // answered with a continue, until `done` holds or `seconds` pass.
  bool play(double seconds, const std::function<bool()>& done) {
    engine::World& world = engine::World::get();
    const CamerasOffWhileRendering hidden;
    bool met = false;
    for (int i = 0; i < static_cast<int>(seconds * 60.0) && !(met = done()); ++i) {
      pilot_.beforeFrame();
      driver_->pollEvents();  // the window's driver hands the game the injected input when it polls
      world.runFrame(1.0 / 60.0);
      if (state() == State::GameOver_ContinueMenu) {
        ++deaths_;
        for (int k = 0; k < 60; ++k) world.runFrame(1.0 / 60.0);
        game::GameEventManager::TriggerGameContinue();
      }
    }
    return met;
  }
  void shot(const char* name) {
    frames(2);
    writeShot("BossShots", name);
  }

  rrtest::Autopilot pilot_{{.skill = 1.0f}};
  bool setUp_ = false;
  int deaths_ = 0;
};

TEST_F(RealRunShots, SoakEachBossMidFightOnTheRealTrack) {
  // The cruiser with its target open while a stream comes down a lane.
  const auto cruiserAtItsHeight = [] {
    const game::KrellanCruiser* b = game::KrellanCruiser::The();
    const game::Runner* r = game::Runner::The();
    return b && r && b->IsInTargetMode() && r->m_canAttack && b->AreCollidersEnabled();
  };
  ASSERT_TRUE(play(400.0, cruiserAtItsHeight)) << "no cruiser fight at its height; at " << game::Runner::The()->m_distance
                                               << " m, state " << static_cast<int>(state()) << ", deaths " << deaths_;
  shot("RealRunCruiser");
  const auto balloonTargeted = [] {
    const game::Puffel* b = game::Puffel::The();
    return b && b->IsInTargetMode();
  };
  ASSERT_TRUE(play(1500.0, balloonTargeted)) << "no balloon boss with its target open";
  // Once the target has come out, before the pilot's hit bursts the balloon (a hit bursts it
  // when the target's opening, 0.6 s, is over).
  play(0.45, [] { return false; });
  ASSERT_TRUE(game::Puffel::The()->IsInTargetMode()) << "the balloon burst before its picture";
  // It shows the runner its face and target, whatever turns the run took since it came.
  EXPECT_GT(engine::Vector3::dot(game::Puffel::The()->transform().forward(), game::Runner::The()->transform().forward()), 0.95f);
  shot("RealRunPuffel");
  // The burst: a soft flash the balloon's size and its bits, a few frames in.
  ASSERT_TRUE(play(1.0, [] { return game::Puffel::The()->bossState == game::Puffel::BossState::Dying; }))
      << "the pilot did not burst the balloon";
  play(0.08, [] { return false; });
  shot("RealRunPuffelBurst");
}

}  // namespace
