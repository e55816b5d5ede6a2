#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "game/content/MiniGameManager.h"

namespace game {

class Timer;
class UIAnimation;
class UIButton;
class UIProgressBar;
class UISprite;
class UITextInstance;

// The heads-up display of a run: the score plate with the score, the multiplier label and the
// best-score crown, the token plate, the pause button, the jump-start offer, notifications
// that slide down from the top one after another, the boss meter with the counter-weapon
// icon, and an opponent marker that no provider fills (it stays hidden). Each score and token
// award is added to the run's score here.
class HUDGUIManager : public engine::Cloneable<HUDGUIManager> {
 public:
  static constexpr float HudScale = 1.3f;
  static constexpr float PauseScale = 1.8f;
  static constexpr float PauseButtonPercentFromTop = 0.01f;
  static constexpr float PauseButtonPercentFromLeft = 0.017f;
  static constexpr float WeaponIconPercentFromBottom = 0.04f;

  // The display, made and built on a new object "HUDGUIManager" on first use.
  static HUDGUIManager& The();
  // Builds every element once, hidden; does nothing when an instance is already registered.
  void Init();

  void HideAll();
  void ShowHUDNoCameraNoBoss();
  void ShowHUDWithBoss();
  void ShowScoreTokens();
  void HideScoreTokens();
  void ShowPauseButton();
  void HidePauseButton();
  void ShowJumpStartButton();
  void HideJumpStart();
  void HideForBossTutorial();
  void ShowForBossTutorial();
  // How far down from the screen's top, in UI units, the display's shown top plates reach
  // (pause button, score and token plates, boss meter); 0 when none shows or there is no
  // display. Other screens keep their top strips below it.
  static float ShownTopBandBottom();

  // Shows the run's tokens ("N0"), then awards `tokenVal` as score.
  void UpdateTokens(int32_t tokenVal);
  // Adds scoreVal times the total multiplier to the run's and the all-time score.
  void UpdateScore(int32_t scoreVal);
  void RefreshScoreMultiplier();
  void UpdateScoreMultiplier() { RefreshScoreMultiplier(); }

  // Slides the text in from the top edge, holds it 2 s and slides it out; a text that comes
  // while one is shown waits its turn. Dropped on a low-end device.
  void ShowNotification(const std::string& notificationText);
  void HideNotification();

  void StartShowJumpStartDelayed(float delay);
  void StartShowJumpStart();
  bool IsInJumpStartState() const { return m_IsInJumpStartState; }

  void ShowOpponentHighScore();
  void HideOpponentHighScore();
  void UpdateNextOpponentHighScore();
  bool PlayerIsTheHighestScore() const { return b_playerIstheHighestScore; }

  // Boss meter and weapon icons.
  // Throws std::invalid_argument for a boss type other than the two bosses.
  void ShowBossHUD(MiniGameManager::BossType bossType);
  void HideBossHUD();
  void ShowBossGUI();
  void UpdateBossHealth(float health);
  void BossAttackStart();
  void EndBossFightGUI();
  void ShowWeaponHUD();
  void HideWeaponHUD();
  void ShowWeaponHUDFirstTime();
  void UnShowWeaponHUD();

  // The scale that gives `spriteName` of the HUD atlas the pause button's on-screen width.
  static float ScaleToMatchPauseButton(const std::string& spriteName);
  // Places a text on a plate scaled by HudScale.
  static void PositionHudText(UITextInstance* text, float percentFromTop, float percentFromRight);

  UIButton* m_pauseButton = nullptr;
  UIButton* m_pauseButtonTexture = nullptr;
  UISprite* m_tokenIcon = nullptr;
  UISprite* m_scoreFrame = nullptr;
  UISprite* m_bossHealthFrame = nullptr;
  UISprite* m_bossHealthFaceVosk = nullptr;
  UISprite* m_bossHealthFacePuffel = nullptr;
  UIProgressBar* m_bossHealthBar = nullptr;
  UITextInstance* m_scoreText = nullptr;
  UITextInstance* m_multiplierLabel = nullptr;
  UITextInstance* m_tokenText = nullptr;
  UISprite* m_highScoreCrown = nullptr;
  UISprite* m_FBPhotoFrame = nullptr;
  UIButton* m_FBFaceTextureHolder = nullptr;
  UISprite* m_FBScoreFrame = nullptr;
  UITextInstance* m_FBScoreText = nullptr;
  UITextInstance* m_FBScoreName = nullptr;
  bool m_hasOpponentScoreReady = false;
  std::shared_ptr<UIAnimation> m_notificationAnim;
  UISprite* m_notificationFrame = nullptr;
  UITextInstance* m_notificationText = nullptr;
  UISprite* m_fireWeaponIcon = nullptr;
  UISprite* m_electricWeaponIcon = nullptr;
  UISprite* m_waterWeaponIcon = nullptr;
  UISprite* m_pinWeaponIcon = nullptr;
  UISprite* m_lockIcon = nullptr;
  engine::Vector3 m_WeaponHidingPlace;
  engine::Vector3 m_WeaponShowingPlace;
  UIButton* m_jumpStartButton = nullptr;
  std::deque<std::string> m_queuedNotifications;
  // Seconds the jump-start offer stands; the game manager accepts a jump start within them.
  float m_CopterBoostDuration = 7.0f;
  std::shared_ptr<Timer> m_CopterBoostTimer;
  bool m_IsInJumpStartState = false;
  bool m_IsShowingBossTutorial = false;
  int m_HudDepth = 4;
  bool m_isJumpStartFlashOff = false;
  float m_jumpStartFlashDuration = 2.0f;
  bool b_playerIstheHighestScore = false;

 protected:
  void onStart() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  void BuildScoreAndTokens();
  void BuildBossMeter();
  void BuildWeaponIcons();
  void BuildOpponentMarker();
  void GameIntroListener();
  void GameOverListener();
  void OnTouchUpInsidePauseButton(UIButton* sender);
  void OnTouchUpInsideJumpStartButton(UIButton* sender);
  void UpdateJumpStart();
  void EndJumpStartOffer();
  void SlideInNotification(const std::string& text);
  void RetractNotification();
  UISprite* FirstShownWeaponIcon() const;
  engine::Routine GrowHealthBar();

  bool m_IsInited = false;
  engine::RoutineHandle m_growRoutine;
};

}  // namespace game
