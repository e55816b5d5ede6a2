/*
 * Drives the runner through the life of a run by answering game events and contacts with
 * obstacles. Subscribe connects the handlers to the event hub; the intro and start handlers share
 * one set of resets, while the continue handler keeps the run's progress and moves the runner to a
 * free lane. A deadly contact marks the runner as dying and either raises game over at once or
 * leaves it to UpdateDeathState, which has to be called repeatedly to play the fall, then the
 * rise, and then raise the event. All state lives in the Runner passed in, so these static
 * functions depend on the flags and timers that earlier calls left there.
 */
#include "game/run/RunnerLife.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/content/ObstacleHitTrigger.h"
#include "game/core/AudioClipFiles.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameManager.h"
#include "game/progression/PlayerData.h"
#include "game/run/AnimationOps.h"
#include "game/run/RunnerClips.h"
#include "game/run/RunnerControls.h"
#include "game/run/RunnerEffects.h"
#include "game/run/RunnerGlide.h"
#include "game/run/RunnerGun.h"
#include "game/run/RunnerJumps.h"
#include "game/run/RunnerRides.h"
#include "game/run/TubeIntro.h"
#include "game/run/LaneLocations.h"
#include "game/run/RunnerLanes.h"
#include "game/screens/front/GlobalGUIManager.h"
#include "game/screens/run/TutorialGUIManager.h"

namespace game {

namespace {
using engine::Vector3;
using Lane = Waypoint::Lane;
using HG = Runner::HangGlideStates;
using GE = GameEventManager;

// Each hub event used by Subscribe has its own tag. Together with the runner's address it names
// the subscription, so the same pair has to be given when unsubscribing.
enum Tag : uintptr_t {
  kIntro = 1,
  kStart,
  kOver,
  kContinue,
  kPause,
  kUnPause,
  kRestart,
  kBehind,
  kFront,
};

// The stored callback holds the runner by reference, so the subscription must be removed before
// the runner is destroyed. Handlers are plain function pointers, which lambdas without captures
// also convert to.
void Bind(GameEventManager::GameEvent& e, Runner& r, uintptr_t tag, bool on, void (*fn)(Runner&)) {
  if (on) e.subscribe(&r, tag, [&r, fn] { fn(r); }, &r);
  else e.unsubscribe(&r, tag);
}

void Show(engine::SceneObject* o, bool on) {
  if (o) o->setActive(on);
}

void SetKinematic(Runner& r, bool on) {
  if (r.m_rigidbody) r.m_rigidbody->setKinematic(on);
}
}  // namespace

void RunnerLife::Subscribe(Runner& r, bool on) {
  Bind(GE::GameIntro, r, kIntro, on, &GameIntro);
  Bind(GE::GameStart, r, kStart, on, &GameStart);
  Bind(GE::GameOver, r, kOver, on, &GameOver);
  Bind(GE::GameContinue, r, kContinue, on, &GameContinueEvent);
  Bind(GE::GamePause, r, kPause, on, &GamePause);
  Bind(GE::GameUnPause, r, kUnPause, on, &GameUnPause);
  Bind(GE::GameRestartMenu, r, kRestart, on, &GoToGameRestartMenuListener);
  // The reversal lasts until the front attack event arrives or ResetControlStuff clears the flag,
  // which both the intro and the start do.
  Bind(GE::BossBehindAttack, r, kBehind, on, [](Runner& x) { x.m_reverseControls = true; });
  Bind(GE::BossFrontAttack, r, kFront, on, [](Runner& x) { x.m_reverseControls = false; });
}

void RunnerLife::GameIntro(Runner& r) {
  r.m_isInIntro = true;
  r.Init();
  r.m_IsBasePositionCalculated = false;
  ResetMovement(r);
  r.SelectRunnerModel();
  ResetHGStuff(r);
  ResetBossStuff(r);
  ResetAnimStuff(r);
  ResetPowerups(r);
  ResetControlStuff(r);
  ResetPlatformData(r);
  RunnerJumps::CalcJumpParameters(r);
  ResetEagleState(r);
  ResetCopterState(r);
  r.m_IsDying = r.m_IsInDeathFallingState = r.m_IsBouncing = false;
  // The text is only cached here; GameStart shows it once the intro is over, under the same
  // condition.
  if (!PlayerData::ShouldNotShowTutorial()) TutorialGUIManager::The().CacheInstructionText("_TUTORIAL_WELCOME_");
  if (GlobalGUIManager* gui = GlobalGUIManager::The()) gui->ShowHUDOnGameIntro();
  TubeIntro::StartTubeIntro(r);
}

// Repeats the intro's resets, so nothing that changed while the intro played carries into the run.
// Unlike GameIntro it also hides the helicopter, and it neither calls Init nor selects the model
// again.
void RunnerLife::GameStart(Runner& r) {
  r.m_isInIntro = false;
  r.m_IsBasePositionCalculated = false;
  ResetMovement(r);
  ResetHGStuff(r);
  ResetHelicopter(r);
  ResetBossStuff(r);
  ResetAnimStuff(r);
  ResetPowerups(r);
  ResetControlStuff(r);
  ResetPlatformData(r);
  RunnerJumps::CalcJumpParameters(r);
  ResetEagleState(r);
  ResetCopterState(r);
  r.m_IsDying = r.m_IsInDeathFallingState = r.m_IsBouncing = false;
  if (GlobalGUIManager* gui = GlobalGUIManager::The()) gui->ShowHUDonGameStart();
  RunnerClips::StartAnimFromInAirToRun(r);
  Show(r.m_tube, false);
  // Cleared first, so a player who is past the tutorial does not keep a state from an earlier run;
  // the branch below then locks normal input for the others.
  r.m_TutorialState = Runner::TutorialState::None;
  if (!PlayerData::ShouldNotShowTutorial()) {
    TutorialGUIManager::The().ShowCachedInstructionText(4.0f, false);
    r.m_TutorialState = Runner::TutorialState::NormalInputLocked;
  }
}

void RunnerLife::GameOver(Runner& r) {
  // Stays kinematic until ResetMovement or GameContinueEvent turns it off again.
  SetKinematic(r, true);
  GE::TriggerInvincibilityOff();
  GE::TriggerPowerUpMagnetOff();
  ResetEagleState(r);
  r.DisableAllAttachments();
}

void RunnerLife::GoToGameRestartMenuListener(Runner& r) {
  ResetEagleState(r);
  ResetCopterState(r);
  ResetAnimSpeed(r);
}

void RunnerLife::GamePause(Runner& r) {
  RunnerRides::OnPause(r, true);
  // GameUnPause writes this copy back after the body has stopped being kinematic, so the runner
  // resumes with the speed it had.
  r.m_velocityAtPause = r.m_Velocity;
  SetKinematic(r, true);
  if (GameManager* gm = GameManager::The()) gm->PauseMusic();
}

void RunnerLife::GameUnPause(Runner& r) {
  RunnerRides::OnPause(r, false);
  SetKinematic(r, false);
  r.m_Velocity = r.m_velocityAtPause;
  if (GameManager* gm = GameManager::The()) gm->ResumeMusic();
  RunnerGun::DrawAgainAfterPause(r);
}

void RunnerLife::OnObstacleContact(Runner& r, ObstacleHitTrigger& obstacle) {
  if (r.IsInCopterBoostState()) return;
  const engine::SceneObject& o = obstacle.sceneObject();
  std::string tag = o.tag();
  // Colliders are often untagged children of the tagged obstacle, so the parent's tag picks the
  // sound in that case. Only one level up is looked at.
  if (tag == "Untagged" && o.parent()) tag = o.parent()->tag();
  if (GameManager* gm = GameManager::The()) gm->DoObstacleSound(tag);
  // Stored before the dying check, so a further contact during the death sequence still replaces
  // the distance that PlaceRunnerAtXZContinuePosition will use.
  r.m_ShouldUseDeathPlacementDistance = obstacle.m_ShouldUseDeathPlacementDistance;
  r.m_DeathPlacementDistance = obstacle.m_DeathPlacementDistance;
  if (r.m_IsDying) return;
  if (obstacle.m_RunnerResponse == ObstacleHitTrigger::RunnerResponse::Collide) MakeRunnerCollide(r);
  else MakeRunnerFall(r);
}

void RunnerLife::MakeRunnerCollide(Runner& r) {
  // An invincible runner is thrown back instead of dying. Further contacts are ignored while it is
  // bouncing or has reversed a lane change, so one obstacle does not count as several bounces.
  if (r.m_invincibilityOn) {
    if (r.m_IsBouncing || r.m_DidReverseLaneChange) return;
    r.m_HasSwipedForHardTurn = false;
    // Forward speed is removed first, so the push back is the same however fast the runner was
    // going.
    r.m_Velocity = Vector3{};
    r.m_IsBouncing = true;
    PlayerData::RoundBouncesWhileInvincible(PlayerData::RoundBouncesWhileInvincible() + 1);
    r.AddRelativeVelocityZ(-100.0f);
    return;
  }
  r.m_IsDying = true;
  RunnerJumps::FinishJump(r);
  r.m_IsSliding = false;
  RunnerRides::PowerUpFeatherOffListener(r);
  // On foot the hit animation starts and game over is raised at once. With a hang glider the
  // runner drops first, and UpdateDeathState raises the event at the end of the sequence.
  if (r.m_HangGlideState == HG::None) {
    RunnerClips::StartAnimHitObstacle(r);
    GE::TriggerGameOver();
    return;
  }
  RunnerJumps::FinishDip(r);
  RunnerClips::CrossFade(r, "Fall", 0.2f);
  // The blend takes m_fallDuration, the same time UpdateDeathState gives the falling phase. The
  // state is looked up first because the clip may be absent from this model.
  if (r.m_anim && r.m_anim->state("HelicopterLoop")) {
    if (engine::AnimationState* s =
            r.m_anim->crossFadeQueued("HelicopterLoop", r.m_fallDuration, engine::QueueMode::PlayNow))
      s->setSpeed(r.m_animationSpeed);
  }
  // Detached with its world pose kept, so the glider stays where it was while the runner drops.
  // GameContinueEvent attaches it again.
  if (r.m_HangGlider) r.m_HangGlider->transform().setParent(nullptr, true);
  r.m_IsInDeathFallingState = true;
  r.m_Velocity = Vector3{};
  r.AddRelativeVelocityZ(-8.0f);
}

// Invincibility is not consulted here, unlike in MakeRunnerCollide. Game over is not raised here
// either; it follows from UpdateDeathState once the fall and the rise have run their time.
void RunnerLife::MakeRunnerFall(Runner& r) {
  RunnerJumps::FinishJump(r);
  r.m_IsSliding = false;
  RunnerRides::PowerUpFeatherOffListener(r);
  RunnerClips::Sound(AudioClipFiles::FALL);
  RunnerClips::StartAnimFalling(r);
  r.m_IsDying = true;
  r.m_IsInDeathFallingState = true;
}

void RunnerLife::UpdateDeathState(Runner& r) {
  if (!r.m_IsDying) return;
  const float dt = r.m_CappedTimeDeltaTime;
  engine::Transform& me = r.transform();
  // Damps only forward motion and leaves y to the fall and rise below. The backward push given by
  // MakeRunnerCollide has a negative dot product and so is not damped.
  if (Vector3::dot(r.m_Velocity, me.forward()) > 0.0f) {
    r.m_Velocity.x *= 0.525f;
    r.m_Velocity.z *= 0.525f;
  }
  if (r.m_IsInDeathFallingState) {
    // Despite its name this holds the time elapsed in the fall, as m_RiseStartTime does for the
    // rise. Both have to be zero when a death begins; ResetMovement and GameContinueEvent see to
    // that.
    r.m_fallStartTime += dt;
    r.AddRelativeVelocityY(-r.m_DeathFallVelocity * dt);
    if (r.m_currentRunnerModel) {
      const engine::Quaternion turned = me.rotation() * engine::Quaternion::angleAxis(180.0f, Vector3::up());
      // The model turns half round over the fall while the runner's own transform keeps its
      // heading. With a fall of 2 seconds, 0.5 seconds in gives f = 0.25, a turn of 45 degrees.
      const float f = std::clamp(r.m_fallStartTime / r.m_fallDuration, 0.0f, 1.0f);
      r.m_currentRunnerModel->transform().setRotation(engine::Quaternion::slerp(me.rotation(), turned, f));
    }
    // The rise begins with the next call, since the branch was already chosen for this one.
    if (r.m_fallStartTime > r.m_fallDuration) r.m_IsInDeathFallingState = false;
  } else {
    const bool copterShown = r.m_ZorvinHelicopter && r.m_ZorvinHelicopter->activeSelf();
    if (!copterShown) {
      RunnerClips::StartAnimHelicopter(r);
      if (GameManager* gm = GameManager::The()) gm->PlayLoopClip(AudioClipFiles::COPTERLOOP);
    }
    // Tested before the time is added, so the rise ends on the first call that finds it already
    // over its duration. The model is turned back to the runner's heading before the event goes
    // out.
    if (r.m_RiseStartTime > r.m_RiseDuration) {
      if (r.m_currentRunnerModel) r.m_currentRunnerModel->transform().setRotation(me.rotation());
      GE::TriggerGameOver();
      if (GameManager* gm = GameManager::The()) gm->StopClipLoop(AudioClipFiles::COPTERLOOP);
    }
    r.m_RiseStartTime += dt;
    r.AddRelativeVelocityY(r.m_DeathRiseVelocity * dt);
  }
  r.UpdateVelocity();
}

// Shifts the runner along its level heading and keeps its height. A negative distance is backward:
// facing +Z at z = 200, the default of -60 gives z = 140. If the heading is vertical there is no
// level direction, and the runner stays put.
void RunnerLife::PlaceRunnerAtXZContinuePosition(Runner& r) {
  engine::Transform& me = r.transform();
  Vector3 f = me.forward();
  f.y = 0.0f;
  if (f.magnitude() <= 0.00001f) return;
  f = f.normalized();
  const float d = r.m_ShouldUseDeathPlacementDistance ? r.m_DeathPlacementDistance : -60.0f;
  me.setPosition(me.position() + f * d);
}

engine::Vector3 RunnerLife::CalcStartPositionForContinueRunner(Runner& r, Waypoint& waypoint) {
  return CalcStartPositionForContinueRunner(r, waypoint, waypoint.m_LaneForPlacementOnDeath);
}

// Keeps the current lane if it is among the allowed ones, otherwise passes the whole mask on for
// PlaceRunnerStartPosition to choose from. In the left lane with M and R allowed, no bit matches
// and the runner goes to the middle. A mask of 0 gives no information, so the current lane is
// kept.
engine::Vector3 RunnerLife::CalcStartPositionForContinueRunner(Runner& r, Waypoint& waypoint, int allowed) {
  Vector3 result;
  if (allowed == 0) {
    result = r.CalcRunnerLaneBasePosition(r.m_LaneCur);
  } else {
    int flag = 0;
    switch (r.m_LaneCur) {
      case Lane::Left: flag = LaneLocations::L; break;
      case Lane::Middle: flag = LaneLocations::M; break;
      case Lane::Right: flag = LaneLocations::R; break;
      default: break;
    }
    // A lane that is none of the three has no flag, so the position the runner already has is
    // returned.
    if (flag == 0) result = r.transform().position();
    else result = PlaceRunnerStartPosition(r, (flag & allowed) ? flag : allowed, waypoint);
  }
  // The obstacle's distance serves one continue only. PlaceRunnerAtXZContinuePosition must
  // therefore have run before this point.
  r.m_ShouldUseDeathPlacementDistance = false;
  r.m_DeathPlacementDistance = 0.0f;
  return result;
}

// Changes m_LaneCur as well as returning a position. With several flags set the middle wins, then
// left, then right; with none set it is the middle.
engine::Vector3 RunnerLife::PlaceRunnerStartPosition(Runner& r, int laneLocation, Waypoint&) {
  if (laneLocation & LaneLocations::M) r.m_LaneCur = Lane::Middle;
  else if (laneLocation & LaneLocations::L) r.m_LaneCur = Lane::Left;
  else if (laneLocation & LaneLocations::R) r.m_LaneCur = Lane::Right;
  else r.m_LaneCur = Lane::Middle;
  return r.CalcRunnerLaneBasePosition(r.m_LaneCur);
}

// Every flag in laneLocation must be allowed, not just one of them; a value of 0 therefore passes.
bool RunnerLife::CanPlaceRunnerInLaneContinue(int laneLocation, const Waypoint& waypoint) {
  return (laneLocation & waypoint.m_LaneForPlacementOnDeath) == laneLocation;
}

// The order matters: the runner is moved back, the waypoints are found anew from there, and the
// lane position is then worked out from those waypoints. Distance and top speed are not touched,
// so the run goes on from where it stood.
void RunnerLife::GameContinueEvent(Runner& r) {
  r.m_HasSwipedForHardTurn = false;
  r.m_isInIntro = false;
  engine::Transform& me = r.transform();
  const Vector3 p0 = me.position();
  // The lanes left free where the run ended: 60 units back is often on the piece before the
  // one holding the obstacle, whose own lanes say nothing of it, and the runner would be put
  // straight back in front of it.
  const int freeAtDeath = r.m_WaypointCur ? r.m_WaypointCur->m_LaneForPlacementOnDeath : 0;
  PlaceRunnerAtXZContinuePosition(r);
  RunnerLanes::ResetWaypointsBasedOnPosition(r);
  // Without a current waypoint the runner returns to where it died, which undoes the step back
  // made above.
  Vector3 target = p0;
  if (r.m_WaypointCur)
    target = CalcStartPositionForContinueRunner(r, *r.m_WaypointCur,
                                                freeAtDeath != 0 ? freeAtDeath : r.m_WaypointCur->m_LaneForPlacementOnDeath);
  else engine::Log::error("GameContinueEvent() m_WaypointCur == null ---This should NEVER happen");
  me.setPosition(target);
  RunnerLanes::ResetLaneChange(r);
  if (RunnerLanes::IsWaitingForHardTurnSwipe(r)) RunnerLanes::ForceChangeLanesInInvincibleMode(r);
  // Follows everything above that may change m_LaneCur, so that no lane change is left pending
  // when the run resumes.
  r.m_LaneDesired = r.m_LaneCur;
  SetKinematic(r, false);
  r.sceneObject().setActive(false);
  r.sceneObject().setActive(true);
  r.m_fallStartTime = r.m_RiseStartTime = 0.0f;
  r.m_IsDying = r.m_IsInDeathFallingState = r.m_IsBouncing = r.m_IsSliding = false;
  r.m_Velocity = Vector3{};
  Show(r.m_ZorvinHelicopter, false);
  if (r.m_canAttack && r.m_weapon) r.m_weapon->setActive(true);
  r.m_powerupCooldown = false;
  if (r.m_currentRunnerModel) r.m_currentRunnerModel->transform().setRotation(me.rotation());
  r.m_IsBasePositionCalculated = false;
  // Taken from the new position, so the height at the place of death is not carried over as the
  // previous one.
  r.m_PrevY = me.position().y;
  if (r.m_HangGlideState == HG::None) {
    RunnerClips::Play(r, r.m_canAttack ? "WeaponDrawnLoop" : "Run");
  } else if (r.m_HangGlider && r.m_HGAttachTransform) {
    // Puts back the glider that MakeRunnerCollide detached. The zero local position and identity
    // rotation set it exactly on the attach point.
    r.m_HangGlider->transform().setParent(r.m_HGAttachTransform, false);
    r.m_HangGlider->transform().setLocalPosition(Vector3{});
    r.m_HangGlider->transform().setLocalRotation(engine::Quaternion::identity());
  }
  RunnerGlide::OnContinue(r);
  RunnerRides::OnContinue(r);
}

// Puts the runner at its start position in the middle lane and clears speed, distance, jump, slide
// and dip state. It leaves the dying, death-fall and bouncing flags alone; GameIntro and GameStart
// clear those themselves.
void RunnerLife::ResetMovement(Runner& r) {
  RunnerLanes::ResetLaneChange(r);
  r.m_LaneDesired = r.m_LaneCur = Lane::Middle;
  engine::Transform& me = r.transform();
  me.setLocalPosition(r.startPosition);
  SetKinematic(r, false);
  if (r.m_rigidbody) r.m_rigidbody->setVelocity(Vector3{});
  r.m_Velocity = Vector3{};
  me.setRotation(engine::Quaternion::identity());
  r.m_SpeedUpCount = 0;
  r.m_SpeedUpDist = 0.0f;
  r.m_HasSwipedForHardTurn = false;
  // Restored along with the speed-up counters, so a new run does not begin at the top speed the
  // last one reached.
  r.m_VelocityMax = r.m_VelocityMaxInitial;
  r.m_fallStartTime = r.m_RiseStartTime = 0.0f;
  r.m_distance = r.m_lastDistance = 0.0f;
  r.m_allTimeMetersCredited = 0;
  r.m_ShouldUseDeathPlacementDistance = false;
  r.m_DeathPlacementDistance = 0.0f;
  r.m_velocityAtPause = Vector3{};
  r.m_IsInSuperJumpTrigger = false;
  r.m_IsJumping = r.m_IsJumpingHitPeak = r.m_IsInAir = r.m_IsFalling = r.m_IsSliding = r.m_IsDipping = false;
  r.m_JumpVelocity = r.m_JumpPosition = r.m_DipVelocity = r.m_DipPosition = 0.0f;
  r.m_PrevY = r.startPosition.y;
  if (r.m_currentRunnerModel) r.m_currentRunnerModel->transform().setLocalPosition(Vector3{});
  if (r.m_collider) r.m_collider->resetSweep();
}

// Stops whatever is playing, so the caller has to start a clip afterwards, as GameStart does.
// ResetAnimSpeed restores the speed without stopping the clip.
void RunnerLife::ResetAnimStuff(Runner& r) {
  r.m_animationSpeed = r.m_startAnimSpeed;
  if (!r.m_anim) return;
  r.m_anim->stop();
  AnimationOps::SetAnimationSpeed(*r.m_anim, r.m_animationSpeed);
}

void RunnerLife::ResetAnimSpeed(Runner& r) {
  r.m_animationSpeed = r.m_startAnimSpeed;
  if (r.m_anim) AnimationOps::SetAnimationSpeed(*r.m_anim, r.m_animationSpeed);
}

void RunnerLife::ResetHelicopter(Runner& r) { Show(r.m_ZorvinHelicopter, false); }

void RunnerLife::ResetPowerups(Runner& r) {
  r.m_invincibilityOn = false;
  r.m_powerupCooldown = false;
  RunnerEffects::ResetPowerUpEffects(r);
}

// Requests made in the menus or during the intro (a swipe through the character capsules,
// say) are dropped, so the run does not start with a lane change or a jump.
void RunnerLife::ResetControlStuff(Runner& r) {
  r.m_reverseControls = false;
  RunnerControls::ClearRequests(r);
}

// Until waypoints are assigned again, code reading them must allow for null, as GameContinueEvent
// does.
void RunnerLife::ResetPlatformData(Runner& r) { r.m_WaypointCur = r.m_WaypointPrev = r.m_WaypointHardTurn = nullptr; }

void RunnerLife::ResetHGStuff(Runner& r) { RunnerGlide::ResetHGStuff(r); }

void RunnerLife::ResetBossStuff(Runner& r) { RunnerGun::ResetBossStuff(r); }

void RunnerLife::ResetEagleState(Runner& r) { RunnerRides::ResetEagleState(r); }
void RunnerLife::ResetCopterState(Runner& r) { RunnerRides::ResetCopterState(r); }

// Covers the shared resets but not the eagle and copter states or the death flags, which GameIntro
// and GameStart handle in addition.
void RunnerLife::ResetAllVars(Runner& r) {
  ResetMovement(r);
  ResetHGStuff(r);
  ResetHelicopter(r);
  ResetBossStuff(r);
  ResetAnimStuff(r);
  ResetPowerups(r);
  ResetControlStuff(r);
  ResetPlatformData(r);
  RunnerJumps::CalcJumpParameters(r);
}

}  // namespace game
