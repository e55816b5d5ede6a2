// What idle objects add to a frame: 300 working objects alone, then beside 10,000 pooled
// (inactive) copies that have updates of their own, then beside 10,000 active objects whose
// components take no per-frame hooks. The goal: both within 20% of the 300 alone.
#include <benchmark/benchmark.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace {
using engine::SceneObject;
using engine::World;

constexpr int kActive = 300;
constexpr int kIdle = 10000;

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
// Data only, like a collider or a renderer of the core's view.
class Marker : public engine::Cloneable<Marker> {
 public:
  int value = 0;
};

enum class Idle { None, Pooled, Passive };

void build(Idle idle) {
  World::reset();
  World& w = World::get();
  for (int i = 0; i < kActive; ++i) {
    SceneObject& o = SceneObject::create("Worker");
    o.addComponent<Spinner>();
    o.addComponent<Bobber>();
    o.addComponent<Marker>();
  }
  if (idle != Idle::None) {
    SceneObject& pool = SceneObject::create("Pool");
    for (int i = 0; i < kIdle; ++i) {
      SceneObject& o = SceneObject::create("Pooled", &pool);
      o.addComponent<Marker>();
      if (idle == Idle::Pooled) {
        o.addComponent<Spinner>();
        o.addComponent<Bobber>();
      } else {
        o.addComponent<Marker>();
      }
    }
    w.runFrame(1.0 / 60.0);
    if (idle == Idle::Pooled)
      for (size_t i = 0; i < pool.childCount(); ++i) pool.child(i)->setActive(false);
  }
  for (int i = 0; i < 10; ++i) w.runFrame(1.0 / 60.0);  // reach the steady state
}

void runFrames(benchmark::State& state, Idle idle) {
  build(idle);
  World& w = World::get();
  for (auto _ : state) w.runFrame(1.0 / 60.0);
  state.counters["idle_objects"] = idle == Idle::None ? 0 : kIdle;
  World::reset();
}

void BM_Active300(benchmark::State& s) { runFrames(s, Idle::None); }
void BM_Active300WithPool10000(benchmark::State& s) { runFrames(s, Idle::Pooled); }
void BM_Active300WithPassive10000(benchmark::State& s) { runFrames(s, Idle::Passive); }
BENCHMARK(BM_Active300);
BENCHMARK(BM_Active300WithPool10000);
BENCHMARK(BM_Active300WithPassive10000);

}  // namespace

BENCHMARK_MAIN();
