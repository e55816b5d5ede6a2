#pragma once
#include "game/content/Obstacle.h"
#include "game/run/Runner.h"

namespace game {

// A tutorial stop: the runner halts until the player makes the swipe it asks for, and the
// swipe prompt shows until cancelled. The four kinds differ only in the swipe.
class TriggerTutorial : public engine::Cloneable<TriggerTutorial, Obstacle> {
 public:
  // The prompt's directions: LEFT, RIGHT, UP, DOWN.
  enum class SwipeDirection : int32_t { LEFT = 0, RIGHT = 1, UP = 2, DOWN = 3 };

  virtual Runner::TutorialState State() const { return Runner::TutorialState::PauseWaitForSwipeLeft; }
  virtual SwipeDirection Direction() const { return SwipeDirection::LEFT; }
  void TriggerTutorialStop();

 protected:
  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
