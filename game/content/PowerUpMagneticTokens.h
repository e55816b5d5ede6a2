#pragma once
#include "game/content/PowerUp.h"

namespace game {

// Pulls the tokens in reach towards the runner for a while.
class PowerUpMagneticTokens : public engine::Cloneable<PowerUpMagneticTokens, PowerUp> {
 public:
  void OnRunnerCollide() override;
};

}  // namespace game
