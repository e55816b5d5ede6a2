#pragma once
#include "engine/core/Component.h"

namespace game {

// The tutorial prompts. This first form clears its prompt flags when a run ends.
class TutorialGUIManager : public engine::Cloneable<TutorialGUIManager> {
 public:
  // The screen, made on a new object "TutorialGUIManager" on first use.
  static TutorialGUIManager& The();

  bool m_IsShowingSwipe = false;
  bool m_IsShowingHandTouch = false;

 protected:
  void onCreate() override;
  void onDestroy() override;

 private:
  void GameRestartMenu();
};

}  // namespace game
