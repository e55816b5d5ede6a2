#pragma once

namespace game {

class Runner;

// The runner's four guns and their beams: each gun from its model (Models/Characters/Gun...),
// hidden until drawn, with its beam at the muzzle (Models/Characters/Beam... and a spray of
// particles in the beam's colours), linked into the runner's gun and beam fields. The model
// step hangs the guns on the character's hand.
class RunnerGunSetup {
 public:
  RunnerGunSetup() = delete;

  static void Build(Runner& runner);
};

}  // namespace game
