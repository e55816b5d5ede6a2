/*
 * Raises the round's box-jump count by one per trigger entry, whichever collider enters.
 */
#include "game/content/TriggerJumpOverBox.h"

#include "game/progression/PlayerData.h"

namespace game {

void TriggerJumpOverBox::onTriggerEnter(engine::Collider&) { PlayerData::RoundJumpOverBoxesCount(PlayerData::RoundJumpOverBoxesCount() + 1); }

}  // namespace game
