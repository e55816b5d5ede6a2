#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace game {

// The player character controller, on the scene object "Runner". This first form holds
// the state that the run start and the sound choices read: the tube intro, the tutorial
// phase, and the jump and slide flags. On the game-intro event it enters its tube intro and
// stays there until asked to end it.
class Runner : public engine::Cloneable<Runner> {
 public:
  enum class TutorialState : int32_t {
    NormalInputLocked = 0,
    PauseWaitForSwipeLeft = 1,
    PauseWaitForSwipeRight = 2,
    PauseWaitForJump = 3,
    PauseWaitForSlide = 4,
    PauseWaitForFire = 5,
    None = 6,
  };

  // The registered runner, else the one on the object named "Runner", else none.
  static Runner* The();

  bool IsInTutorialState() const { return m_TutorialState != TutorialState::None; }
  bool IsInJumpState() const { return m_IsJumping; }
  bool IsInSlideState() const { return m_IsSliding; }

  // Asks the tube intro to end; the runner then reports it finished.
  void StopTubeIntro();
  // Ends the tube intro at once, without reporting it finished.
  void ForceStopTubeIntro();

  bool m_IsTubeIntroStarted = false;
  bool m_IsInTubeIntroState = false;
  bool m_IsTubeIntroFinished = false;
  bool m_IsJumping = false;
  bool m_IsSliding = false;
  TutorialState m_TutorialState = TutorialState::None;

 protected:
  void onCreate() override;
  void onDestroy() override;

 private:
  void StartTubeIntro();
};

}  // namespace game
