// The busiest gameplay frame of run content: a full pool of 14 pieces, each with its
// obstacles and token groups (every token uncovered), an obstacle that moves (a hanging crate,
// a tree, a door, playing their clips), power-ups spinning and the magnet on;
// its cost and the allocations a steady frame makes. The goal: <= 250 us and 0 allocations.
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
#include "game/content/ContentPack.h"
#include "game/content/ContentTemplates.h"
#include "game/content/MiniGameManager.h"
#include "game/content/Obstacle.h"
#include "game/content/PowerUp.h"
#include "game/content/RunnerQuery.h"
#include "game/content/Token.h"
#include "game/content/TokenGroup.h"
#include "game/core/CacheManager.h"
#include "game/core/TimerManager.h"
#include "game/progression/PlayerData.h"

#include "bench/CountingAllocator.h"

namespace {

using engine::SceneObject;
using engine::TemplateLibrary;
using game::ContentTemplates;

constexpr int kPieces = 14;
// These three tables are indexed by lane + 1, so lane -1 takes "RoofBox" and "LineLong"; kMoving
// is indexed by the piece number modulo 3 instead.
const char* kObstacles[] = {"RoofBox", "Klankbot", "PipeHigh"};
const char* kGroups[] = {"LineLong", "ArcOverBox", "LineShort"};
const char* kPowerUps[] = {"Magnet", "Invincibility", "Fedora"};
const char* kMoving[] = {"TopplingCrates", "FallingTree", "FallingDoors"};

// RunnerQuery is given this object's address, so it has static storage and the benchmark withdraws
// it with Use(nullptr) when done.
game::RunnerQuery::StandIn g_runner;

// The templates must be built before the loop below, which looks them up by name and dereferences
// the result unchecked. The pieces then stand 125 apart in z, from 0 to 1625.
void build() {
  engine::Resources::setRoots({RR_DATA_DIR, RR_ASSET_DIR});
  engine::SceneManager::registerScene("ContentBench", [](engine::Scene&) {
    SceneObject::create("TimerManager").addComponent<game::TimerManager>();
    SceneObject::create("CacheManager").addComponent<game::CacheManager>();
    SceneObject::create("MiniGameManager").addComponent<game::MiniGameManager>();
  });
  engine::SceneManager::loadScene("ContentBench");
  engine::World::get().runFrame(1.0 / 60.0);
  ContentTemplates::Build(game::ContentPack::Load());
  game::RunnerQuery::Use(&g_runner);
  g_runner.position = {0.0f, 0.0f, -500.0f};  // behind the pool: every token checks, none is taken
  for (int i = 0; i < kPieces; ++i) {
    SceneObject& piece = SceneObject::create("Piece");
    piece.transform().setPosition({0.0f, 0.0f, 125.0f * static_cast<float>(i)});
    for (int lane = -1; lane <= 1; ++lane) {
      const size_t l = static_cast<size_t>(lane + 1);
      game::Obstacle::SpawnInOneLane(*TemplateLibrary::get(kObstacles[l])->getComponent<game::Obstacle>(),
                                     piece.transform(), 19.5f, lane, 0.0f, 60.0f);
      game::TokenGroup* g = game::TokenGroup::Spawn(*TemplateLibrary::get(kGroups[l])->getComponent<game::TokenGroup>(),
                                                    piece.transform(), 19.5f, lane);
      g->StopCullingCollision();
      g->StopCullingMagnet();
      g->StopCullingRotation();
      // One lane in each piece gets a moving obstacle on top of its fixed one: piece 0 uses lane
      // -1, piece 1 lane 0, piece 2 lane 1, and piece 3 starts over. That adds 14 obstacles to the
      // 42 fixed ones.
      if (lane == i % 3 - 1)
        game::Obstacle::SpawnInOneLane(*TemplateLibrary::get(kMoving[i % 3])->getComponent<game::Obstacle>(),
                                       piece.transform(), 19.5f, lane, 0.0f, 20.0f);
      // Even pieces only, one power-up per lane: 7 pieces give 21.
      if (i % 2 == 0)
        game::PowerUp::Spawn(*TemplateLibrary::get(kPowerUps[l])->getComponent<game::PowerUp>(), piece.transform(), 19.5f,
                             lane, 0.0f, 100.0f);
    }
  }
  game::PlayerData::m_magnetUpgradeTime = 1e6f;
  game::Token::StartMagneticTokenState();
  // Ten frames run before the caller reads its counters, so first-frame work stays out of the
  // figures.
  for (int i = 0; i < 10; ++i) engine::World::get().runFrame(1.0 / 60.0);
}

void BM_BusiestContentFrame(benchmark::State& state) {
  build();
  engine::World& w = engine::World::get();
  // Read after build(), so setup allocations are left out. The counter covers the whole program,
  // which means anything added inside the loop is charged to the frame.
  const long before = g_allocations.load();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    // At z = -500 neighbouring floats lie about 0.00003 apart, so a step of 0.001 does change the
    // position. A thousand frames move the runner just 1 unit, and build() sets it back to -500
    // for each run.
    g_runner.position.z += 0.001f;  // the runner moves; tokens stay out of reach
    w.runFrame(1.0 / 60.0);
  }
  const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  const double frames = static_cast<double>(state.iterations());
  state.counters["allocs_per_frame"] = static_cast<double>(g_allocations.load() - before) / frames;
  state.counters["us_per_frame"] = us / frames;
  game::RunnerQuery::Use(nullptr);
  engine::World::reset();
  TemplateLibrary::clear();
}
BENCHMARK(BM_BusiestContentFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
