/*
 * Runs the shared PowerUp pick-up first, then raises the invincibility event and hides its own
 * object.
 */
#include "game/content/InvincibilityPowerup.h"

#include "engine/core/SceneObject.h"
#include "game/core/GameEventManager.h"

namespace game {

void InvincibilityPowerup::OnRunnerCollide() {
  PowerUp::OnRunnerCollide();
  GameEventManager::TriggerInvincibility();
  sceneObject().setActive(false);
}

}  // namespace game
