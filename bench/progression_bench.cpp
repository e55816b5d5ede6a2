// The profile's costs that a frame can meet: a counter setter with its mission re-check,
// a raised high score (stored, not committed), and the save points (one commit each).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "game/progression/AllItemData.h"
#include "game/progression/AllLevelData.h"
#include "game/progression/AllMissionData.h"
#include "game/progression/PlayerData.h"
#include "game/progression/ProgressionHooks.h"

namespace {

using game::PlayerData;

// Gives one benchmark call a preference folder with a random name and a loaded profile. The store
// is opened before the profile is loaded from it, and reset before its folder is removed. The
// PlayerData members that the benchmarks raise are static, so they outlive this object.
struct StoreDir {
  std::filesystem::path path;
  StoreDir() {
    path = std::filesystem::temp_directory_path() / ("rr-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(path);
    engine::Log::setEcho(false);
    engine::PreferenceStore::open(path);
    game::AllLevelData::Init();
    game::AllItemData::Init();
    PlayerData::LoadPersistentData();
    PlayerData::SetNewMissions();
    game::ProgressionHooks::get().isInGamePlay = [] { return true; };
  }
  ~StoreDir() {
    engine::PreferenceStore::reset();
    std::filesystem::remove_all(path);
  }
};

void BM_CounterSetterWithMissionCheck(benchmark::State& state) {
  StoreDir dir;
  int v = 0;
  // The argument runs from 1 to 9, then 0, so no call repeats the value before it.
  for (auto _ : state) PlayerData::RoundJumpOverBoxesCount(++v % 10);
}
BENCHMARK(BM_CounterSetterWithMissionCheck);

void BM_HighScoreRise(benchmark::State& state) {
  StoreDir dir;
  for (auto _ : state) {
    // Ten more points each time, so that each reading meets a higher round score than the last.
    PlayerData::m_roundScore += 10;
    benchmark::DoNotOptimize(PlayerData::GetTotalRoundScore());
  }
}
BENCHMARK(BM_HighScoreRise);

void BM_FullSave(benchmark::State& state) {
  StoreDir dir;
  for (auto _ : state) {
    // Changing the token count first gives each save a new value to write.
    PlayerData::m_playerTokens += 1;
    PlayerData::SavePersistentData();
  }
}
BENCHMARK(BM_FullSave)->Unit(benchmark::kMillisecond);

void BM_StoreAllMissions(benchmark::State& state) {
  StoreDir dir;
  // The loop itself changes no profile value between calls, unlike the full save above.
  for (auto _ : state) game::AllMissionData::UpdateMissionCompletes();
}
BENCHMARK(BM_StoreAllMissions)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
