#pragma once
#include "game/content/PowerUp.h"

namespace game {

// The runner bounces off obstacles for a while.
class InvincibilityPowerup : public engine::Cloneable<InvincibilityPowerup, PowerUp> {
 public:
  void OnRunnerCollide() override;
};

}  // namespace game
