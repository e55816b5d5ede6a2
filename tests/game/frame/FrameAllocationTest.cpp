// A steady gameplay frame allocates nothing: the whole headless frame of a run (runner, track,
// camera, game flow, HUD and screens), played by the autopilot, counted over a stretch after a
// warm-up. A frame that makes a pooled copy or loads a resource (content met for the first
// time) is loading work, not a steady frame, and is left out. A list reaching a new peak (the
// score's text gaining a digit, a piece holding more children than any before) may still
// allocate once, so a few steady frames may; what allocates per frame or per token, jump or
// lane change does not pass. RR_ALLOC_TRACE=1 prints the call stack of every allocation
// counted.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/World.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameManager.h"
#include "game/core/GamePlay.h"
#include "game/progression/PlayerData.h"
#include "game/run/Runner.h"
#include "tests/game/core/FlowFixture.h"
#include "tests/support/Autopilot.h"
#include "tests/support/LoadedCount.h"

#include "bench/CountingAllocator.h"

namespace {

class FrameAllocations : public rrtest::FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    useGameResources();
    seedRandom(1);
    game::PlayerData::ShouldNotShowTutorial(true);
    loadGameplay();
    game::GamePlay::GamePlayStartNoTubeIntro();
  }
  // One frame of play; invincible, the runner bounces off what the pilot misses, so the run
  // goes on through the whole count.
  void play(rrtest::Autopilot& pilot) {
    if (!game::Runner::The()->m_invincibilityOn) game::GameEventManager::TriggerInvincibility();
    pilot.beforeFrame();
  }
};

TEST_F(FrameAllocations, ASteadyGameplayFrameAllocatesNothing) {
  constexpr int kWarmUp = 1800, kCounted = 1800;
  rrtest::Autopilot pilot({.skill = 1.0f, .seed = 1});
  for (int i = 0; i < kWarmUp; ++i) {
    play(pilot);
    step();
  }
  ASSERT_EQ(game::GameManager::m_currentGameplayState, game::GameManager::GameplayState::GamePlay_Action);
  int allocating = 0, loading = 0;
  std::string where;
  const bool tracing = std::getenv("RR_ALLOC_TRACE") != nullptr;
  for (int i = 0; i < kCounted; ++i) {
    play(pilot);
    const size_t loaded = rrtest::LoadedCount();
    const long before = g_allocations.load();
    {
      rrbench::CountedScope counted;
      engine::World::get().runFrame(1.0 / 60.0);
    }
    const long made = g_allocations.load() - before;
    const bool loadingFrame = rrtest::LoadedCount() != loaded;
    if (made > 0 && tracing)
      std::fprintf(stderr, "end of frame %d (%s)\n", kWarmUp + i, loadingFrame ? "loading" : "steady");
    if (loadingFrame) {
      ++loading;
    } else if (made > 0) {
      ++allocating;
      if (where.size() < 300) where += " frame " + std::to_string(kWarmUp + i) + ": " + std::to_string(made) + ";";
    }
  }
  EXPECT_LE(allocating, kCounted / 200) << "steady frames that allocate:" << where;
  EXPECT_LT(loading, kCounted / 10) << "most frames were loading";
  EXPECT_EQ(game::GameManager::m_currentGameplayState, game::GameManager::GameplayState::GamePlay_Action);
}

}  // namespace
