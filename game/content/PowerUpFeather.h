#pragma once
#include "game/content/PowerUp.h"

namespace game {

// The eagle: it carries the runner over the track for a while.
class PowerUpFeather : public engine::Cloneable<PowerUpFeather, PowerUp> {
 public:
  void OnRunnerCollide() override;
};

}  // namespace game
