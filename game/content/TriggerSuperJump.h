#pragma once
#include "engine/core/Component.h"

namespace game {

// A volume in which the runner's next jump is boosted by m_JumpBoostFactor.
class TriggerSuperJump : public engine::Cloneable<TriggerSuperJump> {
 public:
  float m_JumpBoostFactor = 1.55f;

 protected:
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
};

}  // namespace game
