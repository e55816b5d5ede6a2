/*
 * Raises the round's robot-jump count by one for each trigger entry, whichever collider enters.
 */
#include "game/content/TriggerJumpOverKlankbot.h"

#include "game/progression/PlayerData.h"

namespace game {

void TriggerJumpOverKlankbot::onTriggerEnter(engine::Collider&) { PlayerData::RoundJumpOverBotsCount(PlayerData::RoundJumpOverBotsCount() + 1); }

}  // namespace game
