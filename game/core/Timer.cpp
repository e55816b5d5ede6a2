/*
 * Measures game time in two ways. Timer and StopWatch add up frame deltas in Update and stand
 * still while the game is paused; TimedRotation keeps its start time and works out its progress
 * from the clock on each query, so it needs Start but no Update.
 */
#include "game/core/Timer.h"

#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/core/StopWatch.h"
#include "game/core/TimedRotation.h"

namespace game {

void Timer::Update() {
  if (GameManager::m_isPaused) return;
  if (m_TimeCur <= m_Duration) m_TimeCur += engine::Time::deltaTime();
}

void StopWatch::Update() {
  if (GameManager::m_isPaused || m_IsPaused) return;
  m_TimeCur += engine::Time::deltaTime();
}

void TimedRotation::Start(const engine::Quaternion& startRotation, const engine::Quaternion& desiredRotation,
                          float duration) {
  m_StartTime = engine::Time::time();
  m_StartRotation = startRotation;
  m_DesiredRotation = desiredRotation;
  m_Duration = duration;
}

void TimedRotation::NextRotation(engine::Quaternion& rotation, bool& isFinished) const {
  // Written as a negation so that a NaN duration also ends here, before the division.
  if (!(m_Duration > 0.0f)) {
    rotation = m_DesiredRotation;
    isFinished = true;
    return;
  }
  const float t = (engine::Time::time() - m_StartTime) / m_Duration;
  isFinished = t >= 1.0f;
  rotation = engine::Quaternion::slerp(m_StartRotation, m_DesiredRotation, t);
}

}  // namespace game
