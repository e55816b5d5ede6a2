// The track streamer: one frame in which the runner has left the oldest piece, so that the
// frame recycles it and pushes a new one (with its scenery), on the game's own piece kit;
// and the allocations such a frame makes once the pool has its copies.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Resources.h"
#include "game/core/CacheManager.h"
#include "game/core/GameManager.h"
#include "game/core/TimerManager.h"
#include "game/run/Platform.h"
#include "game/run/PlatformManager.h"
#include "game/run/Runner.h"
#include "game/scenes/TrackKit.h"
#include "game/scenes/TrackScene.h"

#include "bench/CountingAllocator.h"

namespace {

using engine::SceneObject;
using engine::World;
constexpr double kFrame = 1.0 / 60.0;

struct Track {
  Track() {
    engine::Log::setEchoLevel(engine::LogLevel::Error);
    World::reset();
    engine::TemplateLibrary::clear();
    dir = std::filesystem::temp_directory_path() / ("rr-track-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    engine::PreferenceStore::open(dir);
    engine::Resources::setRoots({RR_DATA_DIR, RR_ASSET_DIR});
    engine::SceneManager::registerScene("Bench", [](engine::Scene&) {});
    engine::SceneManager::loadScene("Bench");
    kit = game::TrackKit::BuildFromResources();
    SceneObject::create("GameManager").addComponent<game::GameManager>();
    SceneObject::create("TimerManager").addComponent<game::TimerManager>();
    // The pool holds the copies the game makes up front.
    SceneObject::create("CacheManager").addComponent<game::CacheManager>().m_CacheGroups.push_back(
        game::TrackScene::PoolGroup(kit));
    pm = &SceneObject::create("PlatformManager").addComponent<game::PlatformManager>();
    pm->m_PlatformCount = kit.platformCount;
    pm->m_RecycleOffset = kit.recycleOffset;
    pm->m_FallbackStartPlatform = kit.normalStart;
    runner = &SceneObject::create("Runner");
    runner->addComponent<game::Runner>();
    World::get().runFrame(kFrame);
    pm->LoadPlatformPrefabs();
    game::GameManager::m_currentGameplayState = game::GameManager::GameplayState::GamePlay_Action;
  }
  ~Track() {
    game::GameManager::m_currentGameplayState = game::GameManager::GameplayState::Loading_GameStart;
    World::reset();
    engine::TemplateLibrary::clear();
    engine::PreferenceStore::close();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  // The runner has finished the two oldest pieces (an open fork recycles only past both) and
  // stands well beyond the oldest one. A fork waiting for its side is taken to the right.
  void leaveOldest() {
    if (pm->IsForking() && pm->IsForkingButDoneWithPostTurn()) pm->ChoosePath(game::Waypoint::Lane::Right);
    int n = 0;
    for (auto* node = pm->m_PlatformList.First(); node && n < 2; node = node->Next, ++n)
      for (game::Waypoint* w : node->Value->m_Waypoints) w->m_IsPassed = w->m_IsRunnerFinished = true;
    runner->transform().setPosition(pm->m_PlatformList.First()->Value->transform().position() + engine::Vector3{400, 0, 400});
  }
  std::filesystem::path dir;
  game::TrackKit::Result kit;
  game::PlatformManager* pm = nullptr;
  SceneObject* runner = nullptr;
};

void BM_StreamingFramePushAndRecycle(benchmark::State& state) {
  Track t;
  // Warm-up: the pool makes the copies a long run needs (it grows only when one kind of
  // piece is live more often at once than ever before).
  for (int i = 0; i < 20000; ++i) {
    t.leaveOldest();
    World::get().runFrame(kFrame);
  }
  long frames = 0;
  const long before = g_allocations.load();
  const int pushedBefore = t.pm->m_StraightAwayCur;
  for (auto _ : state) {
    state.PauseTiming();
    t.leaveOldest();
    state.ResumeTiming();
    World::get().runFrame(kFrame);
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames);
  state.counters["pieces"] = static_cast<double>(t.pm->m_PlatformList.Count());
  state.counters["pushes_per_frame"] = static_cast<double>(t.pm->m_StraightAwayCur - pushedBefore) / static_cast<double>(frames);
}
BENCHMARK(BM_StreamingFramePushAndRecycle)->Unit(benchmark::kMicrosecond);

// The same frame with nothing to recycle: the streamer's check and the pieces' token culling.
void BM_StreamingFrameIdle(benchmark::State& state) {
  Track t;
  World::get().runFrame(kFrame);
  for (auto _ : state) World::get().runFrame(kFrame);
}
BENCHMARK(BM_StreamingFrameIdle)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
