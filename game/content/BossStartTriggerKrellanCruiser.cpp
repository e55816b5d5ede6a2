/*
 * Reports every contact with its volume as a boss start for the KrellanCruiser.
 */
#include "game/content/BossStartTriggerKrellanCruiser.h"

#include "game/core/GameEventManager.h"

namespace game {

void BossStartTriggerKrellanCruiser::onTriggerEnter(engine::Collider&) {
  GameEventManager::TriggerBossStart(MiniGameManager::BossType::KrellanCruiser);
}

}  // namespace game
