#pragma once
#include "engine/math/Vector2.h"
#include "game/run/Runner.h"

namespace game {

// The runner's controls: keys, buttons, swipes and taps become request flags on the runner;
// once a frame the requests are carried out as far as the tutorial phase allows.
class RunnerControls {
 public:
  RunnerControls() = delete;

  // The screen's input resolution in dots per inch, 100 when the platform does not know it.
  static float InputDpiOrDefault();

  // Keys and buttons of this frame into the request flags.
  static void UpdateControls(Runner& r);
  // The swipe and tap recogniser: each touch gives at most one swipe (a travel past the dead
  // zone, measured in inches); a touch that gave none fires on release.
  static void OnPointerEvent(Runner& r, Runner::PointerEvent kind, engine::Vector2 pixel);
  // Carries out the requests in the order jump, slide, lane left, lane right, fire, each only
  // when the tutorial phase allows it, and clears them all.
  static void UpdateMovementFromControls(Runner& r);
  // Drops every pending request and the touch in progress.
  static void ClearRequests(Runner& r);

  static bool IsTutorialStateOkToJump(const Runner& r) { return Allows(r, Runner::TutorialState::PauseWaitForJump); }
  static bool IsTutorialStateOkToSlide(const Runner& r) { return Allows(r, Runner::TutorialState::PauseWaitForSlide); }
  static bool IsTutorialStateOkToSwipeLeft(const Runner& r) {
    return Allows(r, Runner::TutorialState::PauseWaitForSwipeLeft);
  }
  static bool IsTutorialStateOkToSwipeRight(const Runner& r) {
    return Allows(r, Runner::TutorialState::PauseWaitForSwipeRight);
  }
  static bool IsTutorialStateOkToFire(const Runner& r) { return Allows(r, Runner::TutorialState::PauseWaitForFire); }
  // The runner stops and waits while the tutorial waits for a move.
  static bool ShouldPauseRunnerForTutorial(const Runner& r) {
    return r.m_TutorialState != Runner::TutorialState::None &&
           r.m_TutorialState != Runner::TutorialState::NormalInputLocked;
  }

 private:
  static bool Allows(const Runner& r, Runner::TutorialState s) {
    return r.m_TutorialState == Runner::TutorialState::None || r.m_TutorialState == s;
  }
  static void RequestLeft(Runner& r);
  static void RequestRight(Runner& r);
  static void UpdateJumpTutorial(Runner& r);
  static void UpdateSlideTutorial(Runner& r);
  static void UpdateChangeLaneLeftTutorial(Runner& r);
  static void UpdateChangeLaneRightTutorial(Runner& r);
  static void UpdateFireTutorial(Runner& r);
};

}  // namespace game
