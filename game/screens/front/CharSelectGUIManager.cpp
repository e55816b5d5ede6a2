#include "game/screens/front/CharSelectGUIManager.h"

#include "game/core/GamePlay.h"
#include "game/core/MainMenuEventManager.h"
#include "game/screens/front/GlobalGUIManager.h"

namespace game {

void CharSelectGUIManager::onCreate() {
  MainMenuEventManager::FinishedCapsuleEndAnimsEvents.subscribe(this, &CharSelectGUIManager::FinishedCapsuleEndAnims);
}

void CharSelectGUIManager::onDestroy() {
  MainMenuEventManager::FinishedCapsuleEndAnimsEvents.unsubscribe(this, &CharSelectGUIManager::FinishedCapsuleEndAnims);
}

void CharSelectGUIManager::FinishedCapsuleEndAnims() {
  const GlobalGUIManager* gui = GlobalGUIManager::The();
  // A play that does not come from the main menu (a run started again from the end-of-run
  // menu) skips the tube intro.
  GamePlay::ms_ShouldSkipTubeIntro = !(gui && gui->IsInMainMenu());
  MainMenuEventManager::TriggerPlayWithCurrentCharacter(m_CurrentCharacterIndex);
}

}  // namespace game
