/*
 * Starts the token pull and raises the magnet event after the shared contact handling, then
 * deactivates the item.
 */
#include "game/content/PowerUpMagneticTokens.h"

#include "engine/core/SceneObject.h"
#include "game/content/Token.h"
#include "game/core/GameEventManager.h"

namespace game {

void PowerUpMagneticTokens::OnRunnerCollide() {
  PowerUp::OnRunnerCollide();
  Token::StartMagneticTokenState();
  GameEventManager::TriggerPowerUpMagnetOn();
  sceneObject().setActive(false);
}

}  // namespace game
