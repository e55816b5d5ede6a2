#pragma once
#include "engine/core/Component.h"

namespace game {

class UIButton;

// The main menu's own buttons: the missions button of the character select and the back
// button of the main-menu missions screen.
class MainMenuGUIManager : public engine::Cloneable<MainMenuGUIManager> {
 public:
  // The screen, made on a new object "MainMenuGUIManager" and built on first use.
  static MainMenuGUIManager& The();
  static MainMenuGUIManager* Existing();
  void Init();
  void HideAll();
  void HideMissionsButton();
  // Hides the back button.
  void HideMainMenuMissions();
  void DisableAllButtons(bool disable);
  void DisableMissionButton(bool disable);
  void ShowMainMenuCharSelectMode();
  void ShowmainMenuMissionsMode();
  void onTouchUpInsideMissionButton(UIButton* sender);
  void onTouchUpInsideBackButton(UIButton* sender);
  void ReloadStaticText() {}

  UIButton* m_missionButton = nullptr;
  UIButton* m_backButton = nullptr;
  int m_mainMenuDepth = 4;
  bool m_IsBuilt = false;

 protected:
  void onCreate() override;
  void onDestroy() override;
};

}  // namespace game
