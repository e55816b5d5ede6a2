/*
 * Runs the hang glide as a state machine kept in the runner's m_HangGlideState. The launch event
 * starts it, and UpdateHangGlidingState then makes at most one transition per call, through jump,
 * launch, climb and cruise. Gliding, diving and turning back to the lane are left through the
 * waypoint, end event and alignment calls instead, after which Land restores normal running. Some
 * checks compare states by size, so the order of the enum values matters.
 */
#include "game/run/RunnerGlide.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/anim/Animation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/core/AudioClipFiles.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameManager.h"
#include "game/core/MathOps.h"
#include "game/run/RunnerClips.h"
#include "game/run/RunnerJumps.h"
#include "game/run/RunnerLanes.h"
#include "game/run/ZorvinCamera.h"

namespace game {

namespace {
using HG = Runner::HangGlideStates;
using GE = GameEventManager;
using A = AudioClipFiles;
using Cam = ZorvinCamera::CameraType;
using engine::Vector3;

enum Tag : uintptr_t { kLaunch = 401, kEnd };

void Bind(GameEventManager::HangGlideEvent& e, Runner& r, uintptr_t tag, bool on, void (*fn)(Runner&)) {
  if (on) e.subscribe(&r, tag, [&r, fn] { fn(r); }, &r);
  else e.unsubscribe(&r, tag);
}

void ChangeCam(Cam c) {
  if (ZorvinCamera* cam = ZorvinCamera::The()) cam->ChangeCam(c);
}

void StopAmbient() {
  if (GameManager* gm = GameManager::The()) gm->StopClipLoop(A::Path(A::HANGGLIDERFOLDER, A::GLIDERAMBIENT));
}

// Looks the animation up on first use and keeps it; while none is found, each call tries again.
engine::Animation* Glider(Runner& r) {
  if (!r.m_HangGliderAnimations && r.m_HangGlider)
    r.m_HangGliderAnimations = r.m_HangGlider->getComponent<engine::Animation>();
  return r.m_HangGliderAnimations;
}

// Takes away the part of the velocity along the runner's own up: with up (0, 1, 0), a velocity of
// (0, 1000, 20) becomes (0, 0, 20).
void RemoveVerticalVelocity(Runner& r) {
  const Vector3 up = r.transform().up();
  r.m_Velocity -= up * Vector3::dot(r.m_Velocity, up);
}
}  // namespace

void RunnerGlide::Subscribe(Runner& r, bool on) {
  Bind(GE::LaunchZorvinEvents, r, kLaunch, on, &LaunchZorvinListener);
  Bind(GE::HangGlideEndEvents, r, kEnd, on, &HangGlideEndListener);
}

bool RunnerGlide::IsClimbing(const Runner& r) {
  // A range test: a state placed between these two in the enum would count as climbing too.
  return r.m_HangGlideState >= HG::BeenLaunchedStart && r.m_HangGlideState <= HG::FinishedLaunch;
}

void RunnerGlide::LaunchZorvinListener(Runner& r) {
  // A second launch event during a glide is ignored, so the heights keep their first values.
  if (r.m_HangGlideState != HG::None) return;
  r.m_HangGlideLaunchHeight = r.CalcBasePosition().y;
  // From a roof at 10 the cruising height becomes 85.
  r.m_HangGlideHeight = r.m_HangGlideLaunchHeight + kLaunchClimb;
  r.m_HangGlideState = HG::StartedJumpBeforeLaunch;
  // A jump already under way serves as the launch jump.
  if (!r.m_IsJumping) RunnerJumps::Jump(r);
  RunnerClips::Sound(A::Path(A::HANGGLIDERFOLDER, A::GLIDERLIFT));
  if (GameManager* gm = GameManager::The()) gm->PlayLoopClip(A::Path(A::HANGGLIDERFOLDER, A::GLIDERAMBIENT));
}

// The glide's jump and dip parameters replace the running ones here; Land works out the normal
// jump parameters again.
void RunnerGlide::Launch(Runner& r) {
  RunnerJumps::CalcHGJumpParameters(r);
  RunnerJumps::CalcHGDipParameters(r);
  ChangeCam(Cam::BackCamHangGlide);
  r.AddRelativeVelocityY(kLaunchSpeed);
  r.m_HangGlideState = HG::BeenLaunchedStart;
}

// The runner holds the cruising height until the lane line under it (the glide track, laid
// at the launch height + 75) is within 1 unit.
bool RunnerGlide::CruiseOntoGlideLine(Runner& r) {
  if (!r.m_WaypointCur) return false;
  const engine::Transform& lp = RunnerLanes::LanePoint(*r.m_WaypointCur, r.m_LaneDesired);
  const Vector3 p = r.transform().position();
  // Meets the lane line with a vertical line through the runner, giving the lane's height right at
  // the runner even where the lane slopes. A runner at 85 over a lane height of 84.5 is close
  // enough.
  const float lane = MathOps::IntersectPointLineLine(lp.position(), lp.forward(), p, Vector3{0.0f, -1.0f, 0.0f}).y;
  return std::fabs(p.y - lane) < 1.0f;
}

void RunnerGlide::UpdateHangGlidingState(Runner& r) {
  switch (r.m_HangGlideState) {
    case HG::StartedJumpBeforeLaunch:
      if (r.m_IsJumping) r.m_HangGlideState = HG::DoingJumpBeforeLaunch;
      break;
    case HG::DoingJumpBeforeLaunch:
      // The launch waits until the runner is back on the ground after its jump.
      if (r.m_IsTouchingGround) r.m_HangGlideState = HG::FinishedJumpTimeToLaunch;
      break;
    case HG::FinishedJumpTimeToLaunch:
      Launch(r);
      break;
    case HG::BeenLaunchedStart:
      // A clip that is not playing counts as finished, so this state also passes when the clip
      // never started.
      if (IsFinishedHGAnimRoofToHGEnd(r)) {
        StartHGAnimCruising(r);
        r.m_HangGlideState = HG::BeenLaunchedLoop;
      }
      break;
    case HG::BeenLaunchedLoop:
      if (r.transform().position().y > r.m_HangGlideHeight) r.m_HangGlideState = HG::FinishedLaunch;
      break;
    case HG::FinishedLaunch: {
      Vector3 p = r.transform().position();
      // The climb ends above the target, since the test is made once per update: a runner at 92
      // with a target of 85 is set back to 85. The upward speed must go as well, or it would rise
      // again.
      p.y = r.m_HangGlideHeight;
      r.transform().setPosition(p);
      RemoveVerticalVelocity(r);
      r.m_HangGlideState = HG::CruisingToHangGlideArea;
      break;
    }
    case HG::CruisingToHangGlideArea:
      if (CruiseOntoGlideLine(r)) r.m_HangGlideState = HG::CurrentlyHangGliding;
      break;
    case HG::LerpCameraBackToNormal:
      // Landing waits for both a running jump and the glider's closing clip, because Land hides
      // the glider.
      if (!r.m_IsJumping && !IsGliderPlaying(r, "End")) Land(r);
      break;
    case HG::CurrentlyHangGliding:
    case HG::DivingDown:
    case HG::SlerpCameraBackToNormal:
    case HG::None:
      break;
  }
}

void RunnerGlide::Land(Runner& r) {
  ChangeCam(Cam::BackCam);
  if (r.m_HangGlider) r.m_HangGlider->setActive(false);
  r.m_HangGlideState = HG::None;
  RunnerJumps::CalcJumpParameters(r);
}

// An end that comes during the launch also takes back the climb's upward speed, which
// nothing else would.
void RunnerGlide::HangGlideEndListener(Runner& r) {
  const HG s = r.m_HangGlideState;
  // Once the return has begun, a repeated end event must not restart the clip or set the state
  // back.
  if (s == HG::SlerpCameraBackToNormal || s == HG::LerpCameraBackToNormal || s == HG::None) return;
  if (IsClimbing(r)) RemoveVerticalVelocity(r);
  RunnerClips::Play(r, "DiveEnd");
  StopAmbient();
  r.m_HangGlideState = HG::SlerpCameraBackToNormal;
}

void RunnerGlide::OnDiveDownWaypoint(Runner& r) {
  if (r.m_HangGlideState != HG::CurrentlyHangGliding) return;
  RunnerClips::StartAnimHGDive(r);
  r.m_HangGlideState = HG::DivingDown;
}

void RunnerGlide::OnAlignedWithLane(Runner& r) {
  // Lane alignment is reported outside the return as well; it counts only after the end event.
  if (r.m_HangGlideState != HG::SlerpCameraBackToNormal) return;
  r.m_HangGlideState = HG::LerpCameraBackToNormal;
  PlayGlider(r, "End");
  PlayHGEndAnimSequence(r);
}

// The continue puts the runner back on the lane line behind where it died, which for a
// glide that had just begun is the launch roof: from below the glide line it is launched again.
void RunnerGlide::OnContinue(Runner& r) {
  const HG s = r.m_HangGlideState;
  if (s == HG::None) return;
  // With a cruising height of 85, a runner at 83.9 is below the glide line and one at 84.5 is not.
  const bool belowGlideLine = r.transform().position().y < r.m_HangGlideHeight - 1.0f;
  if (s < HG::CurrentlyHangGliding || (s == HG::CurrentlyHangGliding && belowGlideLine)) {
    // The old jump is closed and the jump states are skipped, so the next update launches at once.
    // The climb still aims for the height stored by the launch event.
    RunnerJumps::FinishJump(r);
    r.m_HangGlideState = HG::FinishedJumpTimeToLaunch;
    return;
  }
  // In the remaining states the glide state is kept and only the clips and the glider are brought
  // back.
  StartHGAnimCruising(r);
}

void RunnerGlide::ResetHGStuff(Runner& r) {
  // Read before the state is cleared, as it decides whether the wind sound has to stop.
  const bool wasGliding = r.m_HangGlideState != HG::None;
  r.m_HangGlideState = HG::None;
  StopHangGlideAnimated(r);
  if (wasGliding) StopAmbient();
}

void RunnerGlide::PlayGlider(Runner& r, const char* clip) {
  if (engine::Animation* g = Glider(r)) {
    // Rewinding makes the clip begin at its start even if it was stopped midway.
    g->rewind(clip);
    g->play(clip);
  }
}

// Reads only the stored animation, so the answer is false until PlayGlider has found it.
bool RunnerGlide::IsGliderPlaying(const Runner& r, const char* clip) {
  return r.m_HangGliderAnimations && r.m_HangGliderAnimations->isPlaying(clip);
}

void RunnerGlide::StartHGAnimRoofToHGStart(Runner& r) { RunnerClips::Play(r, "RoofToHGStart"); }
void RunnerGlide::StartHGAnimRoofToHGLoop(Runner& r) { RunnerClips::Queue(r, "RoofToHGLoop"); }

// The loop is queued behind the unfolding clip, while the glider itself appears and starts at
// once.
void RunnerGlide::StartHGAnimRoofToHGEnd(Runner& r) {
  RunnerClips::Play(r, "RoofToHGEnd");
  RunnerClips::Queue(r, "HGLoop");
  if (r.m_HangGlider) r.m_HangGlider->setActive(true);
  PlayGlider(r, "Start");
}

bool RunnerGlide::IsFinishedHGAnimRoofToHGStart(const Runner& r) { return !RunnerClips::IsPlaying(r, "RoofToHGStart"); }
bool RunnerGlide::IsFinishedHGAnimRoofToHGEnd(const Runner& r) { return !RunnerClips::IsPlaying(r, "RoofToHGEnd"); }
void RunnerGlide::StartHGAnimLiftStart(Runner& r) { RunnerClips::Play(r, "LiftStart"); }
void RunnerGlide::StartHGAnimLiftLoop(Runner& r) { RunnerClips::Queue(r, "LiftLoop"); }
void RunnerGlide::StartHGAnimLiftEnd(Runner& r) { RunnerClips::Play(r, "LiftEnd"); }
void RunnerGlide::CrossFadeHGAnimLiftEnd(Runner& r, float duration) { RunnerClips::CrossFade(r, "LiftEnd", duration); }

void RunnerGlide::StartHGAnimCruising(Runner& r) {
  RunnerClips::Play(r, "HGLoop");
  if (r.m_HangGlider) r.m_HangGlider->setActive(true);
  PlayGlider(r, "Loop");
}

void RunnerGlide::CrossFadeAnimHGLoopQueued(Runner& r, float duration) {
  if (!r.m_anim || !r.m_anim->state("HGLoop")) return;
  r.m_anim->rewind("HGLoop");
  // The speed is set on the state that the queueing call returns, which is the one that will play.
  if (engine::AnimationState* s = r.m_anim->crossFadeQueued("HGLoop", duration)) s->setSpeed(r.m_animationSpeed);
}

void RunnerGlide::CrossFadeAnimHGDive(Runner& r, float duration) { RunnerClips::CrossFade(r, "DiveEnd", duration); }

void RunnerGlide::PlayHGEndAnimSequence(Runner& r) {
  RunnerClips::Play(r, "HGToRoofStart");
  RunnerClips::Queue(r, "Run");
}

// Stops every clip on the runner, not just the glide's, and leaves the glide state untouched.
void RunnerGlide::StopHangGlideAnimated(Runner& r) {
  if (r.m_anim) r.m_anim->stop();
  if (r.m_HangGlider) r.m_HangGlider->setActive(false);
}

}  // namespace game
