#include "game/screens/run/ContinueScreenGUIManager.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "game/core/GameEventManager.h"
#include "game/core/MainMenuEventManager.h"
#include "game/screens/front/GlobalGUIManager.h"

namespace game {

namespace {
engine::Singleton<ContinueScreenGUIManager> s_the{"ContinueScreenGUIManager"};
constexpr const char* kCountdown = "UpdateCountdown";
}  // namespace

ContinueScreenGUIManager& ContinueScreenGUIManager::The() { return *s_the.findOrCreate(); }

void ContinueScreenGUIManager::onCreate() {
  s_the.claim(this);
  GameEventManager::GameStart.subscribe(this, &ContinueScreenGUIManager::GameStart);
}

void ContinueScreenGUIManager::onDestroy() {
  GameEventManager::GameStart.unsubscribe(this, &ContinueScreenGUIManager::GameStart);
  s_the.release(this);
}

void ContinueScreenGUIManager::GameStart() { m_ContinuePriceFactor = 1; }

void ContinueScreenGUIManager::ShowContinueScreen() {
  if (GlobalGUIManager* gui = GlobalGUIManager::The())
    gui->m_currentMenuState = MainMenuEventManager::MenuState::Game_ContinueScreen;
  m_IsShown = true;
  m_CountdownCur = m_CountdownStart;
  cancelInvoke(kCountdown);
  invokeRepeating(kCountdown, 1.0f, 1.0f, [this] { UpdateCountdown(); });
}

void ContinueScreenGUIManager::HideAll() {
  m_IsShown = false;
  cancelInvoke(kCountdown);
}

void ContinueScreenGUIManager::UpdateCountdown() {
  if (!m_IsShown) return;
  if (--m_CountdownCur > 0) return;
  HideAll();
  engine::Log::info("TriggerGameRestartMenu");
  MainMenuEventManager::TriggerGoToNextMenu(MainMenuEventManager::MenuState::InGame_IntroAnim);
  GameEventManager::TriggerGameRestartMenu();
}

}  // namespace game
