#include "game/content/PowerUpFeather.h"

#include "engine/core/SceneObject.h"
#include "game/content/RunnerQuery.h"
#include "game/core/GameEventManager.h"

namespace game {

// Touched during an eagle ride, the feather stays on the track for later.
void PowerUpFeather::OnRunnerCollide() {
  PowerUp::OnRunnerCollide();
  if (!RunnerQuery::Exists() || RunnerQuery::IsInEagleState()) return;
  GameEventManager::TriggerPowerUpFeatherOn();
  sceneObject().setActive(false);
}

}  // namespace game
