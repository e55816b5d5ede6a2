#pragma once
#include "engine/core/Component.h"

namespace game {

// The start volume of the balloon boss fight on its piece: every contact, whatever the collider,
// raises the boss start; the boss decides whether to react.
class BossStartTriggerPuffel : public engine::Cloneable<BossStartTriggerPuffel> {
 protected:
  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
