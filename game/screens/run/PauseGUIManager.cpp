/*
 * Builds the pause screen's title and home button once and then shows or hides them on request.
 * Callers reach the object through The(), which runs Init on each call, so the elements exist
 * before other methods use them. A tap on the home button locks it and the mission rows, then
 * opens the exit prompt. The prompt's answer comes back through one of two callbacks, which either
 * unlock the rows or move on to the character-select menu.
 */
#include "game/screens/run/PauseGUIManager.h"

#include <any>

#include "engine/core/Singleton.h"
#include "game/core/AudioClipFiles.h"
#include "game/core/MainMenuEventManager.h"
#include "game/core/PersistentObject.h"
#include "game/progression/LocalTextManager.h"
#include "game/screens/run/HUDGUIManager.h"
#include "game/screens/run/MissionsGUIManager.h"
#include "game/screens/run/PopUpGUIManager.h"
#include "game/screens/run/ScreenKit.h"
#include "game/ui/UIButton.h"
#include "game/ui/UITextInstance.h"

namespace game {

namespace {
engine::Singleton<PauseGUIManager> s_the{"PauseGUIManager"};
using K = ScreenKit;
}  // namespace

PauseGUIManager& PauseGUIManager::The() {
  PauseGUIManager* p = s_the.findOrCreate();
  p->Init();
  return *p;
}

void PauseGUIManager::onDestroy() { s_the.release(this); }

void PauseGUIManager::Init() {
  if (m_IsInited) return;
  // A second instance stops here with m_IsInited still false and its element pointers null; the
  // instance already registered keeps the screen.
  if (s_the.get() && s_the.get() != this) return;
  s_the.set(this);
  m_IsInited = true;
  PersistentObject::Keep(&sceneObject());
  m_pauseTitle = K::Text(K::FontAlt(), LocalTextManager::GetUIText("_PAUSE_TITLE_"), m_pauseScreenDepthIndex, 1.3f,
                         {255.0f / 255.0f, 137.0f / 255.0f, 0.0f, 1.0f}, UITextAlignMode::Center);
  if (m_pauseTitle) m_pauseTitle->positionFromTop(0.1f);
  m_homeButton = K::Button(K::Hud(), "HomeButton.png", "HomeButtonOver.png", m_pauseScreenDepthIndex);
  if (m_homeButton) {
    K::SetScale(m_homeButton, HUDGUIManager::ScaleToMatchPauseButton("HomeButton.png"));
    m_homeButton->positionFromTopLeft(0.01f, 0.017f);
    m_homeButton->onTouchUpInside.subscribe(this, &PauseGUIManager::onTouchUpInsideHomeButton);
  }
  K::Name("PauseGUIManager", {{m_pauseTitle, "m_pauseTitle"},
          {m_homeButton, "m_homeButton"}});
  HideAll();
}

void PauseGUIManager::HideAll() {
  HideTitle();
  K::Hide(m_homeButton);
}

void PauseGUIManager::HideTitle() {
  K::Hide(m_pauseTitle);
  m_isOn = false;
}

// Hides the home button and leaves m_isOn as it is, unlike HideTitle, which also marks the pause
// screen as off.
void PauseGUIManager::HideUnPauseButton() { K::Hide(m_homeButton); }

void PauseGUIManager::ShowPauseMenu() {
  K::Show(m_pauseTitle);
  K::Show(m_homeButton);
  m_isOn = true;
}

void PauseGUIManager::FakePressHomeButton() { onTouchUpInsideHomeButton(m_homeButton); }

void PauseGUIManager::onTouchUpInsideHomeButton(UIButton* sender) {
  MissionsGUIManager::The().DisableMissionButtons();
  K::PlayClip(AudioClipFiles::UICLICK);
  // The button stays disabled while the prompt is open, so a second tap can't open it again. Both
  // answers must enable it, because the same button serves the next pause.
  K::SetDisabled(sender, true);
  PopUpGUIManager::The().ShowGameExitConfirmationPrompt([this](const std::any&) { OnExitPromptCancelled(); },
                                                        [this](const std::any&) { OnExitPromptConfirmed(); });
}

void PauseGUIManager::OnExitPromptCancelled() {
  MissionsGUIManager::The().EnableMissionButtons();
  K::SetDisabled(m_homeButton, false);
}

void PauseGUIManager::OnExitPromptConfirmed() {
  MainMenuEventManager::TriggerGoToNextMenu(MainMenuEventManager::MenuState::Main_Menu_Character_Select);
  K::SetDisabled(m_homeButton, false);
}

void PauseGUIManager::ReloadStaticText() { K::SetText(m_pauseTitle, LocalTextManager::GetUIText("_PAUSE_TITLE_")); }

}  // namespace game
