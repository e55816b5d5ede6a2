#pragma once
#include <any>
#include <cstdint>

#include "engine/core/Component.h"

namespace game {

class UIButton;
class UIHorizontalLayout;
class UIProgressBar;
class UISprite;
class UITextInstance;

// The continue screen after a game over: a window offering to continue the run for fedoras
// over a bar that counts 5 seconds down. Tapping the window pays and continues (the price
// doubles with each continue of the run); tapping elsewhere takes a second off; when the
// countdown runs out the run ends and the end-of-run menu follows. Without enough fedoras the
// need-more pop-up comes first, then the screen again with a fresh countdown.
class ContinueScreenGUIManager : public engine::Cloneable<ContinueScreenGUIManager> {
 public:
  static constexpr float COUNTDOWN_TICK = 0.1f;
  static constexpr float updateInterval = 1.0f;
  static constexpr float CountdownSeconds = 5.0f;

  // The screen, made and built on a new object "ContinueScreenGUIManager" on first use.
  static ContinueScreenGUIManager& The();
  void Init();

  // Sets the GUI root's menu state to the continue screen, shows the window with its price
  // and starts the countdown.
  void ShowContinueScreen();
  // Hides the window and stops the countdown.
  void HideAll();
  // Behaves as a tap beside the window (the back key).
  void FakeTouchUpSpeedupWindow();
  void ReloadStaticText();
  void UpdateCostInt();
  void UpdateCostText();
  // One countdown step: the bar follows the time left; at the end the run ends.
  void UpdateCountdown();
  // Fedora-pack purchase outcomes; no flow of this game raises them.
  void OnPurchaseOutcomePositive(const std::any& o);
  void OnPurchaseOutcomeNegative(const std::any& o);
  void PurchaseCancelled(const std::any& error);
  bool IsShown() const;

  UIButton* m_popUpWindow = nullptr;
  UITextInstance* m_continueMessage = nullptr;
  UIHorizontalLayout* m_costLayout = nullptr;
  UISprite* m_fedoraSpriteInvisible = nullptr;
  UITextInstance* m_continueCostText = nullptr;
  UIButton* m_speedupButton = nullptr;
  UIProgressBar* m_timer = nullptr;
  UISprite* m_timerBg = nullptr;
  int m_popUpStartDepth = 0;

  int32_t m_numDoubles = 1;
  float m_startTime = 0.0f;
  bool m_countdown = false;
  bool b_isFedoraPurchasePopupActive = false;

 protected:
  void onCreate() override;
  void onDestroy() override;

 private:
  void GameStartListener();
  void StartCountdown();
  void StopCountdown();
  void ShowElements(bool show);
  void onTouchUpInsideContinueButton(UIButton* sender);
  void onTouchUpInsideSpeedupWindow(UIButton* sender);
  void DeductFedorasAndContinue();
  void BuyFedoraPackPopUpCancel(const std::any& tokenPack);
  void OnCantBuyContinuePopUpDisplay(bool shown);

  bool m_IsInited = false;
};

}  // namespace game
