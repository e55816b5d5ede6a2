#include "game/screens/front/GlobalGUIManager.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameManager.h"
#include "game/progression/LocalTextManager.h"
#include "game/progression/PlayerData.h"
#include "game/progression/ProgressionHooks.h"
#include "game/screens/run/HUDGUIManager.h"

namespace game {

namespace {
engine::Singleton<GlobalGUIManager> s_the{"GlobalGUIManager"};
using MenuState = MainMenuEventManager::MenuState;
}  // namespace

GlobalGUIManager* GlobalGUIManager::The() {
  if (GlobalGUIManager* g = s_the.get()) return g;
  engine::SceneObject* o = engine::SceneObject::find("GlobalGUIManager");
  GlobalGUIManager* g = o ? o->getComponent<GlobalGUIManager>() : nullptr;
  if (g) {
    engine::Log::warning("Trying to access GlobalGUIManager.The before it was set");
    s_the.set(g);
  }
  return g;
}

void GlobalGUIManager::onCreate() {
  s_the.claim(this);
  // What the profile asks of the GUI root; each hook looks the root up at call time.
  ProgressionHooks& hooks = ProgressionHooks::get();
  hooks.currentMenuState = [] {
    const GlobalGUIManager* g = s_the.get();
    return g ? static_cast<int>(g->m_currentMenuState) : -1;
  };
  hooks.initAllUINow = [] {
    if (GlobalGUIManager* g = s_the.get()) g->InitAllUINow();
  };
  // The texts of the chosen language arrive before the root's creation ends.
  LocalTextManager::Init();
}

void GlobalGUIManager::onDestroy() { s_the.release(this); }

void GlobalGUIManager::onEnable() {
  GameEventManager::TokenHit.subscribe(this, &GlobalGUIManager::TokenHit);
  MainMenuEventManager::GoToNextMenu.subscribe(this, &GlobalGUIManager::HandleGoToNextMenu);
  MainMenuEventManager::UseJumpStart.subscribe(this, &GlobalGUIManager::HandleUseJumpStart);
}

void GlobalGUIManager::onDisable() {
  GameEventManager::TokenHit.unsubscribe(this, &GlobalGUIManager::TokenHit);
  MainMenuEventManager::GoToNextMenu.unsubscribe(this, &GlobalGUIManager::HandleGoToNextMenu);
  MainMenuEventManager::UseJumpStart.unsubscribe(this, &GlobalGUIManager::HandleUseJumpStart);
}

bool GlobalGUIManager::IsInMainMenu() const {
  return m_currentMenuState == MenuState::Main_Menu_Character_Select || m_currentMenuState == MenuState::Main_Menu_Missions;
}

void GlobalGUIManager::TokenHit(int32_t val) { HUDGUIManager::The().UpdateTokens(val); }

void GlobalGUIManager::ShowHUDonGameStart() {
  HUDGUIManager& hud = HUDGUIManager::The();
  hud.m_IsShown = true;
  hud.ShowPauseButton();
  m_currentMenuState = MenuState::Game_HUD;
  if (PlayerData::m_jumpStarts > 0 && PlayerData::ShouldNotShowTutorial())
    hud.invoke("StartShowJumpStart", m_JumpStartOfferDelay, [&hud] { hud.StartShowJumpStart(); });
}

void GlobalGUIManager::MissionCompletePopUpDone(Mission* /*missionObj*/) {
  engine::Log::info("mission complete popup done");
}

void GlobalGUIManager::InitAllUINow() {
  if (GameManager* gm = GameManager::The()) gm->InitPersistentData();
}

void GlobalGUIManager::HandleUseJumpStart() {
  GameEventManager::TriggerCopterBoostOn();
  PlayerData::TotalUsedJumpStarts(PlayerData::TotalUsedJumpStarts() + 1);
  PlayerData::m_RoundDidUseJumpStart = true;
  PlayerData::JumpStarts(PlayerData::m_jumpStarts - 1);
}

void GlobalGUIManager::HandleGoToNextMenu(MenuState menuState) {
  switch (menuState) {
    case MenuState::Game_ContinueGame:
      GameEventManager::TriggerGameContinue();
      m_currentMenuState = MenuState::Game_HUD;
      break;
    case MenuState::Main_Menu_Character_Select:
      GameEventManager::TriggerGameRestartMenu();
      m_currentMenuState = MenuState::Main_Menu_Character_Select;
      break;
    case MenuState::InGame_IntroAnim:
      // The end-of-run menu starts and holds its missions page.
      m_currentMenuState = MenuState::InGame_Missions_Menu;
      break;
    case MenuState::Pop_Up_Buy_Mission:
    case MenuState::Story:
    case MenuState::Zare:
      break;
    default:
      m_currentMenuState = menuState;
      break;
  }
}

}  // namespace game
