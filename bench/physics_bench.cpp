// Trigger contacts for a runner's capsule moving through 500 box volumes. The time of
// one iteration is one frame's contact step.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

// Sits on the runner beside its collider and tallies trigger callbacks. The tally covers a whole
// benchmark call, so the reported figure is a total that grows with the iterations, not a rate per
// frame.
class EnterCounter : public Cloneable<EnterCounter> {
 public:
  int enters = 0, exits = 0;

 protected:
  void onTriggerEnter(Collider&) override { ++enters; }
  void onTriggerExit(Collider&) override { ++exits; }
};

// 25 track pieces of 20 volumes each (three lanes, staggered), 40 units apart along z.
constexpr int kPieces = 25, kPerPiece = 20;
constexpr float kPieceLength = 40.0f;

// The runner returned belongs to the World, so callers use it only before their closing
// World::reset.
SceneObject& buildTrack() {
  for (int p = 0; p < kPieces; ++p) {
    SceneObject& piece = SceneObject::create("Piece" + std::to_string(p));
    piece.transform().setPosition({0, 0, p * kPieceLength});
    for (int i = 0; i < kPerPiece; ++i) {
      SceneObject& o = SceneObject::create("Volume" + std::to_string(i), &piece);
      // Lanes lie at x -20, 0 and 20, and z runs from 0 to 38: volume 4 of piece 1 stands at x 0,
      // z 48. The runner keeps to x 0, so it can meet only the middle lane, 7 volumes a piece and
      // 175 a pass.
      o.transform().setLocalPosition({(i % 3 - 1) * 20.0f, 0, i * 2.0f});
      auto& box = o.addComponent<BoxCollider>();
      box.setSize({6, 4, 1});
      box.setCenter({0, 2, 0});
      box.setTrigger(true);
    }
  }
  SceneObject& runner = SceneObject::create("Runner");
  runner.addComponent<Rigidbody>();
  auto& cap = runner.addComponent<CapsuleCollider>();
  cap.setCenter({0, 1, 0});
  cap.setRadius(0.5f);
  cap.setHeight(2.0f);
  runner.addComponent<EnterCounter>();
  return runner;
}

void BM_CapsuleThrough500Boxes(benchmark::State& state) {
  Log::setEchoLevel(LogLevel::Error);
  World::reset();
  SceneObject& runner = buildTrack();
  auto* counter = runner.getComponent<EnterCounter>();
  const float speed = static_cast<float>(state.range(0));  // units a frame
  const float end = kPieces * kPieceLength;
  float z = 0.0f;
  // Untimed, so that the loop does not include the first step over newly made colliders.
  Physics::step();
  for (auto _ : state) {
    z += speed;
    // At 7 units a frame the 143rd move reaches 1001, past the end at 1000, and a new pass starts.
    // The sweep is reset because this jump back is no motion through the boxes between.
    if (z > end) {
      z = 0.0f;
      runner.getComponent<Collider>()->resetSweep();
    }
    runner.transform().setPosition({0, 0, z});
    Physics::step();
  }
  state.counters["enters"] = counter->enters;
  World::reset();
}
BENCHMARK(BM_CapsuleThrough500Boxes)->Arg(7)->Arg(10)->Unit(benchmark::kMicrosecond);

// The frame after the world moved back by 10000 units: every collider moved at once.
void BM_RecentringFrame(benchmark::State& state) {
  Log::setEchoLevel(LogLevel::Error);
  World::reset();
  buildTrack();
  Physics::step();
  float shift = -10000.0f;
  for (auto _ : state) {
    for (int p = 0; p < kPieces; ++p) {
      SceneObject* piece = SceneObject::find("Piece" + std::to_string(p));
      // The volumes are children of their piece, so 25 moves carry all 500. The lookups by name
      // are timed too.
      piece->transform().setPosition(piece->transform().position() + Vector3{0, 0, shift});
    }
    SceneObject* runner = SceneObject::find("Runner");
    runner->transform().setPosition(runner->transform().position() + Vector3{0, 0, shift});
    Physics::step();
    // The next iteration moves everything back, so positions alternate between two places instead
    // of drifting away.
    shift = -shift;
  }
  World::reset();
}
BENCHMARK(BM_RecentringFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
