/*
 * Points a beam at a target and sizes its core and spray to end there. Follow aims at once and
 * remembers the target, and onLateUpdate aims again while that target exists.
 */
#include "game/run/GunBeam.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void GunBeam::Aim(const engine::Vector3& target) {
  engine::Transform& me = transform();
  const engine::Vector3 to = target - me.position();
  const float reach = to.magnitude();
  if (reach <= 1e-3f) return;
  me.lookAt(target);
  m_Reach = reach;
  if (m_Core) m_Core->transform().setLocalScale({1.0f, 1.0f, reach});
  if (m_Spray) {
    // Speed times lifetime equals the reach, so particles die at the target: reach 9 over 0.18
    // seconds gives speed 50.
    m_Spray->startSpeed = reach / m_SprayFlightSeconds;
    m_Spray->startLifetime = m_SprayFlightSeconds;
  }
}

void GunBeam::Follow(engine::SceneObject* target) {
  if (!m_Target.refersTo(target)) m_Target = target;
  if (target) Aim(target->transform().position());
}

void GunBeam::onLateUpdate() {
  if (engine::SceneObject* t = m_Target.get()) Aim(t->transform().position());
}

void GunBeam::remapReferences(const engine::CloneMap& map) {
  map.remapInPlace(m_Core);
  map.remapInPlace(m_Spray);
}

}  // namespace game
