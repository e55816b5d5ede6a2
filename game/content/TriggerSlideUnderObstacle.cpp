/*
 * Raises the round's count of slides under obstacles by one per trigger entry, whichever collider
 * enters.
 */
#include "game/content/TriggerSlideUnderObstacle.h"

#include "game/progression/PlayerData.h"

namespace game {

void TriggerSlideUnderObstacle::onTriggerEnter(engine::Collider&) { PlayerData::RoundPlayerSlidesUnderObstacles(PlayerData::RoundPlayerSlidesUnderObstacles() + 1); }

}  // namespace game
