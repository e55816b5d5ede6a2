#pragma once
// Frames per second in a real window: the window benches open it on a private Xvfb, unpaced,
// and time frames through here, so that they all warm up, count instructions under callgrind
// (see InstructionCount.h), take pictures and report the same figures the same way.
// Header-only: every .cpp in bench/ is a program of its own.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "bench/InstructionCount.h"
#include "engine/app/PlatformDriver.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "tests/scenes/XvfbServer.h"

namespace rrbench {

// A w x h window that draws as fast as it can; null (the benchmark skipped with the reason)
// where none opens or it has no OpenGL renderer.
inline std::unique_ptr<engine::PlatformDriver> openWindow(benchmark::State& state, int w, int h) {
  engine::LaunchOptions o;
  o.width = w;
  o.height = h;
  o.mute = true;
  o.paced = false;  // measure drawing, not the frame pacer
  auto driver = engine::makeWindowDriver();
  if (!driver || !driver->start(o)) {
    state.SkipWithError("the window did not open");
    return nullptr;
  }
  if (!engine::Graphics::isRealBackend()) {
    state.SkipWithError("no OpenGL renderer");
    driver->shutdown();
    return nullptr;
  }
  return driver;
}

struct FrameOptions {
  // The frame step in seconds; 0: the driver's own clock.
  double fixedDelta = 0.0;
  // Runs once after the warm-up, before anything is counted or timed.
  std::function<void()> afterWarmUp;
  // The picture's file name under $RR_BENCH_SHOT, without ".png".
  std::string shotName = "frame";
};

// Warms up, counts kCountedFrames under valgrind, times frames for the state, writes a picture
// of the last frame to $RR_BENCH_SHOT/<shotName>.png when that is set, and reports fps, the
// draws, renderers culled and triangles sent of the last frame, and the split of a frame's
// time between issuing it (the world's frame, where a software GL also transforms and bins
// the triangles) and presenting it (where it rasterizes them).
inline void timeFrames(benchmark::State& state, engine::PlatformDriver& driver, const FrameOptions& options = {}) {
  engine::World& world = engine::World::get();
  auto frame = [&] {
    driver.pollEvents();
    world.runFrame(options.fixedDelta > 0 ? options.fixedDelta : driver.frameDelta());
    driver.endFrame();
  };
  for (int i = 0; i < 10; ++i) frame();  // uploads and shader compiles
  if (options.afterWarmUp) options.afterWarmUp();
  glFinish();
  if (underValgrind()) {
    startCounting();
    for (int i = 0; i < kCountedFrames; ++i) frame();
    glFinish();
    stopCounting();
  }
  using Clock = std::chrono::steady_clock;
  Clock::duration issuing{}, presenting{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    driver.pollEvents();
    world.runFrame(options.fixedDelta > 0 ? options.fixedDelta : driver.frameDelta());
    const auto t1 = Clock::now();
    driver.endFrame();
    issuing += t1 - t0;
    presenting += Clock::now() - t1;
  }
  glFinish();
  if (const char* dir = std::getenv("RR_BENCH_SHOT")) {
    driver.pollEvents();
    world.runFrame(options.fixedDelta > 0 ? options.fixedDelta : driver.frameDelta());
    engine::Graphics::writeScreenshot(std::string(dir) + "/" + options.shotName + ".png");
    driver.endFrame();
  }
  const double frames = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["issue_ms"] = std::chrono::duration<double, std::milli>(issuing).count() / frames;
  state.counters["present_ms"] = std::chrono::duration<double, std::milli>(presenting).count() / frames;
  state.counters["draws"] = static_cast<double>(engine::Graphics::lastFrameDrawCount());
  state.counters["culled"] = static_cast<double>(engine::Graphics::lastFrameCulledCount());
  state.counters["drawn_triangles"] = static_cast<double>(engine::Graphics::lastFrameTriangleCount());
}

// A window bench's main(): its own Xvfb (unless RR_BENCH_DISPLAY says to use the DISPLAY
// given), the dummy sound driver, then the benchmarks.
inline int runWindowBenchmarks(int argc, char** argv, const char* name) {
  benchmark::Initialize(&argc, argv);
  std::unique_ptr<rrtest::XvfbServer> xvfb;
  if (!std::getenv("RR_BENCH_DISPLAY")) {
    xvfb = std::make_unique<rrtest::XvfbServer>();
    std::string why;
    if (!xvfb->start(why)) {
      std::fprintf(stderr, "%s: %s\n", name, why.c_str());
      return 1;
    }
  }
  unsetenv("SDL_VIDEODRIVER");
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace rrbench
