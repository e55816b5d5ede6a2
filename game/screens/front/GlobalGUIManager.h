#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "game/core/MainMenuEventManager.h"

namespace game {

class Mission;

// The GUI root: holds the front-end menu state and switches screens on the menu events.
// This first form does what the run's flow needs of it: it moves the menu state, continues
// the run or ends it on the menu requests, passes collected tokens to the heads-up display
// and shows the display when a run starts.
class GlobalGUIManager : public engine::Cloneable<GlobalGUIManager> {
 public:
  // The registered GUI root; before one registers, the one on the object named
  // "GlobalGUIManager" (with a warning); none when there is no such object.
  static GlobalGUIManager* The();

  // The main menu (character select or its missions) is showing.
  bool IsInMainMenu() const;

  void ShowHUDonGameStart();
  void MissionCompletePopUpDone(Mission* missionObj);
  void InitAllUINow();
  void HandleUseJumpStart();
  void HandleGoToNextMenu(MainMenuEventManager::MenuState menuState);

  MainMenuEventManager::MenuState m_currentMenuState = MainMenuEventManager::MenuState::Main_Menu_Character_Select;
  // Delay before the heads-up display offers the jump start.
  float m_JumpStartOfferDelay = 3.0f;

 protected:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  void TokenHit(int32_t val);
};

}  // namespace game
