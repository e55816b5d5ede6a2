#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "game/screens/run/HighScoreElement.h"

namespace game {

class UIScrollableVerticalLayout;
class UISlider;
class UISprite;
class UITextInstance;

// The high-score panel of the end-of-run scores page: a plate holding a scrolling list of ten
// rows and a scroll bar. The list is kept on this device only: its first row is the player's
// best score ever; the other rows stay blank and hidden.
class HighScoreGUIManager : public engine::Cloneable<HighScoreGUIManager> {
 public:
  using OnDone = std::function<void(bool)>;
  static constexpr int RowCount = 10;

  static HighScoreGUIManager& The();
  // The instance when one is built, else none (the profile refreshes it only then).
  static HighScoreGUIManager* Built();
  void Init();

  // Fills the rows from the profile; `show` changes nothing.
  void SortHighScores(bool show);
  void ShowHighScoresInGameMenu();
  void UpdateHighScoresForInGameMenu();
  void MoveHighScores(float offset, bool bAnimate, OnDone onDone);
  void HideHighScores();
  void HideAll() { HideHighScores(); }
  void HideHighScoreElement(int i);
  void ReloadStaticText() {}

  static inline UIScrollableVerticalLayout* m_highScoreScroll = nullptr;
  UISlider* m_scrollbar = nullptr;
  float m_totalHeight = 0.0f;
  static inline UISprite* m_highScoreScrollFrame = nullptr;
  static inline UITextInstance* m_totalMeters = nullptr;
  static inline UITextInstance* m_highScoreLabel = nullptr;
  static inline std::vector<HighScoreElement> m_highScoreElements;
  static inline int m_highScoreDepth = 0;
  static void ResetStatics();

 protected:
  void onDestroy() override;

 private:
  void ShowHighScoreElement(int i);
  void OnScrollBarChage(UISlider* sender, float val);
  void OnScrollChange(UIScrollableVerticalLayout* sender, float val);
  bool m_IsInited = false;
};

}  // namespace game
