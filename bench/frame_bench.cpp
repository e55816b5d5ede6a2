// The cost of one frame of the world: 1,000 objects with 3 components each, with the
// engine modules' frame hooks, and the allocations a steady frame makes.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include "bench/CountingAllocator.h"

namespace {
using engine::SceneObject;
using engine::World;

constexpr int kObjects = 1000;
constexpr int kComponentsPerObject = 3;

// A component with a little work per frame, as a typical game behaviour has.
class Spinner : public engine::Cloneable<Spinner> {
 public:
  float angle = 0.0f;

 protected:
  void onUpdate() override { angle += 0.5f; }
};
class Bobber : public engine::Cloneable<Bobber> {
 public:
  float phase = 0.0f;

 protected:
  void onUpdate() override { phase += 0.25f; }
  void onLateUpdate() override { phase *= 0.999f; }
};
class Idle : public engine::Cloneable<Idle> {};

// A component whose routine waits a frame at a time, forever.
class Ticker : public engine::Cloneable<Ticker> {
 public:
  long ticks = 0;

 protected:
  void onStart() override { startRoutine(tick()); }

 private:
  engine::Routine tick() {
    for (;;) {
      ++ticks;
      co_await engine::NextFrame{};
    }
  }
};

enum class Shape { Flat, Nested, WithRoutines };

void build(Shape shape) {
  World::reset();
  World& w = World::get();
  // What the engine modules add: one hook per phase, each carrying some state.
  struct ModuleState {
    double a[4] = {};
  };
  for (auto phase : {engine::FramePhase::Input, engine::FramePhase::Animation, engine::FramePhase::Physics,
                     engine::FramePhase::Render, engine::FramePhase::EndOfFrame})
    w.addHook(phase, [s = ModuleState{}]() mutable { s.a[0] += 1.0; benchmark::DoNotOptimize(s); });
  SceneObject* parent = nullptr;
  for (int i = 0; i < kObjects; ++i) {
    // Nested: chains of four, so that activity is looked up through parents.
    SceneObject* under = shape == Shape::Nested && i % 4 != 0 ? parent : nullptr;
    SceneObject& o = SceneObject::create("Object", under);
    parent = &o;
    o.addComponent<Spinner>();
    o.addComponent<Bobber>();
    if (shape == Shape::WithRoutines) o.addComponent<Ticker>();
    else o.addComponent<Idle>();
  }
  for (int i = 0; i < 10; ++i) w.runFrame(1.0 / 60.0);  // start everything; reach the steady state
}

void runFrames(benchmark::State& state, Shape shape) {
  build(shape);
  World& w = World::get();
  const long before = g_allocations.load();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) w.runFrame(1.0 / 60.0);
  const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  const long allocations = g_allocations.load() - before;
  const double frames = static_cast<double>(state.iterations());
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
  state.counters["components"] = kObjects * kComponentsPerObject;
  // The frame's whole cost spread over its components.
  state.counters["ns_per_component"] = ns / (frames * kObjects * kComponentsPerObject);
  World::reset();
}

void BM_Frame(benchmark::State& s) { runFrames(s, Shape::Flat); }
void BM_FrameNested(benchmark::State& s) { runFrames(s, Shape::Nested); }
void BM_FrameWithRoutines(benchmark::State& s) { runFrames(s, Shape::WithRoutines); }
BENCHMARK(BM_Frame);
BENCHMARK(BM_FrameNested);
BENCHMARK(BM_FrameWithRoutines);

}  // namespace

BENCHMARK_MAIN();
