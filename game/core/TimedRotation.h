#pragma once
#include "engine/math/Quaternion.h"

namespace game {

// A turn from one orientation to another over a time, on game time (it does not stop while
// the game is paused).
class TimedRotation {
 public:
  void Start(const engine::Quaternion& startRotation, const engine::Quaternion& desiredRotation, float duration);
  // A duration of 0 or less is a turn already done: the desired rotation, finished.
  void NextRotation(engine::Quaternion& rotation, bool& isFinished) const;

  float m_StartTime = 0.0f;
  float m_Duration = 0.0f;
  engine::Quaternion m_StartRotation;
  engine::Quaternion m_DesiredRotation;
};

}  // namespace game
