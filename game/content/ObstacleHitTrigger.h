#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace game {

// On an obstacle's deadly collider: what a contact means to the runner.
class ObstacleHitTrigger : public engine::Cloneable<ObstacleHitTrigger> {
 public:
  enum class RunnerResponse : int32_t { Collide = 0, Fall = 1 };

  RunnerResponse m_RunnerResponse = RunnerResponse::Collide;
  bool m_ShouldUseDeathPlacementDistance = false;
  float m_DeathPlacementDistance = 0.0f;
};

}  // namespace game
