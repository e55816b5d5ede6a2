#pragma once

namespace game {

// A count-up clock with its own pause (paused when made).
class StopWatch {
 public:
  void Start() {
    m_TimeCur = 0.0f;
    m_IsPaused = false;
  }
  void Stop() {
    m_TimeCur = 0.0f;
    m_IsPaused = true;
  }
  void Pause() { m_IsPaused = true; }
  void Unpause() { m_IsPaused = false; }
  // Time 0, pause state kept.
  void Reset() { m_TimeCur = 0.0f; }
  // Adds the frame's delta unless the game or the stopwatch itself is paused.
  void Update();
  float RetrieveTimeElapsed() const { return m_TimeCur; }
  bool IsPaused() const { return m_IsPaused; }
  void SetTimerValue(float newValue) { m_TimeCur = newValue; }

  float m_TimeCur = 0.0f;
  bool m_IsPaused = true;
};

}  // namespace game
