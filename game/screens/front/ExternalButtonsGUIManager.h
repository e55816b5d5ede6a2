#pragma once
#include "engine/core/Component.h"

namespace game {

class UIButton;
class UIObject;
class UIVerticalLayout;

// The corner buttons: settings in the main menu, home in the end-of-run menu.
class ExternalButtonsGUIManager : public engine::Cloneable<ExternalButtonsGUIManager> {
 public:
  static ExternalButtonsGUIManager& The();
  static ExternalButtonsGUIManager* Existing();
  UIButton* HomeButtonInGame() const { return m_homeButtonInGame; }
  void Init();
  void HideAll();
  void HideMainMenuButtons();
  void HideInGameMenuButtons();
  void DisableButtons();
  void EnableButtons();
  // Shows the settings button in its right-aligned column, attached to `parent` for this
  // call when one is given.
  void ShowMainMenuButtons(UIObject* parent = nullptr);
  void ShowInGameMenuButtons();
  void onTouchUpInsideSettingsButton(UIButton* sender);
  void onTouchUpInsideHomeButton(UIButton* sender);

  UIButton* m_menuSettingsBtn = nullptr;
  UIVerticalLayout* m_externalButtonsVerticalLayout = nullptr;
  UIButton* m_homeButtonInGame = nullptr;
  int m_mainMenuButtonsDepthStart = 4;
  int m_pauseMenuButtonsDepthStart = 4;
  bool m_IsBuilt = false;

 protected:
  void onCreate() override;
  void onDestroy() override;
};

}  // namespace game
