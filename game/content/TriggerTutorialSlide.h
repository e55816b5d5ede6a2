#pragma once
#include "game/content/TriggerTutorial.h"

namespace game {

// The tutorial stop that asks for a swipe down (slide).
class TriggerTutorialSlide : public engine::Cloneable<TriggerTutorialSlide, TriggerTutorial> {
 public:
  Runner::TutorialState State() const override { return Runner::TutorialState::PauseWaitForSlide; }
  SwipeDirection Direction() const override { return SwipeDirection::DOWN; }
};

}  // namespace game
