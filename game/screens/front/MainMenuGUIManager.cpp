/*
 * Builds two front-end buttons, one leading to the missions menu and one leading back to the
 * character select, and turns a tap on either into a menu change through MainMenuEventManager.
 * The() finds or creates the single instance and tries to build it on each call, while Existing()
 * only looks it up. The two Show methods swap the buttons, hiding one and revealing the other. The
 * methods that hide, show or disable test the pointers first, because both stay null until Init
 * has built the buttons.
 */
#include "game/screens/front/MainMenuGUIManager.h"

#include "engine/core/Singleton.h"
#include "game/core/AudioClipFiles.h"
#include "game/core/MainMenuEventManager.h"
#include "game/core/PersistentObject.h"
#include "game/screens/front/FrontEndUI.h"
#include "game/screens/front/GlobalGUIManager.h"
#include "game/ui/UIButton.h"

namespace game {

namespace {
engine::Singleton<MainMenuGUIManager> s_the{"MainMenuGUIManager"};
using MenuState = MainMenuEventManager::MenuState;
}  // namespace

MainMenuGUIManager& MainMenuGUIManager::The() {
  MainMenuGUIManager& m = *s_the.findOrCreate();
  m.Init();
  return m;
}

MainMenuGUIManager* MainMenuGUIManager::Existing() { return s_the.get(); }

void MainMenuGUIManager::onCreate() { s_the.claim(this); }
void MainMenuGUIManager::onDestroy() { s_the.release(this); }

void MainMenuGUIManager::Init() {
  // The build is skipped when it is already done, when another instance holds s_the, or when
  // screens cannot be built yet. In the last case m_IsBuilt stays false, so a later call of The()
  // tries again.
  if (m_IsBuilt || s_the.get() != this || !GlobalGUIManager::ScreensCanBeBuilt()) return;
  m_IsBuilt = true;
  PersistentObject::Keep(this);
  m_missionButton = UIButton::create(FrontEndUI::Menu(), "MissionsButton.png", "MissionsButtonOver.png", 0, 0,
                                     m_mainMenuDepth + 3);
  m_missionButton->setHighlightedTouchOffsets(UIEdgeOffsets(30));
  GlobalGUIManager::ResizeUIElementToProperAspectRatio(m_missionButton);
  m_missionButton->positionFromTopLeft(0.02f, 0.01f);
  m_missionButton->onTouchUpInside.subscribe(this, &MainMenuGUIManager::onTouchUpInsideMissionButton);
  FrontEndUI::Name(m_missionButton, "MainMenuGUIManager.m_missionButton");

  // Unlike the missions button, this one belongs to the Hud toolkit and has a fixed depth, so
  // changing m_mainMenuDepth does not affect it.
  m_backButton = UIButton::create(FrontEndUI::Hud(), "BackButton.png", "BackButtonOver.png", 0, 0, 4);
  m_backButton->setHighlightedTouchOffsets(UIEdgeOffsets(30));
  const float s = FrontEndUI::ScaleToMatchPauseButton("BackButton.png");
  m_backButton->setScale({s, s, s});
  m_backButton->positionFromTopLeft(0.01f, 0.017f);
  m_backButton->onTouchUpInside.subscribe(this, &MainMenuGUIManager::onTouchUpInsideBackButton);
  FrontEndUI::Name(m_backButton, "MainMenuGUIManager.m_backButton");
}

void MainMenuGUIManager::HideAll() {
  HideMissionsButton();
  HideMainMenuMissions();
}

void MainMenuGUIManager::HideMissionsButton() {
  if (m_missionButton) m_missionButton->setHidden(true);
}

void MainMenuGUIManager::HideMainMenuMissions() {
  if (m_backButton) m_backButton->setHidden(true);
}

void MainMenuGUIManager::DisableAllButtons(bool disable) {
  DisableMissionButton(disable);
  if (m_backButton) m_backButton->setDisabled(disable);
}

void MainMenuGUIManager::DisableMissionButton(bool disable) {
  if (m_missionButton) m_missionButton->setDisabled(disable);
}

void MainMenuGUIManager::ShowMainMenuCharSelectMode() {
  HideMainMenuMissions();
  if (m_missionButton) m_missionButton->setHidden(false);
}

void MainMenuGUIManager::ShowmainMenuMissionsMode() {
  HideMissionsButton();
  if (m_backButton) m_backButton->setHidden(false);
}

void MainMenuGUIManager::onTouchUpInsideMissionButton(UIButton* sender) {
  FrontEndUI::Play(AudioClipFiles::UICLICK);
  // The button is disabled just for the length of the trigger call and ends up enabled, ready for
  // the next visit to this menu.
  sender->setDisabled(true);
  MainMenuEventManager::TriggerGoToNextMenu(MenuState::Main_Menu_Missions);
  sender->setDisabled(false);
}

void MainMenuGUIManager::onTouchUpInsideBackButton(UIButton* sender) {
  FrontEndUI::Play(AudioClipFiles::UICLICK);
  sender->setDisabled(true);
  MainMenuEventManager::TriggerGoToNextMenu(MenuState::Main_Menu_Character_Select);
  sender->setDisabled(false);
}

}  // namespace game
