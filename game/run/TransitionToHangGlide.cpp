/*
 * Forwards a trigger entry, whatever the collider, to the global hang-glide start event.
 */
#include "game/run/TransitionToHangGlide.h"

#include "game/core/GameEventManager.h"

namespace game {

void TransitionToHangGlide::onTriggerEnter(engine::Collider&) { GameEventManager::TriggerHangGlideStart(); }

}  // namespace game
