#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "game/content/MiniGameManager.h"
#include "game/core/MainMenuEventManager.h"

namespace game {

class Mission;
class UIObject;
class UIText;
class UIToolkit;

// The GUI root: holds the front-end menu state and switches screens on the menu events.
// This first form does what the run's flow needs of it: it moves the menu state, continues
// the run or ends it on the menu requests, passes collected tokens to the heads-up display
// and shows the display when a run starts.
class GlobalGUIManager : public engine::Cloneable<GlobalGUIManager> {
 public:
  // The registered GUI root; before one registers, the one on the object named
  // "GlobalGUIManager" (with a warning); none when there is no such object.
  static GlobalGUIManager* The();

  // The main menu (character select or its missions) is showing.
  bool IsInMainMenu() const;

  void ShowHUD();
  void ShowHUDonGameStart();
  void MissionCompletePopUpDone(Mission* missionObj);
  void InitAllUINow();
  void HandleUseJumpStart();
  void HandleGoToNextMenu(MainMenuEventManager::MenuState menuState);
  void HandleGoToPreviousMenu();

  // The screens of a run (their steps are defined with the in-run screens).
  // Hides every in-run screen.
  void HideAll();
  void ShowHUDOnGameIntro();
  void ShowContinueScreen();
  void ShowPauseMenu();
  // The end-of-run menu: its entry hands in the completed missions one by one, then the
  // scores slide in and count up.
  void StartInGameMenuAnim();
  void AnimateMoveToInGameHighscore();
  void AnimateMoveToInGameMissions();
  void ShowInGameMenuScores();
  void ShowInGameMenuMissions();
  // The scores page with its final numbers, without the count-ups (back from the store).
  void ShowInGameMenuScoresAgain();
  void PlayInGameCompletedMissionsAnim(std::function<void(bool)> done);
  void PlayCompleteMissionAnim(int32_t index, std::function<void(bool)> done);
  bool IsInInGameMenu() const;

  // The shared fonts, "tamber" and "futura", built on first use over the two text toolkits;
  // none while there is no root or its toolkits are not set.
  static UIText* defaultText();
  static UIText* defaultTextAlt();
  // Scales an element uniformly to the screen's width (UIScreen.width / 768 at scale factor 2).
  static void ResizeUIElementToProperAspectRatio(UIObject* element);
  // Swaps both shared fonts to the current language's font files (Korean, Japanese, Chinese
  // and Russian have their own); a font already on its files is left alone.
  void LoadFontTexturesForCurrentLanguage();

  MainMenuEventManager::MenuState m_currentMenuState = MainMenuEventManager::MenuState::Main_Menu_Character_Select;
  MainMenuEventManager::MenuState m_lastMajorMenuState = MainMenuEventManager::MenuState::Main_Menu_Character_Select;
  bool m_checkingCompleteMissions = false;
  int32_t m_currentMissionIndex = 0;
  std::function<void(bool)> m_onAllMissionsCompleteAction;
  bool m_IsAnimatingInGameCompletedMissionGroup = false;
  // The objects of the scene's toolkits, in the order of the four fields below: menu atlas,
  // HUD atlas, main font page, second font page.
  static constexpr const char* kToolkitNames[4] = {"MenuAtlas", "HudAtlas", "tamberTex", "futuraTex"};
  // The toolkits every screen draws with; unless set, taken from the scene by name when the
  // root is made.
  UIToolkit* m_defaultTextToolkit = nullptr;
  UIToolkit* m_altTextToolkit = nullptr;
  UIToolkit* m_hudToolkit = nullptr;
  UIToolkit* m_menuToolkit = nullptr;
  // Delay before the heads-up display offers the jump start.
  float m_JumpStartOfferDelay = 3.0f;
  // The one-time build of the screens has run.
  bool m_IsInited = false;

 protected:
  void onCreate() override;
  void onStart() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  void TokenHit(int32_t val);
  // In-run relays to the screens.
  void HandleScoreUpdate(int32_t score);
  void HandleUpdateBossHealth(MiniGameManager::BossType bossType, float health);
  void HandleBossAttackStart();
  void HandleGoBackToLevel(MiniGameManager::BossType bossType);
  void HandleScoreMultiplierChanged();
  void HandleShowMeterNotification(int32_t meters);
  void HandleShowMissionNotification(Mission* mission);
  void HandleStartTolliverTalking(TolliverTalkingHandler::TolliverTalkingState state);
  void HandleStopTolliverTalking(TolliverTalkingHandler::TolliverTalkingState state);
  void SubscribeRunScreens(bool on);
  void AnimateInGameMenuStart();
  void OnInGameCompletedMissionsAnimFinished(bool done);
  void MoveToMissionsAndHighScores();
  void ShowInGameMenuElements();
  void InitMenuText();
  void FindToolkits();
  static void ReloadUITextManager(UIText* text, const std::string& configName, const std::string& pageName);
  void AddRunScreens();
};

}  // namespace game
