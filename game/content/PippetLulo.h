#pragma once
#include "engine/core/Component.h"

namespace game {

// The toy duck rides beside the camera for m_PippetDuration seconds with its own theme; it
// leaves early when a new stretch begins or the run ends (a cut-off).
class PippetLulo : public engine::Cloneable<PippetLulo> {
 public:
  static void TriggerCutOffPippet() { ms_ShouldCutOffPippet = true; }
  static void ResetCutOffPippet() { ms_ShouldCutOffPippet = false; }
  void ResetPippet() { m_PippetTimeCur = 0.0f; }

  float m_PippetDuration = 13.0f;
  float m_PippetTimeCur = 0.0f;
  static inline bool ms_ShouldCutOffPippet = false;

 protected:
  // Every appearance, first or reused copy, starts its clock and its theme.
  void onEnable() override;
  void onUpdate() override;

 private:
  void Leave();
  static void PlayStretchMusic();
};

}  // namespace game
