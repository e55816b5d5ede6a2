#pragma once
#include <string>

#include "game/content/Obstacle.h"

namespace engine {
class Animation;
}

namespace game {

// An obstacle with the villain standing on it; the figure is pooled with the obstacle.
class VoskObstacle : public engine::Cloneable<VoskObstacle, Obstacle> {
 public:
  VoskObstacle() = default;
  VoskObstacle(const VoskObstacle& o);

  void ResetObstacle() override;
  void Init() override;
  void Uninit() override;

  engine::SceneObject* m_Malvorn = nullptr;
  std::string m_IdleAnimName = "Idle";
  std::string m_VoskIdleAnimName = "Idle";

  engine::Animation* m_Animation = nullptr;
  engine::Animation* m_VoskAnimation = nullptr;
  engine::SceneObject* m_VoskSpawned = nullptr;
};

}  // namespace game
