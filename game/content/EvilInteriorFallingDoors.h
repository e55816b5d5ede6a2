#pragma once
#include <vector>

#include "game/content/Obstacle.h"

namespace engine {
class Animation;
}

namespace game {

// Doors of the interior that fall across the way when the runner comes near.
class EvilInteriorFallingDoors : public engine::Cloneable<EvilInteriorFallingDoors, Obstacle> {
 public:
  void TriggerFallAnim();
  // A copy placed again has its doors open again ("Idle"), ready to fall.
  void ResetObstacle() override;

  std::vector<engine::SceneObject*> m_Doors;
  engine::Animation* m_Animation = nullptr;

 protected:
  void onCreate() override;
  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
