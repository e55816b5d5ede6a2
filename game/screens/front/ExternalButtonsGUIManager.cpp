/*
 * Builds two corner buttons, settings on the menu toolkit and home on the HUD toolkit, and turns
 * their taps into menu-change events. The() finds or creates the registered instance and runs
 * Init, which does nothing until GlobalGUIManager reports its toolkits, font and frames ready.
 * Until then the element pointers stay null, so the show, hide and enable methods test them before
 * use. Both buttons end the build hidden and appear through the two Show methods.
 */
#include "game/screens/front/ExternalButtonsGUIManager.h"

#include "engine/core/Singleton.h"
#include "game/core/AudioClipFiles.h"
#include "game/core/MainMenuEventManager.h"
#include "game/core/PersistentObject.h"
#include "game/screens/front/FrontEndUI.h"
#include "game/screens/front/GlobalGUIManager.h"
#include "game/screens/front/MainMenuGUIManager.h"
#include "game/ui/UIAbstractContainer.h"
#include "game/ui/UIButton.h"

namespace game {

namespace {
engine::Singleton<ExternalButtonsGUIManager> s_the{"ExternalButtonsGUIManager"};
using MenuState = MainMenuEventManager::MenuState;
}  // namespace

ExternalButtonsGUIManager& ExternalButtonsGUIManager::The() {
  // Init runs on each access, so an instance made before the atlases were ready finishes its build
  // on a later call. Once m_IsBuilt is set the extra call returns at once.
  ExternalButtonsGUIManager& m = *s_the.findOrCreate();
  m.Init();
  return m;
}

// Does not create the manager, so the result can be null; GlobalGUIManager::HideMainMenu, for one,
// tests it.
ExternalButtonsGUIManager* ExternalButtonsGUIManager::Existing() { return s_the.get(); }

void ExternalButtonsGUIManager::onCreate() { s_the.claim(this); }
void ExternalButtonsGUIManager::onDestroy() { s_the.release(this); }

void ExternalButtonsGUIManager::Init() {
  // An instance that is not the registered one builds nothing, which prevents a second pair of
  // buttons. The flag is set only after all three tests pass, so an attempt that came too early
  // can be repeated.
  if (m_IsBuilt || s_the.get() != this || !GlobalGUIManager::ScreensCanBeBuilt()) return;
  m_IsBuilt = true;
  PersistentObject::Keep(this);
  m_externalButtonsVerticalLayout = UIObject::create<UIVerticalLayout>(0);
  FrontEndUI::Name(m_externalButtonsVerticalLayout, "ExternalButtonsGUIManager.m_externalButtonsVerticalLayout");
  m_menuSettingsBtn = UIButton::create(FrontEndUI::Menu(), "SettingsButton.png", "SettingsButtonOver.png", 0, 0,
                                       m_mainMenuButtonsDepthStart);
  m_menuSettingsBtn->setHighlightedTouchOffsets(UIEdgeOffsets(30));
  GlobalGUIManager::ResizeUIElementToProperAspectRatio(m_menuSettingsBtn);
  m_menuSettingsBtn->onTouchUpInside.subscribe(this, &ExternalButtonsGUIManager::onTouchUpInsideSettingsButton);
  m_externalButtonsVerticalLayout->addChild(m_menuSettingsBtn);
  FrontEndUI::Name(m_menuSettingsBtn, "ExternalButtonsGUIManager.m_menuSettingsBtn");

  m_homeButtonInGame = UIButton::create(FrontEndUI::Hud(), "HomeButton.png", "HomeButtonOver.png", 0, 0,
                                        m_pauseMenuButtonsDepthStart);
  m_homeButtonInGame->setHighlightedTouchOffsets(UIEdgeOffsets(30));
  const float s = FrontEndUI::ScaleToMatchPauseButton("HomeButton.png");
  m_homeButtonInGame->setScale({s, s, s});
  m_homeButtonInGame->positionFromTopLeft(0.01f, 0.017f);
  m_homeButtonInGame->onTouchUpInside.subscribe(this, &ExternalButtonsGUIManager::onTouchUpInsideHomeButton);
  FrontEndUI::Name(m_homeButtonInGame, "ExternalButtonsGUIManager.m_homeButtonInGame");
  // The build can be set off by any The() call, whatever menu is up, so the buttons stay hidden
  // until a Show method asks for them.
  HideAll();
}

void ExternalButtonsGUIManager::HideAll() {
  HideMainMenuButtons();
  HideInGameMenuButtons();
}

void ExternalButtonsGUIManager::HideMainMenuButtons() {
  if (m_externalButtonsVerticalLayout) m_externalButtonsVerticalLayout->setHidden(true);
  if (m_menuSettingsBtn) m_menuSettingsBtn->setHidden(true);
}

void ExternalButtonsGUIManager::HideInGameMenuButtons() {
  if (m_homeButtonInGame) m_homeButtonInGame->setHidden(true);
}

void ExternalButtonsGUIManager::DisableButtons() {
  // The main menu's own buttons are switched together with these two. EnableButtons passes false
  // to the same method, so the two calls must be paired or the main menu stays disabled.
  if (MainMenuGUIManager* m = MainMenuGUIManager::Existing()) m->DisableAllButtons(true);
  if (m_homeButtonInGame) m_homeButtonInGame->setDisabled(true);
  if (m_menuSettingsBtn) m_menuSettingsBtn->setDisabled(true);
}

void ExternalButtonsGUIManager::EnableButtons() {
  if (MainMenuGUIManager* m = MainMenuGUIManager::Existing()) m->DisableAllButtons(false);
  if (m_homeButtonInGame) m_homeButtonInGame->setDisabled(false);
  if (m_menuSettingsBtn) m_menuSettingsBtn->setDisabled(false);
}

void ExternalButtonsGUIManager::ShowMainMenuButtons(UIObject* parent) {
  if (!m_externalButtonsVerticalLayout) return;
  // Read before the swap below, because afterwards the layout would report the passed parent. The
  // last line puts this one back, so the layout does not stay attached to the caller's object.
  UIObject* previous = m_externalButtonsVerticalLayout->parentUIObject();
  if (parent) m_externalButtonsVerticalLayout->setParentUIObject(parent);
  m_externalButtonsVerticalLayout->setAlignMode(UIAbstractContainer::UIContainerAlignMode::Right);
  m_externalButtonsVerticalLayout->positionFromTopRight(0.1f, 0.01f);
  m_externalButtonsVerticalLayout->setHidden(false);
  // Needs no null test of its own: Init creates the layout and this button in the same pass, so
  // the check at the top covers both.
  m_menuSettingsBtn->setHidden(false);
  if (parent) m_externalButtonsVerticalLayout->setParentUIObject(previous);
}

void ExternalButtonsGUIManager::ShowInGameMenuButtons() {
  if (m_homeButtonInGame) m_homeButtonInGame->setHidden(false);
}

void ExternalButtonsGUIManager::onTouchUpInsideSettingsButton(UIButton* sender) {
  FrontEndUI::Play(AudioClipFiles::UICLICK);
  // A tap that reaches the button while the event is being handled finds it disabled; it is
  // enabled again as soon as the trigger returns.
  sender->setDisabled(true);
  MainMenuEventManager::TriggerGoToNextMenu(MenuState::Settings_Menu);
  sender->setDisabled(false);
}

void ExternalButtonsGUIManager::onTouchUpInsideHomeButton(UIButton* sender) {
  FrontEndUI::Play(AudioClipFiles::UICLICK);
  sender->setDisabled(true);
  // The state asked for is the one GlobalGUIManager starts in, so home leads back to character
  // select.
  MainMenuEventManager::TriggerGoToNextMenu(MenuState::Main_Menu_Character_Select);
  sender->setDisabled(false);
}

}  // namespace game
