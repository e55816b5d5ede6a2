#pragma once
#include <string_view>

namespace engine {
class Animation;
}

namespace game {

// Speeds of the states of a legacy animation component.
class AnimationOps {
 public:
  AnimationOps() = delete;
  // Every state, queued copies included.
  static void SetAnimationSpeed(engine::Animation& animation, float speed);
  // The named state, when the component has it.
  static void SetAnimationSpeed(engine::Animation& animation, std::string_view animName, float speed);
  // The named state's speed; 0 when there is no such state.
  static float GetAnimationSpeed(const engine::Animation& animation, std::string_view animName);
};

}  // namespace game
