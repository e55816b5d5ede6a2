// The front-end menu-state machine of the GUI root: screen switching, going back, the
// button lock around screen animations, when the commander may talk, and the back key.
#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "game/content/KrellanCruiser.h"
#include "game/content/Puffel.h"
#include "game/core/AudioClipFiles.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameInput.h"
#include "game/core/GameManager.h"
#include "game/core/GamePlay.h"
#include "game/progression/PlayerData.h"
#include "game/screens/front/CharSelectGUIManager.h"
#include "game/screens/front/ExternalButtonsGUIManager.h"
#include "game/screens/front/GlobalGUIManager.h"
#include "game/screens/front/MainMenuGUIManager.h"
#include "game/screens/front/SettingsGUIManager.h"
#include "game/screens/front/ShopPlayGUIManager.h"
#include "game/screens/front/StoreGUIManagerPersistentElements.h"
#include "game/ui/UISprite.h"
#include "game/screens/front/StoreGUIManagerShop.h"
#include "game/screens/run/ContinueScreenGUIManager.h"
#include "game/screens/run/HUDGUIManager.h"
#include "game/screens/run/MissionsGUIManager.h"
#include "game/screens/run/PauseGUIManager.h"
#include "game/screens/run/PopUpGUIManager.h"
#include "game/screens/run/TolliverGUIManager.h"
#include "game/ui/UIButton.h"

namespace game {

namespace {
using MenuState = MainMenuEventManager::MenuState;
using TS = TolliverTalkingHandler::TolliverTalkingState;
using GS = GameManager::GameplayState;

// Gives the state's number for the range and list checks below. Those checks depend on the enum's
// order, so inserting or moving a state means revisiting each of them.
int V(MenuState s) { return static_cast<int>(s); }
}  // namespace

bool GlobalGUIManager::IsInMainMenu() const {
  return m_currentMenuState == MenuState::Main_Menu_Character_Select || m_currentMenuState == MenuState::Main_Menu_Missions;
}
bool GlobalGUIManager::IsInInGameMenu() const {
  return m_currentMenuState == MenuState::InGame_Score_Menu || m_currentMenuState == MenuState::InGame_Missions_Menu;
}
// Wider than its name: both end-of-run pages count, since they show a character row as well. The
// main menu's missions page does not.
bool GlobalGUIManager::IsInCharSelectScreen() const {
  return m_currentMenuState == MenuState::Main_Menu_Character_Select || IsInInGameMenu();
}
bool GlobalGUIManager::IsInPauseMenu() const { return m_currentMenuState == MenuState::Pause_Menu; }
bool GlobalGUIManager::IsInStoreMenu() const {
  const int v = V(m_currentMenuState);
  // Both ends are included: 10 and 12 count, 9 and 13 do not.
  return v >= 10 && v <= 12;
}
bool GlobalGUIManager::IsInHUD() const { return m_currentMenuState == MenuState::Game_HUD; }

// Central switch of the menu machine. It first remembers where the player came from, if the target
// is a side menu, and then hands over to the method that draws the target and sets
// m_currentMenuState.
void GlobalGUIManager::HandleGoToNextMenu(MenuState menuState) {
  const int r = V(menuState);
  if (r == 6 || (r >= 10 && r <= 13)) {
    const int c = V(m_currentMenuState);
    // Only states 0, 1, 3, 4 and 5 are stored as a place to return to. Going from 5 to 6 stores 5;
    // going on from 6 to 10 leaves 5 in place, so going back from the store still leads to 5 and
    // not to the settings.
    if (c <= 5 && c != 2) m_lastMajorMenuState = m_currentMenuState;
  }
  switch (menuState) {
    case MenuState::Main_Menu_Character_Select:
      // Fired only on this route. Code that merely redraws character select calls ShowMainMenu and
      // so does not restart the game.
      GameEventManager::TriggerGameRestartMenu();
      ShowMainMenu();
      break;
    case MenuState::Main_Menu_Missions: ShowMainMenuMissions(); break;
    case MenuState::InGame_IntroAnim: StartInGameMenuAnim(); break;
    case MenuState::InGame_Score_Menu: AnimateMoveToInGameHighscore(); break;
    case MenuState::InGame_Missions_Menu: AnimateMoveToInGameMissions(); break;
    case MenuState::Pause_Menu: ShowPauseMenu(); break;
    case MenuState::Settings_Menu: ShowSettingsMenu(); break;
    case MenuState::Settings_Info_Menu: ShowSettingsInfoMenu(); break;
    case MenuState::Settings_Storage_Menu: ShowSettingsStorageMenu(); break;
    // Three store targets share one page. ShowGadgetStoreMenu sets the state to
    // Store_Menu_Gadgets, so the tokens and free-tokens values do not remain as the current state.
    case MenuState::Store_Menu_Tokens:
    case MenuState::Store_Menu_Gadgets:
    case MenuState::Store_Menu_FreeTokens: ShowGadgetStoreMenu(); break;
    case MenuState::Store_Menu_Upgrades: ShowUpgradeStoreMenu(); break;
    case MenuState::Game_HUD: ShowHUD(); break;
    case MenuState::Game_ContinueScreen: ShowContinueScreen(); break;
    case MenuState::Game_ContinueGame:
      // The run is told to continue before the HUD is shown. Drawing goes through ShowHUD, so the
      // state does not stay at Game_ContinueGame.
      GameEventManager::TriggerGameContinue();
      ShowHUD();
      break;
    // These are accepted but draw nothing and leave the current state as it was.
    case MenuState::Pop_Up_Buy_Mission:
    case MenuState::Story:
    case MenuState::Zare: break;
  }
}

// The two settings sub-pages go up one level to the settings menu. Everything else returns to the
// remembered major menu, however many side menus were opened in between.
void GlobalGUIManager::HandleGoToPreviousMenu() {
  if (m_currentMenuState == MenuState::Settings_Info_Menu || m_currentMenuState == MenuState::Settings_Storage_Menu) {
    ShowSettingsMenu();
    return;
  }
  switch (m_lastMajorMenuState) {
    // The end-of-run pages are shown directly, because HandleGoToNextMenu would take the animated
    // entries meant for moving between them.
    case MenuState::InGame_Score_Menu: ShowInGameMenuScoresAgain(); break;
    case MenuState::InGame_Missions_Menu: ShowInGameMenuMissions(); break;
    // Returning to character select this way passes through HandleGoToNextMenu and so fires the
    // restart event too.
    default: HandleGoToNextMenu(m_lastMajorMenuState); break;
  }
}

// Pattern of the screen methods here: hide everything, set the state, then show the parts. Hiding
// must come first, or it would take down what was just shown. Managers that do not exist yet are
// skipped.
void GlobalGUIManager::ShowMainMenu() {
  HideAll();
  m_currentMenuState = MenuState::Main_Menu_Character_Select;
  ShowMainMenuCameras(true);
  ShowMainMenuCharacters(true);
  if (auto* m = ExternalButtonsGUIManager::Existing()) m->ShowMainMenuButtons();
  if (auto* m = CharSelectGUIManager::Existing()) m->ShowMainMenuCharSelect(m_mainMenuCharacterSelectData);
  if (auto* m = StoreGUIManagerPersistentElements::The()) m->ShowMainMenu();
  if (auto* m = ShopPlayGUIManager::Existing()) m->ShowMainMenu();
  if (auto* m = MainMenuGUIManager::Existing()) m->ShowMainMenuCharSelectMode();
  if (GameManager* gm = GameManager::The()) gm->PlayMusic(AudioClipFiles::MENUTHEME);
}

void GlobalGUIManager::ShowMainMenuMissions() {
  // Saved before the state is overwritten, because the intro talk below depends on the screen the
  // player came from.
  const MenuState before = m_currentMenuState;
  HideAll();
  m_currentMenuState = MenuState::Main_Menu_Missions;
  // The commander's intro is started only on arrival from character select. Redrawing the missions
  // page, or coming back to it from a store, does not start it again.
  if (before == MenuState::Main_Menu_Character_Select)
    MainMenuEventManager::TriggerStartTolliverTalking(TS::MainMenuMissionsIntro);
  ShowMainMenuCameras(true);
  if (auto* m = StoreGUIManagerPersistentElements::The()) m->ShowMissionsMainMenu();
  if (auto* m = ShopPlayGUIManager::Existing()) m->ShowMissionsMainMenu();
  MissionsGUIManager::The().ShowMainMenuMissions();
  if (auto* m = MainMenuGUIManager::Existing()) m->ShowmainMenuMissionsMode();
  TolliverGUIManager::The().ShowMainMenu();
  // A short screen (2:3) has no room for the panels at full size under the commander.
  if (const UISprite* tv = TolliverGUIManager::The().m_tvMonitor) {
    // UI positions are negated to get a distance down from the top. With y at -20 and a height of
    // 100, a centred sprite ends at 20 + 50 = 70 and a top-anchored one at 120; a gap of 16 puts
    // the panels at 86 or 136. The absolute value covers a sprite flipped by a negative height.
    const float y = -tv->position().y, h = std::fabs(tv->height());
    MissionsGUIManager::The().FitBelow((tv->objectOriginInCenter ? y + h / 2.0f : y + h) + 16.0f);
  }
  if (auto* m = ExternalButtonsGUIManager::Existing()) m->HideMainMenuButtons();
}

void GlobalGUIManager::ShowSettingsMenu() {
  HideAll();
  m_currentMenuState = MenuState::Settings_Menu;
  ShowMainMenuCameras(true);
  if (auto* m = SettingsGUIManager::Existing()) m->ShowSettingsMenu();
  if (auto* m = ShopPlayGUIManager::Existing()) m->HideButtons();
}

void GlobalGUIManager::ShowSettingsInfoMenu() {
  HideAll();
  m_currentMenuState = MenuState::Settings_Info_Menu;
  ShowMainMenuCameras(true);
  if (auto* m = SettingsGUIManager::Existing()) m->ShowInfoMenu();
}

void GlobalGUIManager::ShowSettingsStorageMenu() {
  HideAll();
  m_currentMenuState = MenuState::Settings_Storage_Menu;
  ShowMainMenuCameras(true);
  if (auto* m = SettingsGUIManager::Existing()) m->ShowStorageMenu();
}

// Sets the state before the shop page is opened. That state is also what the buy handlers look at
// when they decide whether to redraw the page after a purchase.
void GlobalGUIManager::ShowGadgetStoreMenu() {
  HideAll();
  m_currentMenuState = MenuState::Store_Menu_Gadgets;
  ShowMainMenuCameras(true);
  if (auto* m = StoreGUIManagerPersistentElements::The()) m->ShowStoreMenu();
  if (auto* m = StoreGUIManagerShop::Existing()) m->GoToGadgetShop();
  if (auto* m = ShopPlayGUIManager::Existing()) m->HideButtons();
}

void GlobalGUIManager::ShowUpgradeStoreMenu() {
  HideAll();
  m_currentMenuState = MenuState::Store_Menu_Upgrades;
  ShowMainMenuCameras(true);
  if (auto* m = StoreGUIManagerPersistentElements::The()) m->ShowStoreMenu();
  if (auto* m = StoreGUIManagerShop::Existing()) m->GoToUpgradeShop();
  if (auto* m = ShopPlayGUIManager::Existing()) m->HideButtons();
}

// Shows the front-end parts common to both end-of-run pages. The store frame is added on the
// scores page only; on the missions page it stays hidden.
void GlobalGUIManager::ShowFrontEndOfInGameMenu(bool scoresPage) {
  ShowInGameMenuCameras(true);
  ShowInGameMenuCharacters(true);
  if (scoresPage)
    if (auto* m = StoreGUIManagerPersistentElements::The()) m->ShowInGameMenu();
  if (auto* m = ShopPlayGUIManager::Existing()) m->ShowInGameMenu();
  if (auto* m = ExternalButtonsGUIManager::Existing()) m->ShowInGameMenuButtons();
  if (auto* m = CharSelectGUIManager::Existing()) m->ShowInGameMenuCharSelect(m_inGameMenuCharacterSelectData);
}

void GlobalGUIManager::ShowFrontEndOfPauseMenu() {
  ShowMainMenuCameras(true);
  if (auto* m = StoreGUIManagerPersistentElements::The()) m->ShowMoney();
  if (auto* m = ShopPlayGUIManager::Existing()) m->ShowPauseMenu();
}

// Takes down the external buttons, the character overlay and the store frame. The cameras and
// capsule rows are left to the caller, as HideInGameMenu does.
void GlobalGUIManager::HideFrontEndOfInGameMenu() {
  if (auto* m = ExternalButtonsGUIManager::Existing()) m->HideAll();
  if (auto* m = CharSelectGUIManager::Existing()) m->HideAll();
  if (auto* m = StoreGUIManagerPersistentElements::The()) m->HideAll();
}

void GlobalGUIManager::HideFrontEndOfPauseMenu() {
  if (auto* m = ExternalButtonsGUIManager::Existing()) m->HideAll();
  if (auto* m = StoreGUIManagerPersistentElements::The()) m->HideAll();
}

// Locks the menus while a screen moves: the side buttons are hidden and the bottom ones disabled.
// States other than 0, 1, 3 and 4 are left alone. HandleEndAnimation must follow, or the bottom
// buttons stay disabled.
void GlobalGUIManager::HandleStartAnimation() {
  const int s = V(m_currentMenuState);
  auto* frame = StoreGUIManagerPersistentElements::The();
  if (s == 0 || s == 1) {
    if (auto* m = MainMenuGUIManager::Existing()) m->HideMainMenuMissions();
    if (frame) frame->DisableBottomButtons(true);
    if (auto* m = ExternalButtonsGUIManager::Existing()) m->HideMainMenuButtons();
  } else if (s == 3 || s == 4) {
    if (auto* m = ExternalButtonsGUIManager::Existing()) m->HideInGameMenuButtons();
    if (frame) frame->DisableBottomButtons(true);
  }
}

// Undoes the lock according to the state at the end of the animation, which can differ from the
// one at its start. State 1 gets its missions mode back but not the external buttons, which
// ShowMainMenuMissions hides as well.
void GlobalGUIManager::HandleEndAnimation() {
  const int s = V(m_currentMenuState);
  auto* frame = StoreGUIManagerPersistentElements::The();
  if (s == 0 || s == 1) {
    if (s == 0) {
      if (auto* m = MainMenuGUIManager::Existing()) m->ShowMainMenuCharSelectMode();
      if (auto* m = ExternalButtonsGUIManager::Existing()) m->ShowMainMenuButtons();
    } else if (auto* m = MainMenuGUIManager::Existing()) {
      m->ShowmainMenuMissionsMode();
    }
    if (frame) frame->DisableBottomButtons(false);
  } else if (s == 3 || s == 4) {
    if (auto* m = ExternalButtonsGUIManager::Existing()) m->ShowInGameMenuButtons();
    if (frame) frame->DisableBottomButtons(false);
    // The character overlay is shown again with the end-of-run anchor data, since its controls are
    // placed from that row.
    if (auto* m = CharSelectGUIManager::Existing()) m->ShowInGameMenuCharSelect(m_inGameMenuCharacterSelectData);
  } else if (s == 5) {
    // The pause menu has no partial lock to undo, so it is redrawn as a whole.
    ShowPauseMenu();
  }
}

// Handles at most one action per key press. The order of the checks is the priority: an open
// window comes first, then the end-of-run pages, the running game, the continue screen, and last
// the plain menus.
void GlobalGUIManager::CheckBackKey() {
  if (!engine::Input::getKeyDown(engine::KeyCode::Escape)) return;
  // During the intro the key is ignored altogether, even with a window open.
  if (GameManager::m_currentGameplayState == GS::GamePlay_Intro) return;
  const int s = V(m_currentMenuState);
  PopUpGUIManager& popUp = PopUpGUIManager::The();
  if (popUp.isAPopupActive()) {
    // Only the exit prompt is confirmed by the back key; any other window (a mission skip
    // that costs tokens) is cancelled.
    if ((s == 0 || s == 5) && popUp.m_PopupType == PopUpGUIManager::PopUpType::ShowGameExitConfirmation)
      popUp.FakeTouchUpOkButton();
    else
      popUp.FakeTouchUpCancelButton();
    return;
  }
  if (s == 3 || s == 4) {
    ExternalButtonsGUIManager* eb = ExternalButtonsGUIManager::Existing();
    UIButton* home = eb ? eb->HomeButtonInGame() : nullptr;
    // The key acts as the home button and works only while that button is visible.
    // HandleStartAnimation hides the in-game buttons, so the key does not break into a screen
    // move.
    if (home && !home->hidden()) MainMenuEventManager::TriggerGoToNextMenu(MenuState::Main_Menu_Character_Select);
    // Returns even when the home button is hidden; otherwise the key would fall through and open
    // the pause menu or go back a screen.
    return;
  }
  if (GameManager::IsInGamePlay()) {
    // In a run the first press opens the pause menu. A second press, now in state 5, presses that
    // menu's home button instead of resuming.
    if (s == 5) {
      PauseGUIManager::The().FakePressHomeButton();
    } else {
      MainMenuEventManager::TriggerGoToNextMenu(MenuState::Pause_Menu);
      GameEventManager::TriggerGamePause();
    }
    return;
  }
  if (s == 15) {
    // On the continue screen the key shortens the wait instead of leaving the screen.
    ContinueScreenGUIManager::The().FakeTouchUpSpeedupWindow();
    return;
  }
  // Any remaining menu goes back one step. Only state 0, which has nothing behind it, reaches the
  // exit prompt.
  if (s != 0) {
    MainMenuEventManager::TriggerGoToPreviousMenu();
    return;
  }
  popUp.ShowGameExitConfirmationPrompt([](const std::any&) {}, [this](const std::any&) { OnExitPromptConfirmed(); });
}

void GlobalGUIManager::OnExitPromptConfirmed() {
  // The flag is set at once, while the quit itself follows half a second later, so code that reads
  // the flag can already tell that the game is closing.
  m_ExitRequested = true;
  invoke("ExitGame", 0.5f, [this] { ExitGame(); });
}

void GlobalGUIManager::ExitGame() {
  engine::Log::info("quit requested");
  engine::Application::quit();
}

}  // namespace game
