#pragma once
#include "engine/core/SceneObject.h"
#include "game/run/Runner.h"

namespace game {

class ZorvinCamera;

// The runner's side of the gameplay scene: the object "Runner" (its trigger capsule, rigid
// body, blob shadow and tuning), the character models it runs as, and the gameplay camera
// "ZorvinCamera" that follows it.
class RunnerSetup {
 public:
  RunnerSetup() = delete;

  // The capsule is 8 units tall with its centre 4 above the runner's feet, and 3 across.
  static constexpr float kCapsuleRadius = 1.5f;
  static constexpr float kCapsuleHeight = 8.0f;
  static constexpr float kCapsuleCentreY = 4.0f;

  // `withModels`: also build the character models (the gameplay scene does; small
  // fixtures may leave them out and run without a body).
  static Runner& BuildRunner(bool withModels = true) { return BuildRunnerAs<Runner>(withModels); }
  // The same with a runner of a derived class (benchmarks reach its frame step this way).
  template <class R>
  static R& BuildRunnerAs(bool withModels) {
    R& r = BuildRunnerObject(withModels).template addComponent<R>();
    Tune(r);
    BuildRides(r);
    return r;
  }
  static ZorvinCamera& BuildCamera(Runner& runner);

 private:
  static engine::SceneObject& BuildRunnerObject(bool withModels);
  static void Tune(Runner& runner);
  // The eagle, helicopter, glider, tube and power-up effects the runner shows.
  static void BuildRides(Runner& runner);
};

}  // namespace game
