/*
 * Completes a mission by calling the GUI root directly, raising no hub event; the root is looked
 * up on every call, so no pointer is kept.
 */
#include "game/core/MainMenuEventManager.h"

#include "engine/core/Log.h"
#include "game/screens/front/GlobalGUIManager.h"

namespace game {

void MainMenuEventManager::TriggerCompleteMissionPopUp(Mission* mission, bool /*getScoreBonus*/) {
  GlobalGUIManager* gui = GlobalGUIManager::The();
  if (!gui) {
    engine::Log::warning("TriggerCompleteMissionPopUp: there is no GlobalGUIManager to complete the mission");
    return;
  }
  gui->MissionCompletePopUpDone(mission);
}

}  // namespace game
