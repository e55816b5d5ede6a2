#pragma once
#include "game/content/TriggerTutorial.h"

namespace game {

// The tutorial stop that asks for a swipe left.
class TriggerTutorialDodgeLeft : public engine::Cloneable<TriggerTutorialDodgeLeft, TriggerTutorial> {
 public:
  Runner::TutorialState State() const override { return Runner::TutorialState::PauseWaitForSwipeLeft; }
  SwipeDirection Direction() const override { return SwipeDirection::LEFT; }
};

}  // namespace game
