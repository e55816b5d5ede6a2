// Frames per second in a window on a private Xvfb, at 540x960 and 1080x1920, of the media
// layer's test scene (1,000 spinning lit boxes, fog and 300 atlas quads) and of a scene shaped
// like the run (12 pieces of merged roof and building meshes, coins and obstacles with blob
// shadows, sky, fog, sun and hemisphere ambient). Prints figures only.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/InstructionCount.h"
#include "engine/app/PlatformDriver.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSettings.h"
#include "tests/scenes/CityScene.h"
#include "tests/scenes/TestScene.h"
#include "tests/scenes/XvfbServer.h"

namespace {

rrtest::XvfbServer* g_xvfb = nullptr;

void BM_TestSceneFrame(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  const int boxes = static_cast<int>(state.range(2));
  engine::LaunchOptions o;
  o.width = w;
  o.height = h;
  o.mute = true;
  o.paced = false;  // measure drawing, not the frame pacer
  auto driver = engine::makeWindowDriver();
  if (!driver || !driver->start(o)) {
    state.SkipWithError("the window did not open");
    return;
  }
  if (!engine::Graphics::isRealBackend()) {
    state.SkipWithError("no OpenGL renderer");
    driver->shutdown();
    return;
  }
  engine::World::reset();
  engine::Time::setTargetFrameRate(-1);
  rrtest::TestScene::build(boxes, true);
  engine::World& world = engine::World::get();
  for (int i = 0; i < 10; ++i) {  // warm-up: uploads and shader compiles
    driver->pollEvents();
    world.runFrame(driver->frameDelta());
    driver->endFrame();
  }
  glFinish();
  for (auto _ : state) {
    driver->pollEvents();
    world.runFrame(driver->frameDelta());
    driver->endFrame();
  }
  glFinish();
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["draws"] = static_cast<double>(engine::Graphics::lastFrameDrawCount());
  engine::World::reset();
  engine::RenderSettings::reset();
  driver->shutdown();
}
BENCHMARK(BM_TestSceneFrame)
    ->Args({540, 960, 1000})
    ->Args({1080, 1920, 1000})
    ->ArgNames({"w", "h", "boxes"})
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->MinTime(3.0)
    ->Unit(benchmark::kMillisecond);

// Opens the window, builds a scene, runs frames while timed and closes again.
template <class Build>
void runScene(benchmark::State& state, const char* name, Build build) {
  engine::LaunchOptions o;
  o.width = static_cast<int>(state.range(0));
  o.height = static_cast<int>(state.range(1));
  o.mute = true;
  o.paced = false;  // measure drawing, not the frame pacer
  auto driver = engine::makeWindowDriver();
  if (!driver || !driver->start(o)) {
    state.SkipWithError("the window did not open");
    return;
  }
  if (!engine::Graphics::isRealBackend()) {
    state.SkipWithError("no OpenGL renderer");
    driver->shutdown();
    return;
  }
  engine::World::reset();
  engine::Time::setTargetFrameRate(-1);
  build();
  engine::World& world = engine::World::get();
  for (int i = 0; i < 10; ++i) {  // warm-up: uploads and shader compiles
    driver->pollEvents();
    world.runFrame(driver->frameDelta());
    driver->endFrame();
  }
  glFinish();
  if (rrbench::underValgrind()) {
    rrbench::startCounting();
    for (int i = 0; i < rrbench::kCountedFrames; ++i) {
      driver->pollEvents();
      world.runFrame(driver->frameDelta());
      driver->endFrame();
    }
    glFinish();
    rrbench::stopCounting();
  }
  for (auto _ : state) {
    driver->pollEvents();
    world.runFrame(driver->frameDelta());
    driver->endFrame();
  }
  glFinish();
  // RR_BENCH_SHOT=<folder>: a picture of the last frame of each run, to look at.
  if (const char* dir = std::getenv("RR_BENCH_SHOT")) {
    driver->pollEvents();
    world.runFrame(driver->frameDelta());
    engine::Graphics::writeScreenshot(std::string(dir) + "/" + name + "_" + std::to_string(state.range(0)) + "x" + std::to_string(state.range(1)) + ".png");
    driver->endFrame();
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["draws"] = static_cast<double>(engine::Graphics::lastFrameDrawCount());
  state.counters["culled"] = static_cast<double>(engine::Graphics::lastFrameCulledCount());
  engine::World::reset();
  engine::RenderSettings::reset();
  driver->shutdown();
}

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

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::string why;
  if (!std::getenv("RR_BENCH_DISPLAY")) {
    g_xvfb = new rrtest::XvfbServer;
    if (!g_xvfb->start(why)) {
      std::fprintf(stderr, "render bench: %s\n", why.c_str());
      return 1;
    }
  }
  unsetenv("SDL_VIDEODRIVER");
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  delete g_xvfb;
  return 0;
}
