/*
 * Holds the raise operations that need a check, a lookup or a follow-up step around the plain
 * raise, and the table that maps stored trigger values to functions.
 */
#include "game/core/GameEventManager.h"

#include "engine/core/Log.h"
#include "game/content/Puffel.h"
#include "game/run/Platform.h"

namespace game {

// The position is the stored trigger value minus 1, so reordering entries would change what
// existing values do.
const std::array<GameEventManager::TriggerDelegate, 2> GameEventManager::m_TriggerDelegateArray{
    &GameEventManager::TriggerHangGlideEndPlatform, &GameEventManager::TriggerObstacleSequenceEnd};

void GameEventManager::TriggerBossStart(MiniGameManager::BossType bossType) {
  if (BossStartEvents.empty()) {
    engine::Log::info("BossIntroIgnored");
    return;
  }
  BossStartEvents.raise(bossType);
}

void GameEventManager::TriggerBossTease() {
  if (BossTeasing.empty()) {
    engine::Log::info("BossTeaseIgnored");
    return;
  }
  BossTeasing.raise();
}

void GameEventManager::TriggerBossFlyBack() {
  if (BossFlyBack.empty()) {
    engine::Log::info("Boss Fly Back ignored");
    return;
  }
  BossFlyBack.raise();
}

void GameEventManager::TriggerBossDamage(float damage) {
  if (DamageBoss.empty()) return;
  const Puffel* puffel = Puffel::The();
  const auto type = (puffel && puffel->IsActive()) ? MiniGameManager::BossType::Puffel
                                                   : MiniGameManager::BossType::KrellanCruiser;
  DamageBoss.raise(type, damage);
}

void GameEventManager::TriggerObstacleSequenceEnd() {
  // Listeners run before the reset, so they act while the sequence has not yet been ended.
  ObstacleSequenceEndEvents.raise();
  Platform::ResetObstacleSequence();
}

void GameEventManager::ExecuteTriggerFromEnum(TriggerIndeces ti) {
  // Value 1 gives index 0, and 0 gives -1, which is rejected. The 64-bit type keeps the
  // subtraction from overflowing for the lowest 32-bit value.
  const auto index = static_cast<int64_t>(ti) - 1;
  if (index < 0 || index >= static_cast<int64_t>(m_TriggerDelegateArray.size())) return;
  if (TriggerDelegate entry = m_TriggerDelegateArray[static_cast<size_t>(index)]) entry();
}

}  // namespace game
