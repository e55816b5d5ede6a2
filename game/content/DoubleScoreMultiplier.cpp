/*
 * Raises the score multiplier event on pick-up, then switches its own object off.
 */
#include "game/content/DoubleScoreMultiplier.h"

#include "engine/core/SceneObject.h"
#include "game/core/GameEventManager.h"

namespace game {

void DoubleScoreMultiplier::OnRunnerCollide() {
  GameEventManager::TriggerScoreMultiplier();
  sceneObject().setActive(false);
}

}  // namespace game
