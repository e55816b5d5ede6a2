/*
 * Turns keys and pointer gestures into request flags on the runner, then spends those flags in a
 * single step. UpdateControls and OnPointerEvent only raise flags; UpdateMovementFromControls
 * tests each one against the tutorial phase, advances the tutorial, and passes the move to
 * RunnerJumps, RunnerLanes or RunnerGun. ClearRequests drops whatever is pending, including a
 * half-finished gesture.
 */
#include "game/run/RunnerControls.h"

#include <cmath>

#include "game/core/GameInput.h"
#include "game/progression/PlayerData.h"
#include "game/run/RunnerGun.h"
#include "game/run/RunnerJumps.h"
#include "game/run/RunnerLanes.h"
#include "game/screens/run/HUDGUIManager.h"
#include "game/screens/run/TutorialGUIManager.h"
#include "game/screens/run/TolliverGUIManager.h"
#include "game/ui/UIHelper.h"

namespace game {

// The result is always positive, so callers may divide by it.
float RunnerControls::InputDpiOrDefault() {
  const float d = UIHelper::InputDpi();
  return d > 0.0f ? d : 100.0f;
}

void RunnerControls::RequestLeft(Runner& r) {
  // Sides swap when the request is made, so the tutorial gate later judges the lane change that
  // will happen, not the direction swiped.
  if (r.m_reverseControls) r.m_changeLaneRightOnUpdate = true;
  else r.m_changeLaneLeftOnUpdate = true;
}

void RunnerControls::RequestRight(Runner& r) {
  if (r.m_reverseControls) r.m_changeLaneLeftOnUpdate = true;
  else r.m_changeLaneRightOnUpdate = true;
}

void RunnerControls::UpdateControls(Runner& r) {
  // Right wins if both directions go down in the same frame.
  if (GameInput::GetKeyDown("d") || GameInput::GetKeyDown("right")) RequestRight(r);
  else if (GameInput::GetKeyDown("a") || GameInput::GetKeyDown("left")) RequestLeft(r);
  if (GameInput::GetButtonDown("Jump") || GameInput::GetKeyDown("up")) r.m_jumpOnUpdate = true;
  if (GameInput::GetButtonDown("Slide") || GameInput::GetKeyDown("down")) r.m_slideOnUpdate = true;
  if (GameInput::GetButtonDown("Shoot") || GameInput::GetButtonDown("Fire1") || GameInput::GetButtonDown("Fire2") ||
      GameInput::GetButtonDown("Fire3"))
    r.m_fireOnUpdate = true;
}

void RunnerControls::OnPointerEvent(Runner& r, Runner::PointerEvent kind, engine::Vector2 pixel) {
  switch (kind) {
    case Runner::PointerEvent::Down:
      r.m_touchDown = true;
      r.m_swiping = false;
      r.m_inputX = r.m_inputY = 0.0f;
      r.lastMousePos = pixel;
      return;
    case Runner::PointerEvent::Drag: {
      // One gesture gives at most one move: after the first hit, further drags are ignored until
      // the next Down.
      if (r.m_swiping) return;
      const engine::Vector2 d = pixel - r.lastMousePos;
      r.lastMousePos = pixel;
      r.m_inputX += d.x * r.m_swipeSpeedX;
      // Pixel y grows down, so subtracting makes an upward swipe positive. Movement adds up over
      // drags: with the default 0.01 speeds and 0.1 dead zones, 6 pixels right and then 6 more
      // give x = 0.12, which requests a move right.
      r.m_inputY -= d.y * r.m_swipeSpeedY;
      const float x = r.m_inputX, y = r.m_inputY;
      // An exact diagonal counts as horizontal, so it changes lane.
      const bool vertical = std::fabs(y) > std::fabs(x);
      if (y > r.m_SwipeDeadZoneY && vertical) r.m_jumpOnUpdate = true;
      else if (y < -r.m_SwipeDeadZoneY && vertical) r.m_slideOnUpdate = true;
      else if (x > r.m_SwipeDeadZoneX) RequestRight(r);
      else if (x < -r.m_SwipeDeadZoneX) RequestLeft(r);
      else return;
      r.m_swiping = true;
      return;
    }
    case Runner::PointerEvent::Up:
      if (!r.m_touchDown) return;
      // A release without a recognised swipe is a tap, which requests a shot.
      if (!r.m_swiping) r.m_fireOnUpdate = true;
      r.m_touchDown = false;
      return;
  }
}

void RunnerControls::ClearRequests(Runner& r) {
  r.m_jumpOnUpdate = r.m_slideOnUpdate = r.m_changeLaneLeftOnUpdate = r.m_changeLaneRightOnUpdate = false;
  r.m_fireOnUpdate = false;
  // With this lowered, the release of a finger still on the screen is not taken as a tap.
  r.m_touchDown = false;
  r.m_swiping = false;
  r.m_inputX = r.m_inputY = 0.0f;
}

void RunnerControls::UpdateMovementFromControls(Runner& r) {
  // Each gate reads the phase left by the requests before it: a jump that ends PauseWaitForJump
  // leaves NormalInputLocked for the slide test below.
  if (r.m_jumpOnUpdate && IsTutorialStateOkToJump(r)) {
    UpdateJumpTutorial(r);
    RunnerJumps::Jump(r);
  }
  // Lowered even when the tutorial refused the jump, so a blocked press is dropped rather than
  // replayed once input opens. The other flags follow the same rule.
  r.m_jumpOnUpdate = false;
  if (r.m_slideOnUpdate && IsTutorialStateOkToSlide(r)) {
    UpdateSlideTutorial(r);
    RunnerJumps::Slide(r);
  }
  r.m_slideOnUpdate = false;
  if (r.m_changeLaneLeftOnUpdate && IsTutorialStateOkToSwipeLeft(r)) {
    UpdateChangeLaneLeftTutorial(r);
    RunnerLanes::ChangeLaneLeft(r);
  }
  r.m_changeLaneLeftOnUpdate = false;
  if (r.m_changeLaneRightOnUpdate && IsTutorialStateOkToSwipeRight(r)) {
    UpdateChangeLaneRightTutorial(r);
    RunnerLanes::ChangeLaneRight(r);
  }
  r.m_changeLaneRightOnUpdate = false;
  if (r.m_fireOnUpdate && IsTutorialStateOkToFire(r)) {
    // Shots belong to the boss fights; without a drawn weapon a tap only ends the boss tutorial.
    if (r.m_canAttack) RunnerGun::Attack(r);
    UpdateFireTutorial(r);
  }
  r.m_fireOnUpdate = false;
}

void RunnerControls::UpdateJumpTutorial(Runner& r) {
  if (r.m_TutorialState != Runner::TutorialState::PauseWaitForJump) return;
  // The awaited move locks input again instead of ending the tutorial, which stays active; both
  // lane changes do likewise.
  r.m_TutorialState = Runner::TutorialState::NormalInputLocked;
  TutorialGUIManager::The().CancelAnimSwipe();
}

void RunnerControls::UpdateChangeLaneLeftTutorial(Runner& r) {
  if (r.m_TutorialState != Runner::TutorialState::PauseWaitForSwipeLeft) return;
  r.m_TutorialState = Runner::TutorialState::NormalInputLocked;
  TutorialGUIManager::The().CancelAnimSwipe();
}

void RunnerControls::UpdateChangeLaneRightTutorial(Runner& r) {
  if (r.m_TutorialState != Runner::TutorialState::PauseWaitForSwipeRight) return;
  r.m_TutorialState = Runner::TutorialState::NormalInputLocked;
  TutorialGUIManager::The().CancelAnimSwipe();
}

void RunnerControls::UpdateSlideTutorial(Runner& r) {
  if (r.m_TutorialState != Runner::TutorialState::PauseWaitForSlide) return;
  // The slide is the step that ends the tutorial: None makes IsInTutorialState false, and the
  // profile is told not to show it again.
  r.m_TutorialState = Runner::TutorialState::None;
  TutorialGUIManager::The().CancelAnimSwipe();
  TutorialGUIManager::The().ShowInstructionText("_GO_", 3.0f, true);
  if (PlayerData::JumpStarts() > 0) HUDGUIManager::The().StartShowJumpStart();
  PlayerData::ShouldNotShowTutorial(true);
}

void RunnerControls::UpdateFireTutorial(Runner& r) { RunnerGun::UpdateFireTutorial(r); }

}  // namespace game
