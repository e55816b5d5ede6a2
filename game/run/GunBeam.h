#pragma once
#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/math/Vector3.h"

namespace engine {
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace game {

// The shot of one of the runner's guns, on an object at the gun's muzzle: a glowing core one
// unit long along +z, stretched to reach the target, and a spray of particles that travels
// the same way. Shown for the length of a shot, hidden otherwise.
class GunBeam : public engine::Cloneable<GunBeam> {
 public:
  // Turns the beam to face `target` (world space) and stretches it to reach it; a target on
  // the muzzle itself leaves the beam as it was.
  void Aim(const engine::Vector3& target);
  // Aims at `target` now and again after each frame's animation, so that the beam stays on
  // the target while the arm and the boss move; nullptr stops following.
  void Follow(engine::SceneObject* target);
  // How far the beam reached when it was last aimed.
  float Reach() const { return m_Reach; }

  // Set by the scene.
  engine::SceneObject* m_Core = nullptr;
  engine::ParticleSystem* m_Spray = nullptr;
  // How long a particle of the spray takes to reach the target.
  float m_SprayFlightSeconds = 0.18f;

  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void onLateUpdate() override;

 private:
  engine::Weak<engine::SceneObject> m_Target;
  float m_Reach = 1.0f;
};

}  // namespace game
