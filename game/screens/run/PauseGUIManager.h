#pragma once
#include "engine/core/Component.h"

namespace game {

class UIButton;
class UITextInstance;

// The pause screen's own elements: the title and the home button, which asks before the run
// is abandoned. The GUI root arranges the rest of the screen (missions, money, the bar whose
// Play button resumes).
class PauseGUIManager : public engine::Cloneable<PauseGUIManager> {
 public:
  static PauseGUIManager& The();
  void Init();

  void HideAll();
  void HideTitle();
  void HideUnPauseButton();
  void ShowPauseMenu();
  // The back key on the pause screen: a tap on the home button.
  void FakePressHomeButton();
  void onTouchUpInsideHomeButton(UIButton* sender);
  void ReloadStaticText();
  UITextInstance* PauseTitle() const { return m_pauseTitle; }

  UITextInstance* m_pauseTitle = nullptr;
  UIButton* m_homeButton = nullptr;
  int m_pauseScreenDepthIndex = 1;
  // The pause screen is showing (the bar's Play button then resumes the run).
  bool m_isOn = false;

 protected:
  void onDestroy() override;

 private:
  void OnExitPromptCancelled();
  void OnExitPromptConfirmed();
  bool m_IsInited = false;
};

}  // namespace game
