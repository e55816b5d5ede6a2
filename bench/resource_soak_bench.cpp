// A long run's resource traffic: textures, sound clips and models loaded, used and let go
// 1,000 times over. With the cache letting go of what nobody holds, memory stays flat;
// `rss_growth_kb` is the growth of the resident set over the 1,000 rounds (after 50 rounds
// that let the allocator settle), `second_half_growth_kb` its growth over the last 500, and
// `cached_after` what the cache still holds (0).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Resources.h"
#include "engine/render/Model.h"
#include "engine/render/Texture.h"

namespace {
using engine::Resources;

long residentKb() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

const char* const kTextures[] = {"Textures/Splash/StudioLogo", "Textures/Splash/DeveloperLogo",
                                 "Textures/Splash/LoadingBarBack", "Textures/Splash/LoadingBarFront",
                                 "Textures/AppIcon"};
const char* const kClips[] = {"Audio/Music/zorvin_menu_01L", "Audio/Music/zorvin_boss_01L"};
// Where new model families join the soak.
const char* const kModels[] = {"Models/Pieces/ExampleRoof", "Models/Pieces/ExampleCurve",
                               "Models/Obstacles/ExampleBarrier", "Models/Runner"};

// One stretch of a run: load everything, place the models, then let it all go.
void round() {
  std::vector<std::shared_ptr<void>> held;
  for (const char* t : kTextures) held.push_back(Resources::load<engine::Texture>(t));
  for (const char* c : kClips) held.push_back(Resources::load<engine::AudioClip>(c));
  std::vector<engine::SceneObject*> placed;
  for (const char* m : kModels) {
    auto model = Resources::load<engine::Model>(m);
    if (model) placed.push_back(&model->instantiate(nullptr));
    held.push_back(model);
  }
  for (engine::SceneObject* o : placed) engine::SceneObject::destroy(o);
  engine::World::get().runFrame(1.0 / 60.0);
  held.clear();
  Resources::releaseUnused();
}

void BM_LoadAndLetGo1000(benchmark::State& state) {
  engine::Log::setEchoLevel(engine::LogLevel::Warning);
  engine::World::reset();
  Resources::setRoots({RR_DATA_DIR, RR_ASSET_DIR});
  for (int i = 0; i < 50; ++i) round();
  const long before = residentKb();
  long half = 0;
  for (auto _ : state)
    for (int i = 0; i < 1000; ++i) {
      round();
      if (i == 499) half = residentKb();
    }
  const long after = residentKb();
  state.counters["rss_kb"] = static_cast<double>(after);
  state.counters["rss_growth_kb"] = static_cast<double>(after - before);
  // A leak grows as much in the second half as in the first; a settling allocator does not.
  state.counters["second_half_growth_kb"] = static_cast<double>(after - half);
  state.counters["cached_after"] = static_cast<double>(Resources::cachedCount());
  engine::World::reset();
  Resources::clearCaches();
}
BENCHMARK(BM_LoadAndLetGo1000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
