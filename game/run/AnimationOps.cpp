/*
 * Sets and reads playback speed on an animation component's states, either all together or one
 * looked up by name.
 */
#include "game/run/AnimationOps.h"

#include "engine/anim/Animation.h"

namespace game {

void AnimationOps::SetAnimationSpeed(engine::Animation& animation, float speed) {
  animation.forEachState([speed](engine::AnimationState& s) { s.setSpeed(speed); });
}

void AnimationOps::SetAnimationSpeed(engine::Animation& animation, std::string_view animName, float speed) {
  if (engine::AnimationState* s = animation.state(animName)) s->setSpeed(speed);
}

float AnimationOps::GetAnimationSpeed(const engine::Animation& animation, std::string_view animName) {
  const engine::AnimationState* s = animation.state(animName);
  // A result of 0 can mean a missing state or one whose speed is 0.
  return s ? s->speed() : 0.0f;
}

}  // namespace game
