// Frames per second in a window on a private Xvfb, at 540x960 and 1080x1920, of the media
// layer's test scene (1,000 spinning lit boxes, fog and 300 atlas quads) and of a scene shaped
// like the run (12 pieces of merged roof and building meshes, coins and obstacles with blob
// shadows, sky, fog, sun and hemisphere ambient). Prints figures only.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/WindowBench.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"
#include "tests/scenes/CityScene.h"
#include "tests/scenes/TestScene.h"

namespace {

// Opens the window, builds a scene, times its frames and closes again.
template <class Build>
void runScene(benchmark::State& state, const char* name, Build build) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  auto driver = rrbench::openWindow(state, w, h);
  if (!driver) return;
  engine::World::reset();
  engine::Time::setTargetFrameRate(-1);
  build();
  rrbench::FrameOptions frames;
  frames.shotName = std::string(name) + "_" + std::to_string(w) + "x" + std::to_string(h);
  rrbench::timeFrames(state, *driver, frames);
  engine::World::reset();
  engine::RenderSettings::reset();
  driver->shutdown();
}

void BM_TestSceneFrame(benchmark::State& state) {
  runScene(state, "test", [&] { rrtest::TestScene::build(static_cast<int>(state.range(2)), true); });
}
BENCHMARK(BM_TestSceneFrame)
    ->Args({540, 960, 1000})
    ->Args({1080, 1920, 1000})
    ->ArgNames({"w", "h", "boxes"})
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->MinTime(3.0)
    ->Unit(benchmark::kMillisecond);

void BM_CityFrame(benchmark::State& state) {
  size_t triangles = 0;
  runScene(state, "city", [&] { triangles = rrtest::CityScene::build(static_cast<int>(state.range(2))).triangles; });
  state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_CityFrame)
    ->Args({540, 960, 12})
    ->Args({1080, 1920, 12})
    ->ArgNames({"w", "h", "pieces"})
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->MinTime(3.0)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return rrbench::runWindowBenchmarks(argc, argv, "render bench"); }
