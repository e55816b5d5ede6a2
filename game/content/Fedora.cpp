/*
 * Hides the fedora, reports one through the game event and plays the pop-up sound if a GameManager
 * is registered.
 */
#include "game/content/Fedora.h"

#include "engine/core/SceneObject.h"
#include "game/content/BabyHeadTrigger.h"
#include "game/core/AudioClipFiles.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameManager.h"
#include "game/progression/PlayerData.h"

namespace game {

void Fedora::OnRunnerCollide() {
  sceneObject().setActive(false);
  GameEventManager::TriggerFedoraHit(1);
  if (GameManager* gm = GameManager::Registered()) gm->PlayClip(AudioClipFiles::UIPOPUP);
  // Only a pick-up while the baby plays marks the round.
  if (BabyHeadTrigger::ms_IsBabyPlaying) PlayerData::RoundHasCollectedFedoraFromBabyHead(true);
}

}  // namespace game
