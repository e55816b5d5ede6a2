// The run as a player sees it, in a window on a private X server: the gameplay scene as the
// game builds it, flown by the autopilot, with a screenshot at each kind of move (running, a
// jump, a slide, a lane change, a turn). The pictures go to $RR_RUNNER_SHOTS when it names a
// folder (scripts/runner-shots does that), otherwise to a temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/app/PlatformDriver.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "game/core/GamePlay.h"
#include "game/run/Runner.h"
#include "game/run/ZorvinCamera.h"
#include "tests/game/core/FlowFixture.h"
#include "tests/game/track/TrackFixture.h"
#include "tests/scenes/WindowSession.h"
#include "tests/support/Autopilot.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define RR_LSAN_DISABLE() __lsan_disable()
#define RR_LSAN_ENABLE() __lsan_enable()
#else
#define RR_LSAN_DISABLE()
#define RR_LSAN_ENABLE()
#endif

namespace {

class RunnerShots : public rrtest::FlowTest {
 protected:
  static void SetUpTestSuite() {
    RR_LSAN_DISABLE();
    window_ = new rrtest::WindowSession;
    if (window_->open(skip_)) driver_ = &window_->driver();
  }
  static void TearDownTestSuite() {
    delete window_;
    window_ = nullptr;
    driver_ = nullptr;
    RR_LSAN_ENABLE();
  }
  void SetUp() override {
    FlowTest::SetUp();
    if (!skip_.empty()) GTEST_SKIP() << skip_;
    if (!engine::Graphics::isRealBackend()) GTEST_SKIP() << "no GL backend under Xvfb";
    rrtest::resetTrackStatics();
    useGameResources();
    engine::Time::setTargetFrameRate(-1);
  }
  void TearDown() override {
    FlowTest::TearDown();
    rrtest::resetTrackStatics();
  }
  void frame() {
    driver_->pollEvents();
    engine::World::get().runFrame(1.0 / 60.0);
    driver_->endFrame();
  }
  static inline rrtest::WindowSession* window_ = nullptr;
  static inline engine::PlatformDriver* driver_ = nullptr;
  static inline std::string skip_;
};

TEST_F(RunnerShots, RunJumpSlideLaneChangeAndTurn) {
  game::PlayerData::m_ShouldNotShowTutorial = true;
  game::GameScenes::registerAll(engine::LaunchOptions{});
  engine::SceneManager::loadScene(game::GameScenes::kGameplayScene);
  frame();
  game::GamePlay::GamePlayStartNoTubeIntro();

  rrtest::TempDir temp;
  std::filesystem::path dir = temp.path();
  if (const char* out = std::getenv("RR_RUNNER_SHOTS"); out && *out) {
    dir = out;
    std::filesystem::create_directories(dir);
  }
  rrtest::Autopilot pilot(rrtest::Autopilot::Settings{.skill = 1.0f});
  game::Runner* r = game::Runner::The();
  ASSERT_NE(r, nullptr);
  // Each shot: what starts it, and how many frames later the picture is taken.
  struct Shot {
    std::function<bool()> starts;
    int after;
    int due = -1;
    bool taken = false;
  };
  std::map<std::string, Shot> shots;
  shots["1-run"] = {[&] { return r->m_distance > 60.0f; }, 0};
  shots["2-jump"] = {[&] { return r->m_IsJumping; }, 16};
  shots["3-slide"] = {[&] { return r->m_IsSliding; }, 10};
  shots["4-lanechange"] = {[&] { return r->m_IsDoingLaneChange && r->m_HangGlideState == game::Runner::HangGlideStates::None && !r->m_HasSwipedForHardTurn; }, 5};
  shots["5-turn"] = {[&] { return r->m_HasSwipedForHardTurn; }, 18};
  int taken = 0;
  for (int f = 0; f < 60 * 120 && taken < static_cast<int>(shots.size()); ++f) {
    if (game::GameManager::m_currentGameplayState != game::GameManager::GameplayState::GamePlay_Action) break;
    pilot.beforeFrame();
    frame();
    for (auto& [name, s] : shots) {
      if (s.taken) continue;
      if (s.due < 0 && s.starts()) s.due = f + s.after;
      if (s.due >= 0 && f >= s.due) {
        const std::string file = (dir / (name + ".png")).string();
        ASSERT_TRUE(driver_->screenshot(file)) << file;
        s.taken = true;
        ++taken;
      }
    }
  }
  for (const auto& [name, s] : shots) EXPECT_TRUE(s.taken) << name << " never happened";
  for (const auto& [name, s] : shots) EXPECT_TRUE(std::filesystem::exists(dir / (name + ".png"))) << name;
}

}  // namespace
