#pragma once
#include "game/content/Obstacle.h"

namespace game {

// The crane's swinging ball: its clip plays each time it is reset.
class WreckingBallObstacle : public engine::Cloneable<WreckingBallObstacle, Obstacle> {
 public:
  void ResetObstacle() override;
};

}  // namespace game
