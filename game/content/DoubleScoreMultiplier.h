#pragma once
#include "game/content/PowerUp.h"

namespace game {

// Doubles the score for a while.
class DoubleScoreMultiplier : public engine::Cloneable<DoubleScoreMultiplier, PowerUp> {
 public:
  void OnRunnerCollide() override;
};

}  // namespace game
