// The runner's own frame on an endless straight track (target: 20 us or less and no
// allocations), and a whole gameplay frame headless, the scene as the game builds it with a
// run in progress (target: 250 us or less and no allocations). Frames that make a pooled copy
// or load a resource (content met for the first time) are loading, not steady; their
// allocations are counted apart. RR_ALLOC_TRACE=1 prints the call stack of each allocation
// counted (see CountingAllocator.h).
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <unistd.h>

#include "engine/app/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Resources.h"
#include "game/core/CacheManager.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameManager.h"
#include "game/core/GamePlay.h"
#include "game/core/TimerManager.h"
#include "game/progression/PlayerData.h"
#include "game/run/PlatformManager.h"
#include "game/run/Runner.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/RunnerSetup.h"
#include "game/scenes/TrackKit.h"
#include "tests/support/Autopilot.h"
#include "tests/support/LoadedCount.h"

#ifndef RR_DATA_DIR
#define RR_DATA_DIR "data"
#endif
#ifndef RR_ASSET_DIR
#define RR_ASSET_DIR "assets"
#endif

#include "bench/CountingAllocator.h"

namespace {

using engine::SceneObject;
using engine::World;
constexpr double kFrame = 1.0 / 60.0;

// A runner whose frame step the benchmark calls itself.
class TimedRunner : public game::Runner {
 public:
  void tick() { onUpdate(); }
};

struct Fixture {
  Fixture() {
    engine::Log::setEchoLevel(engine::LogLevel::Warning);
    World::reset();
    engine::TemplateLibrary::clear();
    dir = std::filesystem::temp_directory_path() / ("rr-runner-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    engine::PreferenceStore::open(dir);
    engine::Resources::setRoots({std::string(RR_DATA_DIR), std::string(RR_ASSET_DIR)});
    game::PlayerData::m_ShouldNotShowTutorial = true;
  }
  ~Fixture() {
    World::reset();
    engine::TemplateLibrary::clear();
    engine::PreferenceStore::close();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::filesystem::path dir;
};

const char* kStraight = R"({"platformCount": 8, "recycleOffset": 250,
  "start": {"tutorial": "Roof", "normal": "Roof", "babyHead": "Roof"}, "sequences": [],
  "pieces": [{"name": "Roof", "type": "StraightAway", "length": 125, "laneWidth": 19.5,
    "waypoints": [{"z": 0}, {"z": 31.25}, {"z": 62.5}, {"z": 93.75}], "links": ["Roof"]}]})";

void BM_RunnerFrame(benchmark::State& state) {
  Fixture f;
  engine::SceneManager::registerScene("Bench", [](engine::Scene&) {});
  engine::SceneManager::loadScene("Bench");
  SceneObject::create("GameManager").addComponent<game::GameManager>();
  SceneObject::create("TimerManager").addComponent<game::TimerManager>();
  SceneObject::create("CacheManager").addComponent<game::CacheManager>();
  const game::TrackKit::Result kit = game::TrackKit::Build(kStraight, "bench.json");
  auto& pm = SceneObject::create("PlatformManager").addComponent<game::PlatformManager>();
  pm.m_PlatformCount = kit.platformCount;
  pm.m_RecycleOffset = kit.recycleOffset;
  pm.m_FallbackStartPlatform = kit.normalStart;
  TimedRunner& runner = game::RunnerSetup::BuildRunnerAs<TimedRunner>(false);
  World::get().runFrame(kFrame);
  pm.LoadPlatformPrefabs();
  game::GameEventManager::TriggerGameIntro();
  runner.ForceStopTubeIntro();
  game::GameEventManager::TriggerGameStart();
  runner.setEnabled(false);  // the benchmark runs its step, timed on its own
  for (int i = 0; i < 120; ++i) {
    World::get().runFrame(kFrame);
    runner.tick();
  }
  long allocs = 0;
  for (auto _ : state) {
    World::get().runFrame(kFrame);
    const long a0 = g_allocations.load(std::memory_order_relaxed);
    const auto t0 = std::chrono::steady_clock::now();
    runner.tick();
    const auto t1 = std::chrono::steady_clock::now();
    allocs += g_allocations.load(std::memory_order_relaxed) - a0;
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
  state.counters["metres"] = runner.m_distance;
}
BENCHMARK(BM_RunnerFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20000);

void BM_GameplayFrame(benchmark::State& state) {
  Fixture f;
  game::GameScenes::registerAll(engine::LaunchOptions{});
  engine::SceneManager::loadScene(game::GameScenes::kGameplayScene);
  World::get().runFrame(kFrame);
  engine::Random::setSeed(1);
  game::GamePlay::GamePlayStartNoTubeIntro();
  // The tests' autopilot plays the run through the touch input, so that it goes on for as
  // long as the benchmark does; its own look at the track is left out of the time.
  rrtest::Autopilot pilot({.skill = 1.0f, .seed = 1});
  for (int i = 0; i < 600; ++i) {
    if (!game::Runner::The()->m_invincibilityOn) game::GameEventManager::TriggerInvincibility();
    pilot.beforeFrame();
    World::get().runFrame(kFrame);
  }
  long allocs = 0, steadyAllocs = 0, loadingFrames = 0;
  for (auto _ : state) {
    pilot.beforeFrame();
    // Invincible as well, it bounces off what the pilot misses; only a gap could end the run.
    if (!game::Runner::The()->m_invincibilityOn) game::GameEventManager::TriggerInvincibility();
    const size_t loadedBefore = rrtest::LoadedCount();
    const long a0 = g_allocations.load(std::memory_order_relaxed);
    const auto t0 = std::chrono::steady_clock::now();
    {
      rrbench::CountedScope counted;
      World::get().runFrame(kFrame);
    }
    const auto t1 = std::chrono::steady_clock::now();
    const long made = g_allocations.load(std::memory_order_relaxed) - a0;
    allocs += made;
    if (rrtest::LoadedCount() != loadedBefore) ++loadingFrames;
    else steadyAllocs += made;
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
  const double steadyFrames = static_cast<double>(state.iterations()) - static_cast<double>(loadingFrames);
  state.counters["steady allocs/frame"] = steadyFrames > 0 ? static_cast<double>(steadyAllocs) / steadyFrames : 0.0;
  state.counters["loading frames"] = static_cast<double>(loadingFrames);
  if (const game::Runner* r = game::Runner::The()) state.counters["metres"] = r->m_distance;
  state.counters["in action"] =
      game::GameManager::m_currentGameplayState == game::GameManager::GameplayState::GamePlay_Action;
}
BENCHMARK(BM_GameplayFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(6000);

}  // namespace

BENCHMARK_MAIN();
