/*
 * Looks up the weapon's particle stream and toggles its hit zone, if one is set.
 */
#include "game/content/BossWeapon.h"

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/content/ObstacleHitTrigger.h"

namespace game {

engine::ParticleSystem* BossWeapon::Particles() const { return sceneObject().getComponent<engine::ParticleSystem>(); }

void BossWeapon::SetHitZoneActive(bool on) const {
  if (m_ObstacleHitTrigger) m_ObstacleHitTrigger->sceneObject().setActive(on);
}

// Points a cloned weapon at its own hit zone instead of the source's.
void BossWeapon::remapReferences(const engine::CloneMap& map) { map.remapInPlace(m_ObstacleHitTrigger); }

}  // namespace game
