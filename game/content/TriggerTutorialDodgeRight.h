#pragma once
#include "game/content/TriggerTutorial.h"

namespace game {

// The tutorial stop that asks for a swipe right.
class TriggerTutorialDodgeRight : public engine::Cloneable<TriggerTutorialDodgeRight, TriggerTutorial> {
 public:
  Runner::TutorialState State() const override { return Runner::TutorialState::PauseWaitForSwipeRight; }
  SwipeDirection Direction() const override { return SwipeDirection::RIGHT; }
};

}  // namespace game
