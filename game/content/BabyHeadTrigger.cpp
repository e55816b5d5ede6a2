/*
 * Spawns a pooled baby head on contact, restarts it and counts it for the round.
 */
#include "game/content/BabyHeadTrigger.h"

#include "engine/core/SceneObject.h"
#include "game/content/BabyHead.h"
#include "game/core/CacheManager.h"
#include "game/progression/PlayerData.h"

namespace game {

void BabyHeadTrigger::onTriggerEnter(engine::Collider&) { SpawnBabyHead(); }

void BabyHeadTrigger::SpawnBabyHead() {
  if (ms_IsBabyPlaying || !m_BabyHeadToSpawn) return;
  CacheManager* pool = CacheManager::The();
  engine::SceneObject* copy = pool ? pool->Spawn(*m_BabyHeadToSpawn) : nullptr;
  BabyHead* head = copy ? copy->getComponent<BabyHead>() : nullptr;
  if (!head) return;
  head->ResetBabyHead();
  // Set once a head is really there, so a failed spawn does not block later ones; BabyHead::Leave
  // clears it.
  ms_IsBabyPlaying = true;
  PlayerData::RoundBabyHeadSeenCount(PlayerData::RoundBabyHeadSeenCount() + 1);
}

}  // namespace game
