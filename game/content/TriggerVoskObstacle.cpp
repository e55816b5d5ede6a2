/*
 * Adds a pooled figure and stand to the trigger obstacle. Init spawns them at the obstacle's
 * position and parents them to it, a contact plays the figure's one-shot along with the obstacle's
 * own animation, and Uninit returns both to the pool. Each Init needs its Uninit before the next
 * one, because a second Init overwrites the pointers needed to return the first pair.
 */
#include "game/content/TriggerVoskObstacle.h"

#include "engine/anim/Animation.h"
#include "engine/core/SceneObject.h"
#include "game/core/AudioClipFiles.h"
#include "game/core/CacheManager.h"
#include "game/progression/PlayerData.h"

namespace game {

// The spawned pointers are not copied; otherwise the copy's Uninit would return figures that
// belong to the source.
TriggerVoskObstacle::TriggerVoskObstacle(const TriggerVoskObstacle& o)
    : engine::Cloneable<TriggerVoskObstacle, TriggerObstacle>(o),
      m_Malvorn(o.m_Malvorn),
      m_VoskStand(o.m_VoskStand),
      m_IdleAnimName(o.m_IdleAnimName),
      m_OneShotAnimName(o.m_OneShotAnimName) {}

void TriggerVoskObstacle::Init() {
  TriggerObstacle::Init();
  CacheManager* pool = CacheManager::The();
  if (m_Malvorn && pool) {
    m_VoskSpawned = pool->Spawn(*m_Malvorn);
    if (m_VoskSpawned) {
      m_VoskAnimation = m_VoskSpawned->getComponent<engine::Animation>();
      if (m_VoskAnimation) m_VoskAnimation->play(m_IdleAnimName);
      m_VoskSpawned->transform().setPosition(transform().position());
      m_VoskSpawned->transform().setParent(&transform(), true);
      // Counted only when a figure was really spawned; the stand adds nothing.
      PlayerData::RoundMalvornEncounterCount(PlayerData::RoundMalvornEncounterCount() + 1);
    }
  }
  if (m_VoskStand && pool) {
    m_VoskStandSpawned = pool->Spawn(*m_VoskStand);
    if (m_VoskStandSpawned) {
      m_VoskStandSpawned->transform().setPosition(transform().position());
      m_VoskStandSpawned->transform().setParent(&transform(), true);
    }
  }
}

void TriggerVoskObstacle::Uninit() {
  if (CacheManager* pool = CacheManager::The()) {
    if (m_VoskSpawned) pool->Unspawn(m_VoskSpawned);
    if (m_VoskStandSpawned) pool->Unspawn(m_VoskStandSpawned);
  }
  // Cleared even without a pool, so a later contact can't animate a figure already given back.
  m_VoskSpawned = nullptr;
  m_VoskStandSpawned = nullptr;
  m_VoskAnimation = nullptr;
}

void TriggerVoskObstacle::TriggerVoskAnim() {
  // Armed here as well, so TriggerVoskAnim called alone still brings the delayed clip.
  ArmSoundTimer();
  if (m_VoskAnimation) m_VoskAnimation->play(m_OneShotAnimName);
}

void TriggerVoskObstacle::onTriggerEnter(engine::Collider&) {
  TriggerVoskAnim();
  TriggerFallAnim();
  PlayParticles();
}

std::string TriggerVoskObstacle::DelayedClipPath() const { return AudioClipFiles::ROOFTOPFOLDER + m_SoundClipName; }

}  // namespace game
