#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace game {

// The heads-up display of a run. This first form keeps what it shows as plain values: the
// run's token count, the score, the pause button and the jump-start offer.
class HUDGUIManager : public engine::Cloneable<HUDGUIManager> {
 public:
  // The display, made on a new object "HUDGUIManager" on first use.
  static HUDGUIManager& The();

  // Shows the run's token count ("N0") and adds `tokenVal` to the shown score.
  void UpdateTokens(int32_t tokenVal);
  void HidePauseButton() { m_IsPauseButtonShown = false; }
  void ShowPauseButton() { m_IsPauseButtonShown = true; }
  // Offers the jump-start button until the offer period is over.
  void StartShowJumpStart();

  // How long after the start of a run the jump start is offered.
  float m_CopterBoostDuration = 7.0f;

  bool m_IsShown = false;
  bool m_IsPauseButtonShown = false;
  bool m_IsJumpStartShown = false;
  std::string m_TokensText = "0";
  int64_t m_ShownScore = 0;
};

}  // namespace game
