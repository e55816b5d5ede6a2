#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace game {

// On an obstacle's deadly volume: what a hit means for the runner. The tag of this object
// (or of its parent when "Untagged") picks the crash sound.
class ObstacleHitTrigger : public engine::Cloneable<ObstacleHitTrigger> {
 public:
  enum class RunnerResponse : int32_t { Collide = 0, Fall = 1 };

  RunnerResponse m_RunnerResponse = RunnerResponse::Collide;
  // When set, a continue puts the runner this far along its forward from the point of the
  // hit instead of the default 60 units back.
  bool m_ShouldUseDeathPlacementDistance = false;
  float m_DeathPlacementDistance = 0.0f;
};

}  // namespace game
