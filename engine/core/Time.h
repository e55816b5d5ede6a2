#pragma once
#include <cstdint>

namespace engine {

// The clock of the frame loop. All times are seconds. The frame loop advances it;
// game code only reads it (and sets the time scale and the target frame rate).
class Time {
 public:
  static float deltaTime() { return s_.deltaTime; }
  static float unscaledDeltaTime() { return s_.unscaledDeltaTime; }
  static float time() { return static_cast<float>(s_.time); }
  static double timeAsDouble() { return s_.time; }
  static float unscaledTime() { return static_cast<float>(s_.unscaledTime); }
  static float realtimeSinceStartup() { return static_cast<float>(s_.realtime); }
  static double realtimeAsDouble() { return s_.realtime; }
  static float fixedDeltaTime() { return s_.fixedDeltaTime; }
  static float fixedTime() { return static_cast<float>(s_.fixedTime); }
  static int64_t frameCount() { return s_.frameCount; }
  static float timeScale() { return s_.timeScale; }
  static void setTimeScale(float s) { s_.timeScale = s < 0.0f ? 0.0f : s; }
  static void setFixedDeltaTime(float dt) { s_.fixedDeltaTime = dt > 0.0f ? dt : 0.02f; }
  static int targetFrameRate() { return s_.targetFrameRate; }
  // -1 or 0 means "as fast as the platform goes".
  static void setTargetFrameRate(int fps) { s_.targetFrameRate = fps; }
  // The largest frame delta the loop will take; a longer gap (a suspend) is cut to it.
  static float maximumDeltaTime() { return s_.maximumDeltaTime; }
  static void setMaximumDeltaTime(float dt) { s_.maximumDeltaTime = dt > 0.0f ? dt : 1.0f / 3.0f; }

  // Frame loop only: begins a frame that lasted `rawDelta` real seconds.
  static void beginFrame(double rawDelta);
  // Frame loop only: how many fixed steps are due this frame; advances fixedTime per step.
  static bool nextFixedStep();
  static void reset();

 private:
  struct State {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0.0;
    int64_t frameCount = 0;
    float timeScale = 1.0f;
    int targetFrameRate = -1;
    float maximumDeltaTime = 1.0f / 3.0f;
  };
  static State s_;
};

}  // namespace engine
