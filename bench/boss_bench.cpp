// A cruiser fight frame: the boss flying with the runner, a lane attack firing its two
// streams, the villain's figure and the target's clips playing, and the voice handler
// listening; its cost and the allocations a steady frame makes. The goal: <= 250 us and 0
// allocations.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/World.h"
#include "engine/platform/Resources.h"
#include "game/content/KrellanCruiser.h"
#include "game/core/CacheManager.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameManager.h"
#include "game/core/TimerManager.h"
#include "game/run/Runner.h"
#include "game/scenes/BossScenes.h"
#include "game/scenes/GameScenes.h"

#include "bench/CountingAllocator.h"

namespace {

using game::KrellanCruiser;

void frame() { engine::World::get().runFrame(1.0 / 60.0); }

KrellanCruiser& build() {
  engine::Resources::setRoots({RR_DATA_DIR, RR_ASSET_DIR});
  engine::SceneManager::registerScene("BossBench", [](engine::Scene&) {
    game::GameScenes::buildTemplates();
    engine::SceneObject::create("GameManager").addComponent<game::GameManager>();
    engine::SceneObject::create("TimerManager").addComponent<game::TimerManager>();
    auto& pool = engine::SceneObject::create("CacheManager").addComponent<game::CacheManager>();
    game::CacheManager::CacheGroup sound{"Sound", {}};
    sound.m_CacheTuples.push_back({engine::TemplateLibrary::get("SFX"), game::GameScenes::kSfxChannels});
    pool.m_CacheGroups.push_back(std::move(sound));
    engine::SceneObject::create("Runner").addComponent<game::Runner>();
    game::BossScenes::buildGameplayObjects();
  });
  engine::SceneManager::loadScene("BossBench");
  frame();
  game::GameEventManager::TriggerGameIntro();
  game::GameEventManager::TriggerGameStart();
  game::GameEventManager::TriggerBossStart(game::MiniGameManager::BossType::KrellanCruiser);
  KrellanCruiser& boss = *KrellanCruiser::The();
  for (int i = 0; i < 360; ++i) frame();
  boss.TriggerAction(KrellanCruiser::Attacks::None);
  boss.TriggerAction(KrellanCruiser::Attacks::None);
  for (int i = 0; i < 300 && !boss.IsAbleToAttack(); ++i) frame();
  return boss;
}

// Each iteration asks for a two-lane attack, waits (untimed) until its hit zones are on, then
// times 20 frames of the shot.
void BM_CruiserFightFrame(benchmark::State& state) {
  static KrellanCruiser& boss = build();
  constexpr int kFrames = 20;
  long allocations = 0, frames = 0;
  double seconds = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < 600 && boss.AttackChosen() != KrellanCruiser::Attacks::None && boss.AreCollidersEnabled(); ++i)
      frame();
    for (int i = 0; i < 300; ++i) frame();
    boss.TriggerAction(KrellanCruiser::Attacks::AttackLR);
    for (int i = 0; i < 400 && !boss.AreCollidersEnabled(); ++i) frame();
    const long before = g_allocations.load();
    const auto t0 = std::chrono::steady_clock::now();
    state.ResumeTiming();
    for (int i = 0; i < kFrames; ++i) frame();
    state.PauseTiming();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    allocations += g_allocations.load() - before;
    frames += kFrames;
    state.ResumeTiming();
  }
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
  state.counters["us_per_frame"] = frames ? seconds * 1e6 / static_cast<double>(frames) : 0.0;
}
BENCHMARK(BM_CruiserFightFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
