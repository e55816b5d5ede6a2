#pragma once
#include "engine/core/Component.h"

namespace game {

// A volume that adds one to the run's slide-under-obstacle count for the missions.
class TriggerSlideUnderObstacle : public engine::Cloneable<TriggerSlideUnderObstacle> {
 protected:
  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
