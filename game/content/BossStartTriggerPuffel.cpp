/*
 * Reports every contact with its volume as a boss start for Puffel.
 */
#include "game/content/BossStartTriggerPuffel.h"

#include "game/core/GameEventManager.h"

namespace game {

void BossStartTriggerPuffel::onTriggerEnter(engine::Collider&) {
  GameEventManager::TriggerBossStart(MiniGameManager::BossType::Puffel);
}

}  // namespace game
