/*
 * Handles a state's naming, its time as a fraction of the clip length, and its weight.
 */
#include "engine/anim/AnimationState.h"

#include <cmath>

namespace engine {

AnimationState::AnimationState(std::string name, std::shared_ptr<AnimationClip> clip)
    : name_(std::move(name)), clip_(std::move(clip)) {
  sourceName_ = name_;
}

float AnimationState::normalizedTime() const {
  const float len = length();
  return len > 0.0f ? static_cast<float>(time_ / len) : 0.0f;
}

void AnimationState::setNormalizedTime(float n) { time_ = static_cast<double>(n) * length(); }

void AnimationState::setWeight(float w) {
  // NaN, infinite and negative weights become 0. Target and rate follow, so no earlier fade is
  // left pending.
  weight_ = std::isfinite(w) && w > 0.0f ? w : 0.0f;
  targetWeight_ = weight_;
  fadeRate_ = 0.0f;
}

}  // namespace engine
