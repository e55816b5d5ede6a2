#pragma once
#include "game/content/Obstacle.h"

namespace engine {
class Animator;
}

namespace game {

// A tree that falls across the lanes when the runner enters its volume.
class TreeFallTrigger : public engine::Cloneable<TreeFallTrigger, Obstacle> {
 public:
  void TriggerFallAnim();
  engine::Animator* m_anim = nullptr;

 protected:
  void onStart() override;
  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
