#include "engine/core/Time.h"

namespace engine {

Time::State Time::s_;

void Time::beginFrame(double rawDelta) {
  if (rawDelta < 0.0) rawDelta = 0.0;
  s_.realtime += rawDelta;
  double clamped = rawDelta > s_.maximumDeltaTime ? s_.maximumDeltaTime : rawDelta;
  s_.unscaledDeltaTime = static_cast<float>(clamped);
  s_.deltaTime = static_cast<float>(clamped * s_.timeScale);
  s_.unscaledTime += clamped;
  s_.time += clamped * s_.timeScale;
  ++s_.frameCount;
}

bool Time::nextFixedStep() {
  // Fixed steps catch up with game time, a step at a time.
  if (s_.fixedTime + s_.fixedDeltaTime <= s_.time + 1e-9) {
    s_.fixedTime += s_.fixedDeltaTime;
    return true;
  }
  return false;
}

void Time::reset() { s_ = State{}; }

}  // namespace engine
