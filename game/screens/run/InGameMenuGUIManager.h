#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace game {

class UISprite;
class UITextInstance;

// The score panel of the end-of-run menu, on its plate: the score label with the final score, the score
// multiplier circle, the token sprite with the token multiplier and the token score, and the
// distance run. The whole panel hangs from the score label; its count-ups run here.
class InGameMenuGUIManager : public engine::Cloneable<InGameMenuGUIManager> {
 public:
  using OnDone = std::function<void(bool)>;
  static constexpr int scoreUIStartDepth = 6;

  static InGameMenuGUIManager& The();
  void Init();

  void HideAll() { HideScoreElements(); }
  void HideScoreElements();
  // The panel in place with zeros, ready for its count-ups.
  void ShowScores();
  // The panel with its final numbers, without count-ups.
  void ShowScoreTokenCountAndMultiplier();
  void UpdateScorePositions();
  // Slides the panel in, then counts the score and the tokens up; done(true) at the end.
  void AnimateScoreText(OnDone done);
  void MoveScores(float offset, bool animate, OnDone done);
  void ReloadStaticText();

  static inline UITextInstance* m_scoreLabel = nullptr;
  static inline UISprite* m_scorePlate = nullptr;
  static inline UISprite* m_multiplierCircle = nullptr;
  static inline UITextInstance* m_scoreMultiplier = nullptr;
  static inline UITextInstance* m_finalScore = nullptr;
  static inline UISprite* m_tokenSprite = nullptr;
  static inline UITextInstance* m_tokenMultiplier = nullptr;
  static inline UITextInstance* m_tokenScore = nullptr;
  static inline UITextInstance* m_totalMeters = nullptr;
  static void ResetStatics();

 protected:
  void onDestroy() override;

 private:
  void UpdateScoreElements();
  void AnimateTokenText(OnDone done);
  bool m_IsInited = false;
};

}  // namespace game
