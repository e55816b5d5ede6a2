// The GUI root's part in the screens of a run: relays of the in-run events, the HUD, pause
// and continue screens, and the sequence of the end-of-run menu.
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameManager.h"
#include "game/core/GamePlay.h"
#include "game/core/MainMenuEventManager.h"
#include "game/progression/AllMissionData.h"
#include "game/progression/LocalTextManager.h"
#include "game/progression/Mission.h"
#include "game/progression/PlayerData.h"
#include "game/screens/front/GlobalGUIManager.h"
#include "game/screens/front/StoreGUIManagerPersistentElements.h"
#include "game/screens/run/ContinueScreenGUIManager.h"
#include "game/screens/run/HUDGUIManager.h"
#include "game/screens/run/HighScoreGUIManager.h"
#include "game/screens/run/InGameMenuGUIManager.h"
#include "game/screens/run/MissionsGUIManager.h"
#include "game/screens/run/PauseGUIManager.h"
#include "game/screens/run/PopUpGUIManager.h"
#include "game/screens/run/TolliverGUIManager.h"
#include "game/screens/run/TolliverTalkingHandler.h"
#include "game/screens/run/TutorialGUIManager.h"
#include "game/ui/UIScreen.h"
#include "game/ui/UITextInstance.h"

namespace game {

namespace {
using MenuState = MainMenuEventManager::MenuState;
using TS = TolliverTalkingHandler::TolliverTalkingState;
// Screen width in UI units of movement: the page slides below shift by whole multiples of it, so a
// page moved by W() lies exactly one screen to the side.
float W() { return static_cast<float>(UIScreen::width()); }
}  // namespace

// Registers or removes the GUI root's handlers for the in-run events. The two branches mirror each
// other line by line: an event added to one needs its twin in the other, or the handler stays
// registered after the call with false.
void GlobalGUIManager::SubscribeRunScreens(bool on) {
  using GE = GameEventManager;
  using ME = MainMenuEventManager;
  if (on) {
    GE::ScoreUpdate.subscribe(this, &GlobalGUIManager::HandleScoreUpdate);
    GE::UpdateBossHealth.subscribe(this, &GlobalGUIManager::HandleUpdateBossHealth);
    // The three boss attacks share one handler, because the HUD reacts to the start of an attack
    // and not to its element.
    GE::BossFireAttackStart.subscribe(this, &GlobalGUIManager::HandleBossAttackStart);
    GE::BossWaterAttackStart.subscribe(this, &GlobalGUIManager::HandleBossAttackStart);
    GE::BossIceAttackStart.subscribe(this, &GlobalGUIManager::HandleBossAttackStart);
    GE::BossEndEvents.subscribe(this, &GlobalGUIManager::HandleGoBackToLevel);
    GE::CollectScoreMultiplier.subscribe(this, &GlobalGUIManager::HandleScoreMultiplierChanged);
    GE::ScoreMultiplierOff.subscribe(this, &GlobalGUIManager::HandleScoreMultiplierChanged);
    ME::StartTolliverTalking.subscribe(this, &GlobalGUIManager::HandleStartTolliverTalking);
    ME::StopTolliverTalking.subscribe(this, &GlobalGUIManager::HandleStopTolliverTalking);
    ME::ShowMeterNotification.subscribe(this, &GlobalGUIManager::HandleShowMeterNotification);
    ME::ShowMissionNotification.subscribe(this, &GlobalGUIManager::HandleShowMissionNotification);
  } else {
    GE::ScoreUpdate.unsubscribe(this, &GlobalGUIManager::HandleScoreUpdate);
    GE::UpdateBossHealth.unsubscribe(this, &GlobalGUIManager::HandleUpdateBossHealth);
    GE::BossFireAttackStart.unsubscribe(this, &GlobalGUIManager::HandleBossAttackStart);
    GE::BossWaterAttackStart.unsubscribe(this, &GlobalGUIManager::HandleBossAttackStart);
    GE::BossIceAttackStart.unsubscribe(this, &GlobalGUIManager::HandleBossAttackStart);
    GE::BossEndEvents.unsubscribe(this, &GlobalGUIManager::HandleGoBackToLevel);
    GE::CollectScoreMultiplier.unsubscribe(this, &GlobalGUIManager::HandleScoreMultiplierChanged);
    GE::ScoreMultiplierOff.unsubscribe(this, &GlobalGUIManager::HandleScoreMultiplierChanged);
    ME::StartTolliverTalking.unsubscribe(this, &GlobalGUIManager::HandleStartTolliverTalking);
    ME::StopTolliverTalking.unsubscribe(this, &GlobalGUIManager::HandleStopTolliverTalking);
    ME::ShowMeterNotification.unsubscribe(this, &GlobalGUIManager::HandleShowMeterNotification);
    ME::ShowMissionNotification.unsubscribe(this, &GlobalGUIManager::HandleShowMissionNotification);
  }
}

void GlobalGUIManager::HandleScoreUpdate(int32_t score) { HUDGUIManager::The().UpdateScore(score); }
// The boss type is dropped here; the HUD gets only the health value for its single meter.
void GlobalGUIManager::HandleUpdateBossHealth(MiniGameManager::BossType, float health) {
  HUDGUIManager::The().UpdateBossHealth(health);
}
void GlobalGUIManager::HandleBossAttackStart() { HUDGUIManager::The().BossAttackStart(); }
void GlobalGUIManager::HandleGoBackToLevel(MiniGameManager::BossType) { HUDGUIManager::The().EndBossFightGUI(); }
// Serves both the pick-up and the end of the multiplier. No value is passed on, since
// RefreshScoreMultiplier reads the current total itself.
void GlobalGUIManager::HandleScoreMultiplierChanged() { HUDGUIManager::The().RefreshScoreMultiplier(); }

void GlobalGUIManager::HandleShowMeterNotification(int32_t meters) {
  // Distance banners belong to a run in progress: they are dropped, not kept for later, while no
  // metres have been run or another screen is up.
  if (PlayerData::m_roundMeters <= 0 || m_currentMenuState != MenuState::Game_HUD) return;
  HUDGUIManager::The().ShowNotification(std::to_string(meters) + "m");
}

void GlobalGUIManager::HandleShowMissionNotification(Mission* mission) {
  std::string text = LocalTextManager::GetUIText("_MISSION_COMPLETE_");
  // The description is added only in English; in other languages, or with a null mission, the
  // banner is the translated headline alone. The line break matters to the HUD, which fits text
  // containing one to a different share of the plate's height.
  if (mission && LocalTextManager::CurrentLanguageType() == LocalTextManager::ZorvinLanguages::English)
    text += "\n" + mission->m_desc;
  HUDGUIManager::The().ShowNotification(text);
}

void GlobalGUIManager::HandleStartTolliverTalking(TolliverTalkingHandler::TolliverTalkingState) {
  // The event's own talking state is ignored; what counts is the menu now on screen. Callers that
  // change the menu and want him to talk there must therefore set m_currentMenuState before
  // raising the event, as StartInGameMenuAnim does.
  const MenuState s = m_currentMenuState;
  if (s == MenuState::Main_Menu_Missions || s == MenuState::InGame_Missions_Menu || s == MenuState::Game_HUD ||
      s == MenuState::Story)
    TolliverGUIManager::The().StartTalking();
}

void GlobalGUIManager::HandleStopTolliverTalking(TolliverTalkingHandler::TolliverTalkingState) {
  const TolliverTalkingHandler* h = TolliverTalkingHandler::The();
  engine::Log::info("GlobalGuiManager HandleStopTolliverTalking " + std::to_string(static_cast<int>(h->m_currentState)));
  TolliverGUIManager& t = TolliverGUIManager::The();
  t.StopTalking();
  t.StopTalkBox();
}


void GlobalGUIManager::ShowHUDOnGameIntro() {
  HideAll();
  // When the intro is skipped the method ends with the screens hidden and the menu state not set
  // to Game_HUD here.
  if (GamePlay::ms_ShouldSkipTubeIntro) return;
  TolliverGUIManager::The().ShowGameIntro();
  if (!IsInInGameMenu()) MainMenuEventManager::TriggerStartTolliverTalking(TS::GamePlay_TubeIntro);
  m_currentMenuState = MenuState::Game_HUD;
}

void GlobalGUIManager::ShowContinueScreen() {
  HideAll();
  m_currentMenuState = MenuState::Game_ContinueScreen;
  // HideAll comes first, so the score and token plates have to be shown again. ShowScoreTokens
  // leaves the pause button out, so the offer stands beside the run's totals without it.
  HUDGUIManager::The().ShowScoreTokens();
  ContinueScreenGUIManager::The().ShowContinueScreen();
}

void GlobalGUIManager::ShowPauseMenu() {
  HideAll();
  m_currentMenuState = MenuState::Pause_Menu;
  MissionsGUIManager& missions = MissionsGUIManager::The();
  missions.ShowPauseMenuMissions(W() - 10.0f);
  PauseGUIManager& pause = PauseGUIManager::The();
  pause.ShowPauseMenu();
  // On a short screen (2:3) the level plate would rise behind the title and the money bars.
  if (const UITextInstance* title = pause.PauseTitle())
    missions.FitBelow(-title->position().y + title->height() + 12.0f, MissionsGUIManager::kPauseMenuFromBottom);
  ShowFrontEndOfPauseMenu();
}

// Entry to the end-of-run menu. From here control runs through callbacks: AnimateInGameMenuStart,
// the completed missions one by one, OnInGameCompletedMissionsAnimFinished,
// MoveToMissionsAndHighScores and at last ShowInGameMenuElements. A step that drops its callback
// leaves the menu stuck with its buttons not yet handed over.
void GlobalGUIManager::StartInGameMenuAnim() {
  HideAll();
  m_currentMenuState = MenuState::InGame_Missions_Menu;
  MainMenuEventManager::TriggerStartTolliverTalking(TS::GreatJob);
  ShowInGameMenuCameras(true);
  ShowInGameMenuCharacters(true);
  MissionsGUIManager::The().ShowInGameMenu();
  TolliverGUIManager& tolliver = TolliverGUIManager::The();
  tolliver.ShowInGameMenu();
  // The button stays off for the whole entry sequence; ShowInGameMenuElements turns it on again.
  tolliver.DisableTolliverButton();
  invoke("AnimateInGameMenuStart", 1.0f, [this] { AnimateInGameMenuStart(); });
}

void GlobalGUIManager::AnimateInGameMenuStart() {
  PlayInGameCompletedMissionsAnim([this](bool done) { OnInGameCompletedMissionsAnimFinished(done); });
}

void GlobalGUIManager::PlayInGameCompletedMissionsAnim(std::function<void(bool)> done) {
  // Cleared before the walk starts, so that a value found set at its end comes from this walk and
  // not from an earlier one.
  m_IsAnimatingInGameCompletedMissionGroup = false;
  m_currentMissionIndex = 0;
  m_checkingCompleteMissions = true;
  // Kept in a member because the walk is interrupted: it returns at each completed mission and is
  // resumed from MissionCompletePopUpDone, which needs the same final callback.
  m_onAllMissionsCompleteAction = std::move(done);
  PlayCompleteMissionAnim(0, m_onAllMissionsCompleteAction);
}

// Looks for the next completed mission from the given slot on. With slot 0 unfinished and slot 1
// completed, it skips 0, starts the animation for 1 and returns with m_currentMissionIndex at 1;
// MissionCompletePopUpDone later resumes at 2. Past the last slot, or when all missions are done,
// it calls done.
void GlobalGUIManager::PlayCompleteMissionAnim(int32_t index, std::function<void(bool)> done) {
  m_currentMissionIndex = index;
  while (m_currentMissionIndex < PlayerData::GetMissionCountPerGroup() && !AllMissionData::AreAllMissionsCompleted()) {
    Mission* mission = AllMissionData::GetMissionForLevel(PlayerData::m_MaxMissionLevelSeenByUserIndex, m_currentMissionIndex);
    if (mission && mission->Completed()) {
      MissionsGUIManager::The().CompleteMissionAnim(mission);
      return;
    }
    ++m_currentMissionIndex;
  }
  // The flag drops before done runs, so late row callbacks from CompleteMission find the walk
  // closed and do nothing.
  m_checkingCompleteMissions = false;
  if (done) done(true);
}

void GlobalGUIManager::MissionCompletePopUpDone(Mission* missionObj) {
  engine::Log::info("mission complete popup done");
  // From the pause menu the screen is shown afresh first. If no end-of-run walk is active there,
  // the callback below returns at its first test and only the mission is handed in.
  if (m_currentMenuState == MenuState::Pause_Menu) ShowPauseMenu();
  // Each slot is handed in after the previous one's animation; a group completion calls back
  // once per row, and only the first of those moves the sequence on.
  const int slot = m_currentMissionIndex;
  MissionsGUIManager::The().CompleteMission(missionObj, [this, slot](bool) {
    // With slot 1 the first callback moves the index to 2 or beyond, so a second one carrying slot
    // 1 no longer matches and cannot start another walk.
    if (!m_checkingCompleteMissions || m_currentMissionIndex != slot) return;
    PlayCompleteMissionAnim(slot + 1, m_onAllMissionsCompleteAction);
  });
}

void GlobalGUIManager::OnInGameCompletedMissionsAnimFinished(bool) {
  // When a whole group was completed during the walk, the pages wait three seconds before sliding
  // on; otherwise they slide at once. The flag is reset here so the delay is used once.
  if (m_IsAnimatingInGameCompletedMissionGroup) {
    m_IsAnimatingInGameCompletedMissionGroup = false;
    invoke("MoveToMissionsAndHighScores", 3.0f, [this] { MoveToMissionsAndHighScores(); });
  } else {
    MoveToMissionsAndHighScores();
  }
}

void GlobalGUIManager::MoveToMissionsAndHighScores() {
  MissionsGUIManager& missions = MissionsGUIManager::The();
  HighScoreGUIManager& scores = HighScoreGUIManager::The();
  // Both pages are put at their in-game places before any move, since the moves are offsets from
  // there.
  missions.UpdateMissionPositionsForInGameMenu();
  scores.UpdateHighScoresForInGameMenu();
  missions.MoveMissions(-2.0f * W(), true, nullptr);
  missions.HideMultiplier();
  // The high scores are shifted one screen width aside first and only then shown, so they come
  // into view by sliding. The second move undoes the first: +W, then -W, ends at the place set
  // above.
  scores.MoveHighScores(W(), false, nullptr);
  scores.ShowHighScoresInGameMenu();
  scores.MoveHighScores(-W(), true, [this](bool) {
    InGameMenuGUIManager& panel = InGameMenuGUIManager::The();
    panel.ShowScores();
    // The front end and its buttons wait until the score count has finished, not merely the slide.
    panel.AnimateScoreText([this](bool) { ShowInGameMenuElements(); });
  });
}

void GlobalGUIManager::ShowInGameMenuElements() {
  m_currentMenuState = MenuState::InGame_Score_Menu;
  // The missions have slid off the screen; hidden, none of their parts can linger.
  MissionsGUIManager::The().HideAll();
  // The end-of-run stage with its money display, shop/play bar, corner buttons and character
  // select, all usable now.
  ShowFrontEndOfInGameMenu(true);
  if (auto* frame = StoreGUIManagerPersistentElements::The()) frame->DisableBottomButtons(false);
  HighScoreGUIManager::The().ShowHighScoresInGameMenu();
  TolliverGUIManager::The().EnableTolliverButton();
}

void GlobalGUIManager::AnimateMoveToInGameHighscore() {
  MissionsGUIManager& missions = MissionsGUIManager::The();
  HighScoreGUIManager& scores = HighScoreGUIManager::The();
  InGameMenuGUIManager& panel = InGameMenuGUIManager::The();
  missions.UpdateMissionPositionsForInGameMenu();
  scores.UpdateHighScoresForInGameMenu();
  panel.UpdateScorePositions();
  scores.ShowHighScoresInGameMenu();
  missions.MoveMissions(-W(), true, nullptr);
  panel.MoveScores(W(), false, nullptr);
  scores.MoveHighScores(W(), false, nullptr);
  // One callback, on the high scores' move, ends the transition for all three parts.
  // ShowInGameMenuScores then hides everything and shows the page afresh, and only there does the
  // menu state change.
  scores.MoveHighScores(-W(), true, [this](bool) { ShowInGameMenuScores(); });
}

void GlobalGUIManager::AnimateMoveToInGameMissions() {
  MissionsGUIManager& missions = MissionsGUIManager::The();
  HighScoreGUIManager& scores = HighScoreGUIManager::The();
  InGameMenuGUIManager& panel = InGameMenuGUIManager::The();
  missions.UpdateMissionPositionsForInGameMenu();
  scores.UpdateHighScoresForInGameMenu();
  panel.UpdateScorePositions();
  TolliverGUIManager::The().ShowInGameMenu();
  // The missions are shown before they are moved. Their two offsets, -W and then +W, cancel out,
  // while the panel and the high scores leave by +W in the same direction.
  missions.ShowInGameMenu();
  missions.MoveMissions(-W(), false, nullptr);
  missions.MoveMissions(W(), true, nullptr);
  panel.MoveScores(W(), true, nullptr);
  scores.MoveHighScores(W(), true, [this](bool) { ShowInGameMenuMissions(); });
}

void GlobalGUIManager::ShowInGameMenuScores() {
  HideAll();
  m_currentMenuState = MenuState::InGame_Score_Menu;
  HighScoreGUIManager::The().ShowHighScoresInGameMenu();
  InGameMenuGUIManager& panel = InGameMenuGUIManager::The();
  panel.ShowScores();
  // Shown again outside the entry sequence, the panel has its final numbers, not zeros.
  panel.ShowScoreTokenCountAndMultiplier();
  ShowFrontEndOfInGameMenu(true);
}

// Tolliver is added after the page, because ShowInGameMenuScores begins with HideAll.
void GlobalGUIManager::ShowInGameMenuScoresAgain() {
  ShowInGameMenuScores();
  TolliverGUIManager::The().ShowInGameMenu();
}

void GlobalGUIManager::ShowInGameMenuMissions() {
  HideAll();
  m_currentMenuState = MenuState::InGame_Missions_Menu;
  MissionsGUIManager::The().ShowInGameMenu();
  TolliverGUIManager::The().ShowInGameMenu();
  // The missions page passes false where the score page passes true; the two pages share this
  // front end but not the same setting of it.
  ShowFrontEndOfInGameMenu(false);
}

}  // namespace game
