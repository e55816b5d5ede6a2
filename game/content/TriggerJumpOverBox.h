#pragma once
#include "engine/core/Component.h"

namespace game {

// A volume that adds one to the run's jump-over-box count for the missions.
class TriggerJumpOverBox : public engine::Cloneable<TriggerJumpOverBox> {
 protected:
  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
