#pragma once
#include <cstdint>
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/content/MiniGameManager.h"
#include "game/core/MainMenuEventManager.h"
#include "game/progression/LocalTextManager.h"

namespace engine {
class Camera;
class Light;
class SceneObject;
}  // namespace engine

namespace game {

class PlayableCharacterChooser;

class LegacyGUITexture;
class Mission;
class PurchasableItem;
class UIButton;
class UIObject;
class UIProgressBar;
class UISprite;
class UIText;
class UIToggleButton;
class UIToolkit;
class UITouchableSprite;

// The root of every 2D screen: it owns the four toolkits' use, the two shared fonts and the
// menu stage, builds every screen manager once the texts are in, keeps the front-end menu
// state and switches whole screens on the menu events, relays run events to the heads-up
// display and runs the buying, mission and language flows.
class GlobalGUIManager : public engine::Cloneable<GlobalGUIManager> {
 public:
  using MenuState = MainMenuEventManager::MenuState;

  // Scene points of one capsule that the character-select overlay follows.
  struct CharacterSelectData {
    engine::SceneObject* camPos = nullptr;
    engine::SceneObject* dotsPos = nullptr;
    engine::SceneObject* scrollLPos = nullptr;
    engine::SceneObject* scrollRPos = nullptr;
    engine::SceneObject* buyBtnPos = nullptr;
    engine::SceneObject* charSelectRect = nullptr;
  };

  // The registered GUI root; before one registers, the one on the object named
  // "GlobalGUIManager" (with a warning); none when there is no such object.
  static GlobalGUIManager* The();

  // The shared fonts; either builds both on first use.
  static UIText* defaultText();
  static UIText* defaultTextAlt();

  // Build and lifecycle.
  void InitAllUINow();
  void OnLocalTextManagerComplete();
  void HideAll();
  void HideMainMenu();
  void HideInGameMenu();
  void HidePauseMenu();
  void HideSettingsMenu();
  void HideHUD();
  void HideContinueScreen();
  void HideStore();
  // True when a font of another script was loaded.
  bool LoadFontTexturesForCurrentLanguage();
  void ReloadAllUIText();

  // Menu states.
  MenuState CurrentMenuState() const { return m_currentMenuState; }
  void CurrentMenuState(MenuState s) { m_currentMenuState = s; }
  bool IsInMainMenu() const;
  bool IsInInGameMenu() const;
  bool IsInCharSelectScreen() const;
  bool IsInPauseMenu() const;
  bool IsInStoreMenu() const;
  bool IsInHUD() const;
  void HandleGoToNextMenu(MenuState menuState);
  void HandleGoToPreviousMenu();
  void HandleStartAnimation();
  void HandleEndAnimation();
  void HandleStartTolliverTalking(TolliverTalkingHandler::TolliverTalkingState state);
  void HandleStopTolliverTalking(TolliverTalkingHandler::TolliverTalkingState state);
  void ShowMainMenu();
  void ShowMainMenuMissions();
  void ShowSettingsMenu();
  void ShowSettingsInfoMenu();
  void ShowSettingsStorageMenu();
  void ShowGadgetStoreMenu();
  void ShowUpgradeStoreMenu();
  void ShowGetTokensStoreMenu() { ShowGadgetStoreMenu(); }
  void ShowFreeStoreMenu() { ShowGadgetStoreMenu(); }
  void ShowHUD();
  void ShowHUDOnGameIntro();
  void ShowHUDonGameStart();
  void ShowContinueScreen();
  void ShowPauseMenu();
  void PlayInGameCompletedMissionsAnim(std::function<void(bool)> done);
  void PlayCompleteMissionAnim(int32_t index, std::function<void(bool)> done);
  // The end-of-run menu (its sequence belongs to the in-run screens).
  void StartInGameMenuAnim();
  void AnimateMoveToInGameHighscore();
  void AnimateMoveToInGameMissions();
  void ShowInGameMenuScores();
  void ShowInGameMenuMissions();
  // The scores page with its final numbers, without the count-ups (back from the store).
  void ShowInGameMenuScoresAgain();
  // The front-end part of the end-of-run and pause screens: corner buttons, the character
  // select at its small scale, the store frame and the shop/play bar.
  void ShowFrontEndOfInGameMenu(bool scoresPage);
  void ShowFrontEndOfPauseMenu();
  void HideFrontEndOfInGameMenu();
  void HideFrontEndOfPauseMenu();
  // The back key of this frame (Escape went down).
  void CheckBackKey();

  // Relays, banners, buying, missions, language.
  void HandleTokenHit(int32_t val);
  // A run's intro begins: the front-end screens and the menu stage give way.
  void HandleGameIntro();
  void HandleScoreUpdate(int32_t score);
  void HandleUpdateBossHealth(MiniGameManager::BossType boss, float health);
  void HandleBossAttackStart();
  void HandleGoBackToLevel(MiniGameManager::BossType boss);
  void HandleScoreMultiplierChanged();
  void HandleShowMeterNotification(int32_t meters);
  void HandleShowMissionNotification(Mission* mission);
  void HandleBuyGadgetItem(PurchasableItem* item);
  void HandleBuyUpgradeItem(PurchasableItem* item);
  void HandleBuyPurchasableItem(PurchasableItem* item);
  void BuyCharacter(PurchasableItem* item);
  void HandleBuyMissionPopUp(Mission* mission);
  void MissionBuyPopUpDoneOK(Mission* mission);
  void MissionBuyPopUpDoneCancel(Mission* mission);
  void MissionCompletePopUpDone(Mission* missionObj);
  void HandlePlayCurrentCharacter(int32_t index);
  void HandleUseJumpStart();
  void ChangeLanguage(LocalTextManager::ZorvinLanguages language);
  void OnNewFilesLoaded();
  void CantBuyItemPopUpOK();
  void CantBuyItemPopUpCancel();
  // Scales an element uniformly to the screen's width (UIScreen.width / 768 at scale factor 2).
  static void ResizeUIElementToProperAspectRatio(UIObject* element);
  static float ProperAspectRatioFactor();
  // Whether the pop-up window is up (the front-end buttons behind it do not act).
  static bool IsAPopupActive();
  // The toolkits hold every atlas frame the screens use (else the screens stay unbuilt,
  // with one log line, and the menu states still work).
  static bool ScreensCanBeBuilt();

  // Menu stage.
  void InitCharacterSelectData();
  void ShowMainMenuCharacters(bool show);
  void ShowInGameMenuCharacters(bool show);
  void ShowMainMenuCameras(bool show);
  void ShowInGameMenuCameras(bool show);
  void ShowInGameMenuCamerasSansMask(bool show);
  void ShowStoryCameras();
  void HideAllCamerasButMain();
  // None when the index is past both rows' anchors.
  const CharacterSelectData* getCharacterDataByIndex(int index) const;
  // The capsule's character and costume tables of the main-menu / end-of-run row; none
  // when the index is not below the row's length.
  PlayableCharacterChooser* FindPlayableCharacterChooser(int index) const;
  PlayableCharacterChooser* FindInGamePlayableCharacterChooser(int index) const;
  engine::SceneObject* getCharacterTransformByIndex(int index) const;
  engine::SceneObject* getInGameCharacterTransformByIndex(int index) const;
  int GetTotalNumberOfCharInSelectScreen() const;
  void SetCurrentCamPosition(const engine::Vector3& p);
  engine::Camera* GetCurrentCamera() const { return m_menuCam; }
  // UI units, y growing downward from the top edge.
  engine::Vector2 ConvertFromWorldToScreenCoords(const engine::Vector3& p) const;
  static void SwitchCharacterMaterials(engine::SceneObject* object, int index);

  MenuState m_currentMenuState = MenuState::Main_Menu_Character_Select;
  MenuState m_lastMajorMenuState = MenuState::Main_Menu_Character_Select;
  // The objects of the scene's toolkits, in the order of the four fields below: menu atlas,
  // HUD atlas, main font page, second font page.
  static constexpr const char* kToolkitNames[4] = {"MenuAtlas", "HudAtlas", "tamberTex", "futuraTex"};
  // The toolkits every screen draws with; unless set, taken from the scene by name when the
  // root is made.
  UIToolkit* m_defaultTextToolkit = nullptr;
  UIToolkit* m_altTextToolkit = nullptr;
  UIToolkit* m_hudToolkit = nullptr;
  UIToolkit* m_menuToolkit = nullptr;
  std::vector<CharacterSelectData> m_mainMenuCharacterSelectData;
  std::vector<CharacterSelectData> m_inGameMenuCharacterSelectData;
  bool m_checkingCompleteMissions = false;
  int32_t m_currentMissionIndex = 0;
  std::function<void(bool)> m_onAllMissionsCompleteAction;
  engine::Camera* m_menuCam = nullptr;
  engine::Camera* m_menuBGCam = nullptr;
  engine::Light* m_MenuLight = nullptr;
  std::vector<engine::SceneObject*> m_mainMenuCharacters;
  std::vector<engine::SceneObject*> m_inGameMenuCharacters;
  LegacyGUITexture* m_menuBG = nullptr;
  bool m_IsInited = false;
  bool m_IsDefaultTextInited = false;
  bool m_IsAnimatingInGameCompletedMissionGroup = false;
  // Delay before the heads-up display offers the jump start.
  float m_JumpStartOfferDelay = 3.0f;
  // The renderer's shader detail limit chosen at the first start.
  int m_MaximumShaderLOD = 0;
  // Set when the player confirmed leaving; the application quits half a second later.
  bool m_ExitRequested = false;
  std::shared_ptr<UIText> m_defaultText;
  std::shared_ptr<UIText> m_defaultTextAlt;

 protected:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onStart() override;
  void onUpdate() override;
  void onDestroy() override;

 private:
  void InitMenuText();
  void FindToolkits();
  // The menu stage's cameras, light, background and character rows, by name, unless set.
  void FindMenuStage();
  void InitBackgrounds();
  void AddAllGUIManagers();
  bool ReloadUITextManager(UIText* text, const std::string& configName, const std::string& pageName);
  void Subscribe(bool on);
  void SubscribeRunScreens(bool on);
  void AnimateInGameMenuStart();
  void OnInGameCompletedMissionsAnimFinished(bool done);
  void MoveToMissionsAndHighScores();
  void ShowInGameMenuElements();
  void CantBuyItem(PurchasableItem* item);
  // The need-more pop-up over the disabled screen; its callbacks enable it again.
  void ShowNeedMorePopUp(PurchasableItem* item);
  static Mission* MissionOf(const std::any& value);
  void AfterMissionPopUp(Mission* mission, bool bought);
  void EnableAfterCantBuy();
  void OnExitPromptConfirmed();
  void ExitGame();
  void PlaceAnchors(engine::SceneObject* capsule, CharacterSelectData& data, bool mainMenu);
  void ShowRow(const std::vector<engine::SceneObject*>& row, bool show, bool mainMenu);
  void SetCameraObjects(bool show);
};

}  // namespace game
