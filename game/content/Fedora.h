#pragma once
#include "game/content/PowerUp.h"

namespace game {

// The hard currency: one fedora per pick-up.
class Fedora : public engine::Cloneable<Fedora, PowerUp> {
 public:
  void OnRunnerCollide() override;
};

}  // namespace game
