#pragma once
#include "engine/core/Component.h"

namespace game {

// The continue screen after a game over. This first form shows and hides the pop-up and
// runs its countdown, which ends the run when it runs out.
class ContinueScreenGUIManager : public engine::Cloneable<ContinueScreenGUIManager> {
 public:
  // The screen, made on a new object "ContinueScreenGUIManager" on first use.
  static ContinueScreenGUIManager& The();

  // Sets the GUI root's menu state to the continue screen, shows it and starts the countdown.
  void ShowContinueScreen();
  // Hides the pop-up and stops the countdown.
  void HideAll();
  // One countdown step; at zero, unless the player continued, the run ends.
  void UpdateCountdown();

  // Seconds the countdown starts from.
  int m_CountdownStart = 5;
  int m_CountdownCur = 0;
  bool m_IsShown = false;
  int m_ContinuePriceFactor = 1;

 protected:
  void onCreate() override;
  void onDestroy() override;

 private:
  void GameStart();
};

}  // namespace game
