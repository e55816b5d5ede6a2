/*
 * Passes a trigger contact on as a game-wide event.
 */
#include "game/run/LaunchZorvin.h"

#include "game/core/GameEventManager.h"

namespace game {

void LaunchZorvin::onTriggerEnter(engine::Collider&) { GameEventManager::TriggerLaunchZorvin(); }

}  // namespace game
