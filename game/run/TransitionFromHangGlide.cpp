/*
 * Raises the hang-glide end event when any collider enters the trigger.
 */
#include "game/run/TransitionFromHangGlide.h"

#include "game/core/GameEventManager.h"

namespace game {

void TransitionFromHangGlide::onTriggerEnter(engine::Collider&) { GameEventManager::TriggerHangGlideEnd(); }

}  // namespace game
