/*
 * Keeps two animations going: the obstacle's own, restarted by ResetObstacle, and that of a pooled
 * figure, which Init spawns and Uninit returns. Init must not run twice without Uninit between, or
 * the first figure's pointer is lost.
 */
#include "game/content/VoskObstacle.h"

#include "engine/anim/Animation.h"
#include "engine/core/SceneObject.h"
#include "game/core/CacheManager.h"
#include "game/progression/PlayerData.h"

namespace game {

// Only the template and clip names are copied; a copy finds its own Animation and spawns its own
// figure.
VoskObstacle::VoskObstacle(const VoskObstacle& o)
    : engine::Cloneable<VoskObstacle, Obstacle>(o),
      m_Malvorn(o.m_Malvorn),
      m_IdleAnimName(o.m_IdleAnimName),
      m_VoskIdleAnimName(o.m_VoskIdleAnimName) {}

void VoskObstacle::ResetObstacle() {
  Obstacle::ResetObstacle();
  if (!m_Animation) m_Animation = sceneObject().getComponent<engine::Animation>();
  if (!m_Animation) return;
  m_Animation->stop();
  m_Animation->rewind(m_IdleAnimName);
  m_Animation->play(m_IdleAnimName);
}

void VoskObstacle::Init() {
  Obstacle::Init();
  if (!m_Malvorn) return;
  CacheManager* pool = CacheManager::The();
  m_VoskSpawned = pool ? pool->Spawn(*m_Malvorn) : nullptr;
  if (!m_VoskSpawned) return;
  m_VoskAnimation = m_VoskSpawned->getComponent<engine::Animation>();
  if (m_VoskAnimation) {
    // A pooled figure may have been used before, so its clip is taken back to the start.
    m_VoskAnimation->rewind(m_VoskIdleAnimName);
    m_VoskAnimation->play(m_VoskIdleAnimName);
  }
  m_VoskSpawned->transform().setPosition(transform().position());
  m_VoskSpawned->transform().setParent(&transform(), true);
  // Reached only with a spawned figure, so a missing template or pool counts no encounter.
  PlayerData::RoundMalvornEncounterCount(PlayerData::RoundMalvornEncounterCount() + 1);
}

void VoskObstacle::Uninit() {
  if (m_VoskSpawned)
    if (CacheManager* pool = CacheManager::The()) pool->Unspawn(m_VoskSpawned);
  m_VoskSpawned = nullptr;
  m_VoskAnimation = nullptr;
}

}  // namespace game
