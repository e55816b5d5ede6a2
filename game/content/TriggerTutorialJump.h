#pragma once
#include "game/content/TriggerTutorial.h"

namespace game {

// The tutorial stop that asks for a swipe up (jump).
class TriggerTutorialJump : public engine::Cloneable<TriggerTutorialJump, TriggerTutorial> {
 public:
  Runner::TutorialState State() const override { return Runner::TutorialState::PauseWaitForJump; }
  SwipeDirection Direction() const override { return SwipeDirection::UP; }
};

}  // namespace game
