/*
 * Spawns a pooled duck when a collider enters the volume and counts the sighting for the round and
 * for all time. The playing flag is shared by all triggers, so one duck blocks the others until
 * DestroyPippet or the duck's own exit clears it.
 */
#include "game/content/PippetLuloTrigger.h"

#include "engine/core/SceneObject.h"
#include "game/content/PippetLulo.h"
#include "game/core/CacheManager.h"
#include "game/progression/PlayerData.h"

namespace game {

void PippetLuloTrigger::onTriggerEnter(engine::Collider&) { InstantiatePippet(); }

void PippetLuloTrigger::InstantiatePippet() {
  if (ms_IsPippetPlaying || !m_PippetToSpawn) return;
  // A cut-off request left from earlier would make the new duck leave on its first update.
  PippetLulo::ms_ShouldCutOffPippet = false;
  CacheManager* pool = CacheManager::The();
  engine::SceneObject* copy = pool ? pool->Spawn(*m_PippetToSpawn) : nullptr;
  m_PippetSpawned = copy ? copy->getComponent<PippetLulo>() : nullptr;
  // Stopping here leaves the flag and both counts untouched, so a later entry can try again.
  if (!m_PippetSpawned) return;
  m_PippetSpawned->m_PippetTimeCur = 0.0f;
  ms_IsPippetPlaying = true;
  PlayerData::RoundPippetSeenCount(PlayerData::RoundPippetSeenCount() + 1);
  PlayerData::AllTimePippetSeenCount(PlayerData::AllTimePippetSeenCount() + 1);
}

void PippetLuloTrigger::DestroyPippet() {
  if (!m_PippetSpawned) return;
  if (CacheManager* pool = CacheManager::The()) pool->Unspawn(&m_PippetSpawned->sceneObject());
  m_PippetSpawned = nullptr;
  ms_IsPippetPlaying = false;
}

}  // namespace game
