/*
 * Passes one attack request per reset to the cruiser boss; a contact with no boss present still
 * uses up the trigger.
 */
#include "game/content/TriggerKrellanCruiserAttack.h"

namespace game {

void TriggerKrellanCruiserAttack::ResetObstacle() {
  m_BeenTriggered = false;
  Obstacle::ResetObstacle();
}

void TriggerKrellanCruiserAttack::onTriggerEnter(engine::Collider&) {
  if (m_BeenTriggered) return;
  m_BeenTriggered = true;
  if (KrellanCruiser* boss = KrellanCruiser::The()) boss->TriggerAction(m_KrellanCruiserAttack);
}

}  // namespace game
