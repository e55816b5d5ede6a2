#pragma once

namespace game {

// A countdown: runs while elapsed <= duration, finished once elapsed > duration.
class Timer {
 public:
  Timer() = default;
  explicit Timer(float duration) : m_Duration(duration) {}

  // Elapsed 0, duration set; a running timer simply restarts.
  void Start(float duration) {
    m_TimeCur = 0.0f;
    m_Duration = duration;
  }
  // Adds the frame's delta unless the game is paused or the timer has finished; so the
  // elapsed time overshoots the duration by at most one frame.
  void Update();
  bool IsFinished() const { return m_TimeCur > m_Duration; }
  float RetrieveTimeElapsed() const { return m_TimeCur; }
  float RetrieveTimeRemaining() const {
    const float r = m_Duration - m_TimeCur;
    return r < 0.0f ? 0.0f : r;
  }

  float m_TimeCur = 0.0f;
  float m_Duration = 0.0f;
};

}  // namespace game
