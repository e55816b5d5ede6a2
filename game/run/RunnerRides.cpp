/*
 * Runs the eagle and copter rides as two state machines whose states, timers and velocities live
 * in the Runner passed to each call. Events start a ride through the On listeners, and the
 * per-frame updates then step it onward. The eagle passes from FlyToBeforeDestroyObstacles through
 * FlyTo and Carrying to FlyAway; the copter passes from RiseUp through Flying to Dropped. The Off
 * listeners set the state back to None and undo the track permissions, camera, loop sound and
 * visible ride object, while the Reset functions drop a ride without waiting for its last state.
 */
#include "game/run/RunnerRides.h"

#include <algorithm>
#include <cstdint>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/core/AudioClipFiles.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameManager.h"
#include "game/core/TimerManager.h"
#include "game/progression/PlayerData.h"
#include "game/run/Platform.h"
#include "game/run/PlatformManager.h"
#include "game/run/RunnerClips.h"
#include "game/run/ZorvinCamera.h"

namespace game {

namespace {
using ES = Runner::EagleState;
using CS = Runner::CopterBoostState;
using GE = GameEventManager;
using A = AudioClipFiles;
using Cam = ZorvinCamera::CameraType;

// Tags of this class's subscriptions, apart from the other runner collaborators' ones.
enum Tag : uintptr_t { kFeatherOn = 201, kFeatherOff, kCopterOn, kCopterOff };

// A subscription is identified by the runner and the tag, so removal must use the same pair as the
// subscription did.
void Bind(GameEventManager::GameEvent& e, Runner& r, uintptr_t tag, bool on, void (*fn)(Runner&)) {
  if (on) e.subscribe(&r, tag, [&r, fn] { fn(r); }, &r);
  else e.unsubscribe(&r, tag);
}

void Show(engine::SceneObject* o, bool on) {
  if (o) o->setActive(on);
}

void ChangeCam(Cam c) {
  if (ZorvinCamera* cam = ZorvinCamera::The()) cam->ChangeCam(c);
}

void PlayLoop(const std::string& clip) {
  if (GameManager* gm = GameManager::The()) gm->PlayLoopClip(clip);
}

void StopLoop(const std::string& clip) {
  if (GameManager* gm = GameManager::The()) gm->StopClipLoop(clip);
}

engine::Animation* EagleAnimation(Runner& r) {
  // The component is looked up once and kept in the runner; while none has been found, each call
  // tries again.
  if (!r.m_EagleAnimation && r.m_Eagle) r.m_EagleAnimation = r.m_Eagle->getComponent<engine::Animation>();
  return r.m_EagleAnimation;
}

// A ride timer that no manager advances (a scene without one) is advanced by the ride itself.
void AdvanceOwnTimer(const Runner& r, const std::shared_ptr<Timer>& t) {
  if (t && !r.m_rideTimersManaged) t->Update();
}
}  // namespace

void RunnerRides::Subscribe(Runner& r, bool on) {
  Bind(GE::PowerUpFeatherOnEvents, r, kFeatherOn, on, &PowerUpFeatherOnListener);
  Bind(GE::PowerUpFeatherOffEvents, r, kFeatherOff, on, &PowerUpFeatherOffListener);
  Bind(GE::CopterBoostOnEvents, r, kCopterOn, on, &CopterBoostOnListener);
  Bind(GE::CopterBoostOffEvents, r, kCopterOff, on, &CopterBoostOffListener);
}

void RunnerRides::SpawnTimers(Runner& r) {
  TimerManager* tm = TimerManager::The();
  // The flag tells AdvanceOwnTimer whether the ride must update its timers itself. Updating a
  // managed timer here as well would advance it twice per frame.
  r.m_rideTimersManaged = tm != nullptr;
  r.m_EagleTimer = tm ? tm->SpawnTimer() : std::make_shared<Timer>();
  r.m_CopterTimer = tm ? tm->SpawnTimer() : std::make_shared<Timer>();
}

void RunnerRides::SetEagleTrackPermissions(bool allow) {
  Platform::SetAllowBreaks(allow);
  Platform::SetAllowRamps(allow);
  Platform::SetAllowSequences(allow);
  Platform::SetAllowTurns(allow);
}

void RunnerRides::RemoveVerticalVelocity(Runner& r) {
  const engine::Vector3 up = r.transform().up();
  // Subtracts the part of the velocity that lies along the runner's up axis. With up (0, 1, 0), a
  // velocity of (3, 5, 10) becomes (3, 0, 10), so the forward speed is kept.
  r.m_Velocity -= up * engine::Vector3::dot(r.m_Velocity, up);
}

void RunnerRides::PowerUpFeatherOnListener(Runner& r) {
  // Without an eagle object the pickup changes nothing and is not counted.
  if (!r.m_Eagle) return;
  if (!r.m_EagleTimer) SpawnTimers(r);
  PlayerData::RoundEaglePowerUpCount(PlayerData::RoundEaglePowerUpCount() + 1);
  PlayerData::AllTimeEaglePowerUpCount(PlayerData::AllTimeEaglePowerUpCount() + 1);
  SetEagleTrackPermissions(false);
  r.m_EagleState = ES::FlyToBeforeDestroyObstacles;
  Show(r.m_Eagle, true);
  // The climb scales with the run's speed: with a maximum speed of 30 against an initial 20, an
  // initial rise velocity of 10 becomes 15.
  r.m_EagleRiseVelocity = r.m_VelocityMax / r.m_VelocityMaxInitial * r.m_EagleRiseVelocityInitial;
  if (engine::Animation* a = EagleAnimation(r)) {
    a->rewind("EagleStart");
    a->play("EagleStart");
    a->rewind("EagleLoop");
    // The loop is queued behind the start clip, so "EagleStart" ceasing to play is what moves the
    // ride on to carrying.
    a->playQueued("EagleLoop");
  }
  RunnerClips::Sound(A::Path(A::POWERUPFOLDER, A::EAGLE));
  PlayLoop(A::Path(A::POWERUPFOLDER, A::EAGLELOOP));
}

void RunnerRides::PowerUpFeatherOffListener(Runner& r) {
  if (r.m_EagleState == ES::None) return;
  r.m_EagleState = ES::None;
  SetEagleTrackPermissions(true);
  Show(r.m_Eagle, false);
  ChangeCam(Cam::BackCam);
  StopLoop(A::Path(A::POWERUPFOLDER, A::EAGLELOOP));
}

int RunnerRides::CalcPlatformCountWithEagle(const Runner& r) {
  const PlatformManager* pm = PlatformManager::The();
  if (!pm || !r.m_EagleTimer || pm->m_PlatformDepth <= 0.0f) return 0;
  // The number of whole platforms covered in the remaining time: speed 30 with 10 s left and a
  // depth of 40 gives 7.5, cut to 7.
  const float n = r.m_VelocityMax * r.m_EagleTimer->RetrieveTimeRemaining() / pm->m_PlatformDepth;
  return std::max(0, static_cast<int>(n));
}

void RunnerRides::ClearTrackAhead(Runner& r) {
  // The timer must start before the count below, which is worked out from its remaining time.
  r.m_EagleTimer->Start(PlayerData::EagleUpgradeTime());
  const int n = CalcPlatformCountWithEagle(r);
  if (PlatformManager* pm = PlatformManager::The()) {
    // With n = 7 and a platform count of 10 this gives 4; with n = 2 it would be -1 and is held at
    // 0.
    pm->m_EagleNoObstaclesPlatformCount = std::max(n - pm->m_PlatformCount + 7, 0);
    pm->m_EagleTokenSpawnPlatformCount = n;
    pm->DestroyObstaclesAndTokensOnAllPlatforms();
  }
  Platform::ResetObstacleSequence();
  // The eagle's peak is fixed once here, from the track height at this moment, whereas the
  // copter's peak is worked out again on every update.
  r.m_PeakEagleHeight = r.CalcBasePosition().y + r.m_PeakEagleYOffset;
  r.m_EagleState = ES::FlyTo;
}

void RunnerRides::StartCarrying(Runner& r) {
  ChangeCam(Cam::BackCamEagle);
  if (PlatformManager* pm = PlatformManager::The()) {
    // Splits the token platforms into those filled now and those left for later. A count of 20
    // gives end = 12 and leaves 20 - 12 + 4 = 12; a count of 5 gives end = 9 and leaves 0.
    const int end = std::min(pm->m_EagleTokenSpawnPlatformCount + 4, 12);
    pm->m_EagleTokenSpawnPlatformCount = pm->m_EagleTokenSpawnPlatformCount - end + 4;
    pm->InstantiateEagleTokens(4, end);
  }
  r.m_HasEagleHitPeak = false;
  r.m_EagleState = ES::Carrying;
  RunnerClips::Play(r, "EagleRideLoop");
}

void RunnerRides::StartFlyAway(Runner& r) {
  GE::TriggerTempInvincibilityOn();
  r.m_EagleState = ES::FlyAway;
  if (engine::Animation* a = EagleAnimation(r)) {
    a->rewind("EagleEnd");
    a->play("EagleEnd");
  }
  RunnerClips::Play(r, r.m_canAttack ? "WeaponDrawnLoop" : "Run");
}

// The track ahead is cleared once "EagleStart" has played 2.7 s, or as soon as it has
// stopped: a long frame (or a pause, during which clips play on) may step over that moment,
// and the ride must not wait for it for ever.
void RunnerRides::UpdateFeatherState(Runner& r) {
  AdvanceOwnTimer(r, r.m_EagleTimer);
  engine::Animation* a = EagleAnimation(r);
  if (!a || !r.m_EagleTimer) return;
  switch (r.m_EagleState) {
    case ES::FlyToBeforeDestroyObstacles: {
      const engine::AnimationState* s = a->state("EagleStart");
      const bool playing = a->isPlaying("EagleStart");
      if (!playing || (s && s->time() >= kEagleClearTime)) ClearTrackAhead(r);
      break;
    }
    case ES::FlyTo:
      if (!a->isPlaying("EagleStart")) StartCarrying(r);
      break;
    case ES::Carrying:
      if (!r.m_HasEagleHitPeak) {
        engine::Vector3 p = r.transform().position();
        // On reaching the peak the runner is set exactly to that height and loses its vertical
        // speed. The flag makes this happen once per ride, and no more lift is added afterwards.
        if (p.y >= r.m_PeakEagleHeight) {
          RemoveVerticalVelocity(r);
          p.y = r.m_PeakEagleHeight;
          r.transform().setPosition(p);
          r.m_HasEagleHitPeak = true;
        } else {
          r.AddRelativeVelocityY(r.m_EagleRiseVelocity * 0.05f);
        }
      }
      // The timer has been running since the track was cleared, so the rest of "EagleStart" counts
      // against it: with 10 s on the timer and 1 s of clip left, carrying lasts about 9 s. A ride
      // that has not reached its peak by then ends all the same.
      if (r.m_EagleTimer->IsFinished()) StartFlyAway(r);
      break;
    case ES::FlyAway:
      // The listener for this event sets the state to None; until that happens the event is raised
      // again on each update.
      if (!a->isPlaying("EagleEnd")) GE::TriggerPowerUpFeatherOff();
      break;
    case ES::None:
      break;
  }
}

void RunnerRides::TriggerPowerUpFeatherCutOff(Runner& r) {
  if (r.m_EagleState == ES::None) return;
  // The camera and track permissions are restored at once, but the eagle and its loop sound stay
  // until "EagleEnd" has played and the off event follows.
  StartFlyAway(r);
  ChangeCam(Cam::BackCam);
  SetEagleTrackPermissions(true);
}

void RunnerRides::ResetEagleState(Runner& r) {
  if (r.m_EagleState == ES::None) return;
  r.m_EagleState = ES::None;
  if (ZorvinCamera* cam = ZorvinCamera::The()) {
    cam->ChangeCam(Cam::BackCam);
    cam->ResetCameraPosition();
  }
  SetEagleTrackPermissions(true);
  Show(r.m_Eagle, false);
  StopLoop(A::Path(A::POWERUPFOLDER, A::EAGLELOOP));
}

void RunnerRides::CrossfadeAnimHelicopter(Runner& r, float duration) {
  Show(r.m_ZorvinHelicopter, true);
  RunnerClips::CrossFade(r, "HelicopterLoop", duration);
}

void RunnerRides::StopAnimHelicopter(Runner& r) {
  Show(r.m_ZorvinHelicopter, false);
  if (r.m_anim) r.m_anim->stop("HelicopterLoop");
}

void RunnerRides::CopterBoostOnListener(Runner& r) {
  if (!r.m_ZorvinHelicopter) return;
  if (!r.m_CopterTimer) SpawnTimers(r);
  r.m_CopterBoostState = CS::RiseUp;
  Platform::SetAllowBreaks(false);
  // The time starts at take-off, so a climb of 2 s out of 10 s leaves 8 s of level flight.
  r.m_CopterTimer->Start(r.m_CopterBoostStateDuration);
  ChangeCam(Cam::BackCamEagle);
  PlayLoop(A::COPTERLOOP);
  CrossfadeAnimHelicopter(r, 0.2f);
}

void RunnerRides::UpdateCopterBoostState(Runner& r) {
  AdvanceOwnTimer(r, r.m_CopterTimer);
  switch (r.m_CopterBoostState) {
    case CS::RiseUp: {
      // The base height is read again on each update, so the target follows the track while the
      // runner climbs.
      const float peak = r.CalcBasePosition().y + r.m_PeakCopterBoostYOffset;
      if (r.transform().position().y >= peak) {
        RemoveVerticalVelocity(r);
        r.m_CopterBoostState = CS::Flying;
      } else {
        r.AddRelativeVelocityY(r.m_CopterBoostRiseVelocity * 0.05f);
      }
      break;
    }
    case CS::Flying:
      if (r.m_CopterTimer && r.m_CopterTimer->IsFinished()) r.m_CopterBoostState = CS::Dropped;
      break;
    case CS::Dropped:
      GE::TriggerCopterBoostOff();
      GE::TriggerTempInvincibilityOn();
      // Without a listener nothing else ends the ride.
      if (r.m_CopterBoostState == CS::Dropped) CopterBoostOffListener(r);
      break;
    case CS::None:
      break;
  }
}

void RunnerRides::CopterBoostOffListener(Runner& r) {
  // Dropped can reach this function through the event and then directly; the check keeps the exit
  // steps from running twice.
  if (r.m_CopterBoostState == CS::None) return;
  Platform::SetAllowBreaks(true);
  StopAnimHelicopter(r);
  RunnerClips::Play(r, "Run");
  ChangeCam(Cam::BackCam);
  StopLoop(A::COPTERLOOP);
  r.m_CopterBoostState = CS::None;
}

void RunnerRides::ResetCopterState(Runner& r) {
  // The answer is taken before the state is cleared, as it decides whether there is a helicopter
  // and a sound to stop. Breaks are allowed again even when no ride was on.
  const bool wasOn = r.IsInCopterBoostState();
  r.m_CopterBoostState = CS::None;
  Platform::SetAllowBreaks(true);
  if (!wasOn) return;
  StopAnimHelicopter(r);
  StopLoop(A::COPTERLOOP);
}

void RunnerRides::OnContinue(Runner& r) {
  if (r.IsInCopterBoostState()) CrossfadeAnimHelicopter(r, 0.2f);
}

void RunnerRides::OnPause(Runner& r, bool paused) {
  for (engine::SceneObject* o : {r.m_Eagle, r.m_ZorvinHelicopter, r.m_HangGlider, r.m_tube})
    if (o)
      if (auto* a = o->getComponent<engine::Animation>()) a->setEnabled(!paused);
}

}  // namespace game
