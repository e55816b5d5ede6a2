/*
 * Extends the trigger obstacle with two pooled objects that exist between Init and Uninit.
 */
#pragma once
#include <string>

#include "game/content/TriggerObstacle.h"

namespace game {

// A trigger obstacle that also carries the villain and his stand.
class TriggerVoskObstacle : public engine::Cloneable<TriggerVoskObstacle, TriggerObstacle> {
 public:
  TriggerVoskObstacle() = default;
  TriggerVoskObstacle(const TriggerVoskObstacle& o);

  void Init() override;
  void Uninit() override;
  void TriggerVoskAnim();

  // This and m_VoskStand are the templates to spawn from; either may be null, and that part is
  // then left out.
  engine::SceneObject* m_Malvorn = nullptr;
  engine::SceneObject* m_VoskStand = nullptr;
  std::string m_IdleAnimName = "Idle";
  std::string m_OneShotAnimName = "OneShot";

  // Belongs to the spawned figure, unlike the inherited m_Animation, which is the obstacle's own.
  engine::Animation* m_VoskAnimation = nullptr;
  engine::SceneObject* m_VoskSpawned = nullptr;
  engine::SceneObject* m_VoskStandSpawned = nullptr;

 protected:
  // Overrides the base version, so creation does not start the idle clip; ResetObstacle still
  // does.
  void onCreate() override {}
  void onTriggerEnter(engine::Collider& other) override;
  std::string DelayedClipPath() const override;
};

}  // namespace game
