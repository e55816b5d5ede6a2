/*
 * Moves the runner up and down and keeps the jump, dive, slide and fall flags in step with its
 * height. Jump and Slide set the start speeds and flags and start the clips;
 * UpdateExternalMovement then applies those speeds, finds the lane's ground height and ends the
 * move on landing. UpdateFalling and UpdateAnimationMovements work from what it leaves behind, the
 * ground contact and the recorded peaks. The state lives in the Runner, where glider jumps and
 * ordinary jumps share one start speed and one gravity.
 */
#include "game/run/RunnerJumps.h"

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/core/AudioClipFiles.h"
#include "game/progression/PlayerData.h"
#include "game/run/RunnerClips.h"
#include "game/run/RunnerLanes.h"
#include "game/run/SimpleCharacterShadow.h"

namespace game {

namespace {
using HG = Runner::HangGlideStates;
using A = AudioClipFiles;
// Units per second. At 60 frames a second this is 1.5 units a frame, which pushes a runner on foot
// below the lane line, so that the ground test finds the contact again.
constexpr float kSinkSpeed = 90.0f;
constexpr float kFallThreshold = 0.1f;
}  // namespace

// With speed 20, distance 40 and peak 10 the start speed is 20 and the gravity -20: the top comes
// after one second, the landing after two. Distance and peak must not be zero, as both are
// divisors, and the result fits only the m_VelocityMax read here.
void RunnerJumps::CalcJumpParameters(Runner& r) {
  r.m_JumpAcceleration = JumpStartSpeed(r.m_VelocityMax, r.m_JumpDistanceDesired, r.m_JumpPeakDesired);
  r.m_JumpGravity = JumpGravity(r.m_JumpAcceleration, r.m_JumpPeakDesired);
}

// Overwrites the same two fields as CalcJumpParameters, so whichever ran last shapes the next
// jump, and also the gravity of one in progress.
void RunnerJumps::CalcHGJumpParameters(Runner& r) {
  r.m_JumpAcceleration = JumpStartSpeed(r.m_VelocityMax, r.m_HGJumpDistanceDesired, r.m_HGJumpPeakDesired);
  r.m_JumpGravity = JumpGravity(r.m_JumpAcceleration, r.m_HGJumpPeakDesired);
}

// A dive takes a negative peak: -10 over distance 40 at speed 20 gives a start speed of -20 and a
// gravity of +20, down and back up.
void RunnerJumps::CalcHGDipParameters(Runner& r) {
  r.m_DipAcceleration = JumpStartSpeed(r.m_VelocityMax, r.m_HGDipDistanceDesired, r.m_HGDipPeakDesired);
  r.m_DipGravity = JumpGravity(r.m_DipAcceleration, r.m_HGDipPeakDesired);
}

bool RunnerJumps::CanRunnerJump(const Runner& r) {
  switch (r.m_HangGlideState) {
    case HG::StartedJumpBeforeLaunch:
    case HG::CurrentlyHangGliding:
      return !r.m_IsJumping;
    case HG::None:
      return !r.IsInCopterBoostState() && r.m_IsTouchingGround;
    default:
      return false;
  }
}

bool RunnerJumps::CanRunnerSlide(const Runner& r) {
  if (r.m_HangGlideState != HG::None && r.m_HangGlideState != HG::CurrentlyHangGliding) return false;
  return !r.m_IsDipping && !r.IsInCopterBoostState() && !r.IsInEagleStateCarrying() && !r.m_IsSliding;
}

void RunnerJumps::Jump(Runner& r) {
  if (!CanRunnerJump(r)) return;
  float start = r.m_JumpAcceleration;
  if (r.m_IsInSuperJumpTrigger) {
    // Gravity stays as it is, so the factor counts squared in the height: 1.5 gives 2.25 times the
    // peak and 1.5 times the air time.
    start *= r.m_JumpBoostFactor;
    r.m_IsInSuperJumpTrigger = false;
    r.m_IsDoingSuperJump = true;
  }
  r.m_JumpVelocity = start;
  if (r.m_IsDipping) r.m_DipVelocity = -r.m_DipAcceleration;
  r.m_IsSliding = false;
  r.m_IsJumping = true;
  r.m_IsJumpingHitPeak = false;
  r.m_IsInAir = true;
  r.m_JumpPeak = 0.0f;
  r.m_JumpStartPos = r.transform().position();
  r.m_JumpStartTime = engine::Time::time();
  RunnerClips::StartAnimJump(r);
  RunnerClips::Sound(A::Path(A::ROOFTOPFOLDER, A::JUMPSOUND));
}

void RunnerJumps::Slide(Runner& r) {
  if (!CanRunnerSlide(r)) return;
  // Felt only in mid-jump, since m_JumpVelocity moves nothing while m_IsJumping is false: it
  // drives the jump straight down into the slide or dive.
  r.m_JumpVelocity = -r.m_JumpAcceleration;
  if (r.m_HangGlideState == HG::None) {
    RunnerClips::StartAnimSliding(r);
    RunnerClips::Sound(A::Path(A::ROOFTOPFOLDER, A::ROLL));
    r.m_IsSliding = true;
    r.m_SlidePositionStart = r.transform().position();
    PlayerData::RoundPlayerSlides(PlayerData::RoundPlayerSlides() + 1);
  } else {
    r.m_IsDipping = true;
    r.m_IsDippingHitPeak = false;
    r.m_DipVelocity = r.m_DipAcceleration;
    r.m_DipPeak = 0.0f;
    r.m_DipStartTime = engine::Time::time();
    r.m_DipStartPos = r.transform().position();
    RunnerClips::StartAnimHGDive(r);
  }
}

void RunnerJumps::UpdateExternalMovement(Runner& r) {
  if (r.m_IsDying) {
    if (r.simpleShadow) r.simpleShadow->Hide();
    return;
  }
  r.m_IsTouchingGround = false;
  const bool launching = r.m_HangGlideState >= HG::BeenLaunchedStart && r.m_HangGlideState <= HG::CruisingToHangGlideArea;
  if (r.IsInCopterBoostState() || launching || !r.m_WaypointCur) {
    if (r.simpleShadow) r.simpleShadow->Hide();
    return;
  }
  Waypoint& w = *RunnerLanes::GroundWaypoint(r);
  const float g = RunnerLanes::GroundHeight(r, w, r.m_LaneDesired);
  engine::Transform& me = r.transform();
  engine::Vector3 p = me.position();
  if (r.m_IsJumping) {
    r.m_JumpPeak = std::max(r.m_JumpPeak, p.y - g);
    // The step is taken with the speed from before gravity is added, and before UpdateJumpVars can
    // end the jump and zero that speed.
    const float d = r.m_JumpVelocity * r.m_CappedTimeDeltaTime;
    UpdateJumpVars(r, d);
    p.y += d;
  } else if (!r.m_IsDipping && !r.IsInEagleStateCarrying() && !r.IsInCopterBoostState()) {
    p.y -= kSinkSpeed * r.m_CappedTimeDeltaTime;
  }
  if (r.m_IsDipping) {
    r.m_DipPeak = std::min(r.m_DipPeak, p.y - g);
    const float d = r.m_DipVelocity * r.m_CappedTimeDeltaTime;
    UpdateDipVars(r, d);
    p.y += d;
    // A dive runs below the lane line, so here the line is the upper limit: coming back over it
    // ends the dive, unless a jump is carrying the runner higher.
    if (!r.m_IsJumping && p.y > g) {
      p.y = g;
      FinishDip(r);
    }
  } else {
    const bool downCurve = r.m_WaypointPrev && r.m_WaypointPrev->m_PizzaSlice == Waypoint::PizzaSliceType::Down;
    if (!downCurve && g > p.y) {
      r.m_IsTouchingGround = true;
      r.m_IsFalling = false;
      p.y = g;
      // Stored before the finish calls because FinishJump measures the jump's length from the
      // transform.
      me.setPosition(p);
      FinishInAir(r);
      FinishJump(r);
    }
  }
  me.setPosition(p);
  PlaceShadow(r, g);
}

void RunnerJumps::PlaceShadow(Runner& r, float groundY) {
  if (!r.simpleShadow) return;
  if (r.m_HangGlideState != HG::None || r.IsInEagleState() || r.m_IsDipping || r.m_IsInAir) {
    r.simpleShadow->Hide();
    return;
  }
  const engine::Transform& lp = RunnerLanes::LanePoint(*RunnerLanes::GroundWaypoint(r), r.m_LaneDesired);
  engine::Vector3 p = r.transform().position();
  p.y = groundY + 0.2f;
  r.simpleShadow->SetPosition(p, lp.forward(), lp.up());
}

void RunnerJumps::UpdateJumpVars(Runner& r, float d) {
  r.m_JumpPosition += d;
  r.m_JumpVelocity += r.m_JumpGravity * r.m_CappedTimeDeltaTime;
  // m_JumpPosition counts from the take-off height, not from the ground. A jump off a ledge ends
  // here with m_IsInAir still set, and the fixed sink speed carries the runner down to the
  // landing.
  if (r.m_JumpPosition < 0.0f) {
    FinishJump(r);
    r.m_JumpVelocity = r.m_JumpPosition = 0.0f;
  }
}

void RunnerJumps::UpdateDipVars(Runner& r, float d) {
  r.m_DipPosition += d;
  r.m_DipVelocity += r.m_DipGravity * r.m_CappedTimeDeltaTime;
  if (r.m_DipPosition > 0.0f) FinishDip(r);
}

void RunnerJumps::FinishJump(Runner& r) {
  if (!r.m_IsJumping) return;
  r.m_JumpDist = (r.transform().position() - r.m_JumpStartPos).magnitude();
  r.m_JumpDuration = engine::Time::time() - r.m_JumpStartTime;
  r.m_IsDoingSuperJump = r.m_IsJumping = r.m_IsJumpingHitPeak = false;
  r.m_JumpVelocity = r.m_JumpPosition = 0.0f;
}

void RunnerJumps::FinishDip(Runner& r) {
  if (!r.m_IsDipping) return;
  r.m_DipDist = (r.transform().position() - r.m_DipStartPos).magnitude();
  r.m_DipDuration = engine::Time::time() - r.m_DipStartTime;
  r.m_DipVelocity = r.m_DipPosition = 0.0f;
  r.m_IsDipping = r.m_IsDippingHitPeak = false;
}

void RunnerJumps::FinishInAir(Runner& r) {
  if (!r.m_IsInAir) return;
  r.m_IsInAir = false;
  if (r.m_IsSliding) return;
  if (r.m_HangGlideState == HG::None) {
    RunnerClips::Sound(
        A::Numbered(A::Path(A::ROOFTOPFOLDER, A::GROUNDHIT), engine::Random::range(1, A::NUMBEROFGROUNDHITCLIPS + 1)));
  }
  RunnerClips::EndAnimJump(r);
}

// A landing this frame is not a fall: on a downhill slope the landing itself lowers the
// runner by more than the threshold every frame.
void RunnerJumps::UpdateFalling(Runner& r) {
  const bool copterUp = r.m_CopterBoostState == Runner::CopterBoostState::RiseUp ||
                        r.m_CopterBoostState == Runner::CopterBoostState::Flying;
  if (r.m_IsFalling || r.m_IsJumping || r.m_HangGlideState != HG::None || r.m_IsSliding ||
      r.IsInEagleStateCarrying() || copterUp)
    return;
  // The early return above leaves m_PrevY alone, so the first check after a jump compares with the
  // height from before the take-off.
  const float y = r.transform().position().y;
  if (!r.m_IsTouchingGround && y < r.m_PrevY - kFallThreshold) r.m_IsFalling = r.m_IsInAir = true;
  r.m_PrevY = y;
  if (r.m_IsFalling && r.m_HangGlideState == HG::None && !RunnerClips::IsPlaying(r, "JumpDownLoop1"))
    RunnerClips::Play(r, "JumpDownLoop1");
}

void RunnerJumps::UpdateAnimationMovements(Runner& r) {
  if (r.m_collider) {
    r.m_collider->setHeight(GetAnimColliderHeight(r));
    engine::Vector3 c = r.m_collider->center();
    c.y = r.m_IsSliding ? GetAnimColliderY() : r.m_colliderStartHeight;
    r.m_collider->setCenter(c);
  }
  if (r.m_IsJumping) {
    // The peak is recorded before a frame's step, the position after it. On level ground,
    // positions 2, 3, 2.5 go with peaks 0, 2, 3, so the third frame, 3 against 2.5, is the first
    // one found on the way down.
    if (!r.m_IsJumpingHitPeak && r.m_JumpPeak > r.m_JumpPosition) {
      r.m_IsJumpingHitPeak = true;
      if (!r.m_IsSliding) RunnerClips::StartAnimJumpUpToDown(r);
    }
  } else if (r.m_IsDipping) {
    if (!r.m_IsDippingHitPeak && r.m_DipPeak < r.m_DipPosition) {
      r.m_IsDippingHitPeak = true;
      if (RunnerClips::IsPlaying(r, "DiveLoop")) RunnerClips::EndAnimHGDive(r);
    }
  }
}

}  // namespace game
