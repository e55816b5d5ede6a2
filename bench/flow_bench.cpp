// The game flow's own costs: a pool hand-out and take-back, and the per-frame work of the
// game manager and the timer manager with 16 timers and 8 stopwatches running (the target
// is 2 us or less for that work). The frame figures include the engine's frame; the
// baseline frame with no game-flow objects shows what the engine alone costs.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "game/core/CacheManager.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameManager.h"
#include "game/core/TimerManager.h"
#include "game/progression/PlayerData.h"

namespace {

using engine::SceneObject;
using engine::World;
constexpr double kFrame = 1.0 / 60.0;

// A fresh world with a preference store in a folder of its own.
struct Fixture {
  Fixture() {
    engine::Log::setEchoLevel(engine::LogLevel::Warning);  // keep the figures readable
    World::reset();
    engine::TemplateLibrary::clear();
    dir = std::filesystem::temp_directory_path() / ("rr-flow-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    engine::PreferenceStore::open(dir);
    engine::SceneManager::registerScene("Bench", [](engine::Scene&) {});
    engine::SceneManager::loadScene("Bench");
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

void BM_PoolSpawnUnspawn(benchmark::State& state) {
  Fixture f;
  engine::TemplateLibrary::create("Coin");
  auto& pool = SceneObject::create("CacheManager").addComponent<game::CacheManager>();
  pool.m_CacheGroups.push_back({"Coins", {{engine::TemplateLibrary::get("Coin"), 64}}});
  World::get().runFrame(kFrame);
  for (auto _ : state) {
    SceneObject* o = pool.Spawn("Coin");
    pool.Unspawn(o);
    benchmark::DoNotOptimize(o);
  }
}
BENCHMARK(BM_PoolSpawnUnspawn);

// The engine's frame with nothing of the game flow in it.
void BM_FrameBaseline(benchmark::State& state) {
  Fixture f;
  World::get().runFrame(kFrame);
  for (auto _ : state) World::get().runFrame(kFrame);
}
BENCHMARK(BM_FrameBaseline);

// A frame of action with both power-up clocks and 16 timers and 8 stopwatches running.
void BM_FrameWithFlow(benchmark::State& state) {
  Fixture f;
  SceneObject::create("GameManager").addComponent<game::GameManager>();
  auto& timers = SceneObject::create("TimerManager").addComponent<game::TimerManager>();
  World::get().runFrame(kFrame);
  std::vector<std::shared_ptr<game::Timer>> held;
  for (int i = 0; i < 16; ++i) {
    held.push_back(timers.SpawnTimer());
    held.back()->Start(1e9f);
  }
  for (int i = 0; i < 8; ++i) timers.SpawnStopWatch()->Start();
  game::GameManager::m_currentGameplayState = game::GameManager::GameplayState::GamePlay_Action;
  game::PlayerData::m_scoreMultUpgradeTime = 1e9f;
  game::PlayerData::m_invulnerabilityUpgradeTime = 1e9f;
  game::GameEventManager::TriggerScoreMultiplier();
  game::GameEventManager::TriggerInvincibility();
  for (auto _ : state) World::get().runFrame(kFrame);
  game::GameManager::m_currentGameplayState = game::GameManager::GameplayState::Loading_GameStart;
}
BENCHMARK(BM_FrameWithFlow);

// The timer manager's per-frame advance alone, on the same 16 timers and 8 stopwatches.
void BM_AdvanceTimers(benchmark::State& state) {
  std::vector<std::shared_ptr<game::Timer>> timers;
  std::vector<std::shared_ptr<game::StopWatch>> watches;
  for (int i = 0; i < 16; ++i) {
    timers.push_back(std::make_shared<game::Timer>(1e9f));
  }
  for (int i = 0; i < 8; ++i) {
    watches.push_back(std::make_shared<game::StopWatch>());
    watches.back()->Start();
  }
  for (auto _ : state) {
    for (const auto& t : timers) t->Update();
    for (const auto& w : watches) w->Update();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_AdvanceTimers);

}  // namespace

BENCHMARK_MAIN();
