#pragma once
#include "game/content/Obstacle.h"

namespace engine {
class Animator;
}

namespace game {

// A tree that falls across the lanes when the runner enters its volume.
class TreeFallTrigger : public engine::Cloneable<TreeFallTrigger, Obstacle> {
 public:
  // The animator's state before the fall.
  static constexpr const char* kStandingState = "Standing";

  void TriggerFallAnim();
  // A copy placed again stands up again: the fall is undone, so it can fall once more.
  void ResetObstacle() override;
  engine::Animator* m_anim = nullptr;

 protected:
  void onStart() override;
  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
