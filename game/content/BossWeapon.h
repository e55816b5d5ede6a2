#pragma once
#include "engine/core/Component.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

class ObstacleHitTrigger;

// One stream emitter of the cruiser boss: its particle stream and the timing of a shot. The
// stream's deadly hit zone is a child object, switched on and off by activating it.
class BossWeapon : public engine::Cloneable<BossWeapon> {
 public:
  // The deadly hit zone, on a child object.
  ObstacleHitTrigger* m_ObstacleHitTrigger = nullptr;
  // Seconds from the shot's start until the hit zone comes on.
  float m_CollisionStartDelay = 1.25f;
  // Seconds a shot lasts; must exceed the collision start delay.
  float m_AttackLoopDuration = 2.0f;
  // Seconds from the shot's end until the stream is hidden.
  float m_ParticleCoolOffDuration = 3.0f;
  // Seconds from the shot's end until the hit zone goes off.
  float m_ColliderCoolOffDuration = 1.05f;

  engine::ParticleSystem* Particles() const;
  void SetHitZoneActive(bool on) const;

  void remapReferences(const engine::CloneMap& map) override;
};

}  // namespace game
