#pragma once
#include "engine/core/Component.h"

namespace game {

// A volume that adds one to the run's jump-over-robot count for the missions.
class TriggerJumpOverKlankbot : public engine::Cloneable<TriggerJumpOverKlankbot> {
 protected:
  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
