// The in-run screens' part of the GUI root in its first form: the relays to the heads-up
// display, the HUD, pause, continue and end-of-run entries, the mission banners and skips,
// the commander's talk and the pop-up window's part. The in-run screens replace it.
#include "engine/core/Log.h"
#include "game/core/GamePlay.h"
#include "game/core/MainMenuEventManager.h"
#include "game/progression/PlayerData.h"
#include "game/screens/front/GlobalGUIManager.h"
#include "game/screens/front/ShopPlayGUIManager.h"
#include "game/screens/front/StoreGUIManagerPersistentElements.h"
#include "game/screens/run/ContinueScreenGUIManager.h"
#include "game/screens/run/HUDGUIManager.h"
#include "game/screens/run/TolliverGUIManager.h"

namespace game {

namespace {
using MenuState = MainMenuEventManager::MenuState;
using TS = TolliverTalkingHandler::TolliverTalkingState;
}  // namespace

// This form has no windows, so HandleBuyPurchasableItem goes on to CantBuyItem after every failed
// purchase.
bool GlobalGUIManager::IsAPopupActive() { return false; }

void GlobalGUIManager::ShowNeedMorePopUp(PurchasableItem*) {
  // No pop-up window yet: the refusal is logged and the screen comes back at once.
  engine::Log::info("need more tokens or fedoras");
  // Takes the cancel path, which enables the buttons that CantBuyItem has just disabled and
  // redraws the current screen. The whole refusal is over before CantBuyItem returns.
  CantBuyItemPopUpCancel();
}

// The one relay in this group that reaches the HUD in this form. The empty ones below accept their
// events and drop them, including the request to buy a mission, so no window opens and nothing is
// spent.
void GlobalGUIManager::HandleTokenHit(int32_t val) { HUDGUIManager::The().UpdateTokens(val); }
void GlobalGUIManager::HandleScoreUpdate(int32_t) {}
void GlobalGUIManager::HandleUpdateBossHealth(MiniGameManager::BossType, float) {}
void GlobalGUIManager::HandleBossAttackStart() {}
void GlobalGUIManager::HandleGoBackToLevel(MiniGameManager::BossType) {}
void GlobalGUIManager::HandleCollectScoreMultiplier() {}
void GlobalGUIManager::HandleScoreMultiplierOff() {}
void GlobalGUIManager::HandleShowMeterNotification(int32_t) {}
void GlobalGUIManager::HandleShowMissionNotification(Mission*) {}
void GlobalGUIManager::HandleBuyMissionPopUp(Mission*) {}
void GlobalGUIManager::MissionBuyPopUpDoneOK(Mission*) {}
void GlobalGUIManager::MissionBuyPopUpDoneCancel(Mission*) {}

void GlobalGUIManager::MissionCompletePopUpDone(Mission* /*missionObj*/) {
  engine::Log::info("mission complete popup done");
}

void GlobalGUIManager::HandleStartTolliverTalking(TS) {
  const int s = static_cast<int>(m_currentMenuState);
  // Marks the monitor as shown only on the screens with these state numbers; a talk started
  // elsewhere leaves the flag unchanged. Which talk it is makes no difference here.
  if (s == 1 || s == 4 || s == 14 || s == 17) TolliverGUIManager::The().m_IsMonitorShown = true;
}

void GlobalGUIManager::HandleStopTolliverTalking(TS) {}

// Counterpart of the two end-of-run page methods: cameras, capsules and front-end parts go, and
// the commander's monitor with them. The menu state is not changed, so whoever shows the next
// screen must set it.
void GlobalGUIManager::HideInGameMenu() {
  ShowInGameMenuCameras(false);
  ShowInGameMenuCharacters(false);
  HideFrontEndOfInGameMenu();
  TolliverGUIManager::The().HideTolliverMonitor();
}

void GlobalGUIManager::HidePauseMenu() {
  ShowMainMenuCameras(false);
  HideFrontEndOfPauseMenu();
}

// Only clears the shown flag and hides the monitor; the state remains Game_HUD until another
// screen sets its own.
void GlobalGUIManager::HideHUD() {
  HUDGUIManager::The().m_IsShown = false;
  TolliverGUIManager::The().HideTolliverMonitor();
}

void GlobalGUIManager::HideContinueScreen() { ContinueScreenGUIManager::The().HideAll(); }

// Does not call HideAll, unlike the menu screens, so a menu still on display must be taken down by
// the caller.
void GlobalGUIManager::ShowHUD() {
  m_currentMenuState = MenuState::Game_HUD;
  HUDGUIManager& hud = HUDGUIManager::The();
  hud.m_IsShown = true;
  hud.ShowPauseButton();
}

void GlobalGUIManager::ShowHUDonGameStart() {
  ShowHUD();
  HUDGUIManager& hud = HUDGUIManager::The();
  // The offer needs at least one jump start in stock and a player who no longer gets the tutorial.
  // With none left nothing is scheduled, and the HUD appears on its own.
  if (PlayerData::m_jumpStarts > 0 && PlayerData::ShouldNotShowTutorial())
    hud.invoke("StartShowJumpStart", m_JumpStartOfferDelay, [&hud] { hud.StartShowJumpStart(); });
}

void GlobalGUIManager::ShowHUDOnGameIntro() {
  HideAll();
  // The menus are already hidden at this point, but with the intro skipped the state keeps its old
  // value and the monitor is not marked as shown.
  if (GamePlay::ms_ShouldSkipTubeIntro) return;
  TolliverGUIManager::The().m_IsMonitorShown = true;
  // Reads the state of the screen just left, so it has to stay above the assignment below. A run
  // started from an end-of-run page goes without the intro talk; with the order reversed the test
  // would always pass.
  if (!IsInInGameMenu()) MainMenuEventManager::TriggerStartTolliverTalking(TS::GamePlay_TubeIntro);
  m_currentMenuState = MenuState::Game_HUD;
}

void GlobalGUIManager::ShowContinueScreen() {
  HideAll();
  m_currentMenuState = MenuState::Game_ContinueScreen;
  ContinueScreenGUIManager::The().ShowContinueScreen();
}

// Builds the screen afresh each time, so it also serves as the redraw after a mission window or at
// the end of an animation.
void GlobalGUIManager::ShowPauseMenu() {
  HideAll();
  m_currentMenuState = MenuState::Pause_Menu;
  ShowMainMenuCameras(true);
  if (auto* m = StoreGUIManagerPersistentElements::The()) m->ShowMoney();
  if (auto* m = ShopPlayGUIManager::Existing()) m->ShowPauseMenu();
}

// Only the state changes here: no animation is played and nothing is drawn. The two animated moves
// below likewise go straight to their finished page.
void GlobalGUIManager::StartInGameMenuAnim() { m_currentMenuState = MenuState::InGame_Missions_Menu; }
void GlobalGUIManager::AnimateMoveToInGameHighscore() { ShowInGameMenuScores(); }
void GlobalGUIManager::AnimateMoveToInGameMissions() { ShowInGameMenuMissions(); }

void GlobalGUIManager::ShowInGameMenuScores() {
  HideAll();
  m_currentMenuState = MenuState::InGame_Score_Menu;
  ShowInGameMenuCameras(true);
  ShowInGameMenuCharacters(true);
  // True brings in the store frame, which the missions page goes without; apart from the state,
  // that is the difference between the two pages.
  ShowFrontEndOfInGameMenu(true);
}

void GlobalGUIManager::ShowInGameMenuMissions() {
  HideAll();
  m_currentMenuState = MenuState::InGame_Missions_Menu;
  ShowInGameMenuCameras(true);
  ShowInGameMenuCharacters(true);
  ShowFrontEndOfInGameMenu(false);
}

// The way back from a side menu to the scores. In this form it is the same as the first showing.
void GlobalGUIManager::ShowInGameMenuScoresAgain() { ShowInGameMenuScores(); }

}  // namespace game
