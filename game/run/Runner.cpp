/*
 * Drives the runner frame by frame and hands most of the work to helper modules that operate on
 * this object's fields. onUpdate fixes the order: input, world re-centring, death, steering,
 * speed, position, then jumps, glides and rides. The speed-up steps, the distance count and the
 * re-centring are worked out here. The object also publishes hooks through which track and
 * progression code ask about the runner.
 */
#include "game/run/Runner.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/content/ObstacleHitTrigger.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameInput.h"
#include "game/core/GameManager.h"
#include "game/core/TransformOps.h"
#include "game/progression/PlayerData.h"
#include "game/progression/ProgressionHooks.h"
#include "game/run/AnimationOps.h"
#include "game/run/PlatformManager.h"
#include "game/run/RunnerClips.h"
#include "game/run/RunnerControls.h"
#include "game/run/RunnerCurves.h"
#include "game/run/RunnerEffects.h"
#include "game/run/RunnerGlide.h"
#include "game/run/RunnerGun.h"
#include "game/run/RunnerJumps.h"
#include "game/run/RunnerLanes.h"
#include "game/run/RunnerLife.h"
#include "game/run/RunnerModels.h"
#include "game/run/RunnerRides.h"
#include "game/run/SimpleCharacterShadow.h"
#include "game/run/TrackHooks.h"
#include "game/run/TubeIntro.h"

namespace game {

namespace {
engine::Singleton<Runner> s_the{"Runner"};
// Floats grow coarse far from the origin: near 10000 they step by about 0.001. Past this distance
// on x or z the world is moved back.
constexpr float kWorldBoundary = 10000.0f;
// How far a deadly volume's top may stand above the soles and still only be touched from above.
constexpr float kSoleContact = 0.01f;
}  // namespace

Runner* Runner::The() { return s_the.findByName(); }

void Runner::onCreate() {
  s_the.claim(this);
  SubscribeAll(true);
  // The hooks look the runner up on each call instead of capturing this object, so they answer
  // false or nothing when there is none.
  TrackHooks::ms_RunnerInCopterBoost = [] {
    const Runner* r = Runner::The();
    return r && r->IsInCopterBoostState();
  };
  TrackHooks::ms_RunnerInEagleState = [] {
    const Runner* r = Runner::The();
    return r && r->IsInEagleState();
  };
  ProgressionHooks::get().runnerModelName = [] {
    const Runner* r = Runner::The();
    return r ? std::optional<std::string>(r->m_currentRunner) : std::nullopt;
  };
}

void Runner::onDestroy() {
  SubscribeAll(false);
  // Only the instance that holds the slot clears the hooks; a duplicate being destroyed must not
  // cut off the live runner. The test has to come before the release below.
  if (s_the.get() == this) {
    ProgressionHooks::get().runnerModelName = nullptr;
    TrackHooks::ms_RunnerInCopterBoost = nullptr;
    TrackHooks::ms_RunnerInEagleState = nullptr;
  }
  s_the.release(this);
}

void Runner::onStart() {
  simpleShadow = sceneObject().getComponentInChildren<SimpleCharacterShadow>(true);
  m_collider = sceneObject().getComponent<engine::CapsuleCollider>();
  m_rigidbody = sceneObject().getComponent<engine::Rigidbody>();
  RunnerRides::SpawnTimers(*this);
  RunnerGun::Start(*this);
}

// Subscribing and unsubscribing share one list, so a module added here is also removed in
// onDestroy.
void Runner::SubscribeAll(bool on) {
  RunnerLife::Subscribe(*this, on);
  RunnerEffects::Subscribe(*this, on);
  RunnerRides::Subscribe(*this, on);
  RunnerGlide::Subscribe(*this, on);
  RunnerGun::Subscribe(*this, on);
}

// Runs once; later calls return at once, so the start position and collider height stay those of
// the first call.
void Runner::Init() {
  if (m_init) return;
  m_init = true;
  m_SwipeDeadZoneX = m_SwipeDeadZoneY = 0.1f;
  const float dpi = RunnerControls::InputDpiOrDefault();
  // Dividing by the dpi turns pixels into inches, so a swipe counts the same on different screens:
  // 80 pixels at 160 dpi give 0.5.
  m_swipeSpeedX = m_swipeSpeedY = 1.0f / dpi;
  startPosition = transform().localPosition();
  m_LaneDesired = Waypoint::Lane::Middle;
  if (m_tube) m_tubeAnim = m_tube->getComponent<engine::Animation>();
  if (!m_collider) m_collider = sceneObject().getComponent<engine::CapsuleCollider>();
  if (!m_rigidbody) m_rigidbody = sceneObject().getComponent<engine::Rigidbody>();
  // The resting height of the capsule's centre, which GetColliderCenterY also returns when there
  // is no collider.
  if (m_collider) m_colliderStartHeight = m_collider->center().y;
}

// Finds the base name anywhere in the model name, so costume variants map to their character. A
// name that matches none of the four gives the first.
std::string Runner::CalcCurrentRunnerBaseName() const {
  for (const char* base : {"Zorvin", "Bodrick", "Quennet", "Gullen"})
    if (m_currentRunner.find(base) != std::string::npos) return base;
  return "Zorvin";
}

bool Runner::IsInPowerUpMode() const {
  const GameManager* gm = GameManager::The();
  return m_invincibilityOn || m_isMagnetOn || (gm && gm->IsScoreMultiplierOn()) ||
         IsInEagleState();
}

bool Runner::IsInHangGlideSlerpAndLerpOutState() const {
  return m_HangGlideState == HangGlideStates::DivingDown || m_HangGlideState == HangGlideStates::SlerpCameraBackToNormal ||
         m_HangGlideState == HangGlideStates::LerpCameraBackToNormal;
}

// Differs from the test above at both ends: it includes the glide itself and leaves out the dive.
bool Runner::IsInHangGlideCameraState() const {
  return m_HangGlideState == HangGlideStates::CurrentlyHangGliding ||
         m_HangGlideState == HangGlideStates::SlerpCameraBackToNormal ||
         m_HangGlideState == HangGlideStates::LerpCameraBackToNormal;
}

void Runner::OnPointerEvent(PointerEvent kind, engine::Vector2 pixel) { RunnerControls::OnPointerEvent(*this, kind, pixel); }

engine::Vector3 Runner::CalcRunnerLaneBasePosition(Waypoint::Lane lane) {
  return RunnerLanes::CalcRunnerLaneBasePosition(*this, lane);
}
engine::Vector3 Runner::CalcObjectLaneBasePosition(const engine::Vector3& p, Waypoint::Lane lane) {
  return RunnerLanes::CalcObjectLaneBasePosition(*this, p, lane);
}
engine::Vector3 Runner::CalcBasePosition() { return RunnerLanes::CalcBasePosition(*this); }
float Runner::CalcBasePositionY() { return RunnerLanes::CalcBasePositionY(*this); }
engine::Vector3 Runner::CalcHalfwayCamTargetPosition() { return RunnerLanes::CalcHalfwayCamTargetPosition(*this); }
float Runner::GetColliderCenterY() const { return m_collider ? m_collider->center().y : m_colliderStartHeight; }

void Runner::MakeRunnerFall() { RunnerLife::MakeRunnerFall(*this); }
void Runner::OnObstacleContact(ObstacleHitTrigger& obstacle) { RunnerLife::OnObstacleContact(*this, obstacle); }

// A volume to run into that only meets the runner's soles from below is stood on, not hit:
// landing on a deck right at its edge touches the top of the deck's face.
void Runner::onTriggerEnter(engine::Collider& other) {
  if (!other.isTrigger()) return;
  auto* hit = other.sceneObject().getComponent<ObstacleHitTrigger>();
  if (!hit) return;
  // With the soles at height 2, a volume whose top is at 2.005 is stood on and one whose top is at
  // 2.05 is hit. Other responses are passed on whatever the height.
  if (hit->m_RunnerResponse == ObstacleHitTrigger::RunnerResponse::Collide && m_collider &&
      other.bounds().max.y <= m_collider->bounds().min.y + kSoleContact)
    return;
  OnObstacleContact(*hit);
}

void Runner::MakeRunnerDrawWeapon(KrellanCruiser::WeaponType weapon) { RunnerGun::MakeRunnerDrawWeapon(*this, weapon); }
bool Runner::HasRightWeapon(KrellanCruiser::WeaponType weapon) const { return RunnerGun::HasRightWeapon(weapon); }
void Runner::PlayFireTutorial(MiniGameManager::BossType bossType) { RunnerGun::PlayFireTutorial(*this, bossType); }

void Runner::SelectRunnerModel() { RunnerModels::SelectRunnerModel(*this); }
std::string Runner::DetermineCurrentCharacterModelName() const { return PlayerData::CurrentCharacterName(); }
void Runner::DisableAllAttachments() { RunnerModels::DisableAllAttachments(*this); }

void Runner::GameIntro() { RunnerLife::GameIntro(*this); }
void Runner::GameStart() { RunnerLife::GameStart(*this); }

void Runner::StopTubeIntro() { TubeIntro::StopTubeIntro(*this); }
void Runner::ForceStopTubeIntro() { TubeIntro::ForceStopTubeIntro(*this); }
void Runner::TriggerPowerUpFeatherCutOff() { RunnerRides::TriggerPowerUpFeatherCutOff(*this); }

void Runner::onLateUpdate() {
  if (!GameManager::The() || GameManager::m_isPaused) return;
  if (GameManager::m_currentGameplayState == GameManager::GameplayState::GamePlay_Intro) TubeIntro::UpdateTubeIntro(*this);
}

// Menus included: a touch that begins before a run is still tracked, and its requests are
// dropped by the run's start.
void Runner::FeedPointerFromTouches() {
  const int n = GameInput::touchCount();
  if (n <= 0) return;
  // Only the first touch steers; further fingers are ignored.
  const GameInput::Touch t = GameInput::GetTouch(0);
  const float h = static_cast<float>(engine::Screen::height());
  // Flips y to count from the top: on a screen 1000 high, 200 becomes 800. The delta below changes
  // its sign for the same reason.
  const engine::Vector2 pixel{t.position.x, h - t.position.y};
  switch (t.phase) {
    case GameInput::TouchPhase::Began:
      OnPointerEvent(PointerEvent::Down, pixel);
      break;
    case GameInput::TouchPhase::Moved:
      // A move without a recorded press gets one at the place the finger came from, so the drag
      // covers the whole movement.
      if (!m_touchDown) OnPointerEvent(PointerEvent::Down, pixel - engine::Vector2{t.deltaPosition.x, -t.deltaPosition.y});
      OnPointerEvent(PointerEvent::Drag, pixel);
      break;
    case GameInput::TouchPhase::Ended:
    case GameInput::TouchPhase::Canceled:
      // A release is passed on only if a press was, which keeps the two paired.
      if (m_touchDown) OnPointerEvent(PointerEvent::Up, pixel);
      break;
    case GameInput::TouchPhase::Stationary:
      break;
  }
}

void Runner::onUpdate() {
  FeedPointerFromTouches();

  GameManager* gm = GameManager::The();
  if (!gm || GameManager::m_isPaused) return;
  if (!GameManager::IsInGamePlay()) {
    if (simpleShadow) simpleShadow->Hide();
    return;
  }
  // Drops last frame's base position, so it is worked out afresh from where the runner is now.
  m_IsBasePositionCalculated = false;
  // After a hitch of half a second the runner moves on by 0.06 s only, instead of leaping over
  // track and obstacles.
  m_CappedTimeDeltaTime = std::min(engine::Time::deltaTime(), 0.06f);
  RunnerControls::UpdateControls(*this);
  // A slide ends by distance covered, not by time, so it is equally long at every speed.
  if (m_IsSliding && (transform().position() - m_SlidePositionStart).magnitude() > m_SlideDistanceDesired) {
    m_IsSliding = false;
    RunnerClips::EndAnimSliding(*this);
  }
  // Done before death, steering and movement, so that they all work with the shifted positions.
  UpdateBringWorldBackToZero();
  RunnerLife::UpdateDeathState(*this);
  // A dying runner takes no steering and no forward movement; UpdateDeathState above has already
  // had its turn.
  if (m_IsDying) return;
  if (m_ShootingState) m_ShootingState();
  RunnerControls::UpdateMovementFromControls(*this);
  RunnerLanes::UpdateWaypoints(*this);
  // Speed first, then position: UpdateVelocity moves by the velocity that has just been limited.
  // The lane steps after it work on the new position.
  UpdateForwardForce();
  UpdateVelocity();
  if (RunnerLanes::ShouldConstrainLaneTurn(*this)) RunnerLanes::ConstrainLaneTurn(*this);
  RunnerLanes::UpdateLaneChangeMovement(*this);
  RunnerJumps::UpdateAnimationMovements(*this);
  UpdateDistanceTravelled();
  RunnerJumps::UpdateExternalMovement(*this);
  RunnerJumps::UpdateFalling(*this);
  RunnerGlide::UpdateHangGlidingState(*this);
  UpdateSpeedUpDist();
  RunnerRides::UpdateFeatherState(*this);
  RunnerRides::UpdateCopterBoostState(*this);
  // Asked again, as the state may have changed since the top of the update. Blinking and the gun
  // also wait until the intro is over.
  if (!GameManager::IsInGamePlay() || m_isInIntro) return;
  UpdatePowerupBlink();
  if (m_IsDying) return;
  RunnerGun::UpdateHolster(*this);
  RunnerGun::UpdateShootingCoolOff(*this);
}

void Runner::AddRelativeVelocityZ(float delta) { m_Velocity += transform().forward() * delta; }
void Runner::AddRelativeVelocityY(float delta) { m_Velocity += transform().up() * delta; }
void Runner::UpdateVelocity() { transform().setPosition(transform().position() + m_Velocity * m_CappedTimeDeltaTime); }

// Speeds the runner up along its forward direction and then limits the result, so that the speed
// settles at the maximum.
void Runner::UpdateForwardForce() {
  // A bounce throws the runner backwards; it is over once acceleration has turned the velocity
  // forward again.
  if (m_IsBouncing && engine::Vector3::dot(m_Velocity, transform().forward()) > 0.0f) m_IsBouncing = false;
  if (RunnerControls::ShouldPauseRunnerForTutorial(*this)) {
    // Brakes by halves on each update, 20 to 10 to 5, instead of stopping dead.
    m_Velocity = m_Velocity * 0.5f;
  } else {
    AddRelativeVelocityZ(acceleration * m_CappedTimeDeltaTime);
  }
  const float limit = IsInCopterBoostState() ? m_VelocityMax * 2.0f : m_VelocityMax;
  if (RunnerGlide::IsClimbing(*this)) {
    // The launch climbs at the speed limit without losing the forward speed to it.
    const engine::Vector3 up = transform().up();
    const float climb = std::min(engine::Vector3::dot(m_Velocity, up), limit);
    // The upward part is taken out, the rest limited alone, and the climb added back. With a limit
    // of 30, a climb of 40 and a forward speed of 25, the climb is cut to 30 and the 25 stays.
    // Limiting both together would slow the run.
    m_Velocity = TransformOps::ConstrainVelocity(m_Velocity - up * engine::Vector3::dot(m_Velocity, up), limit) + up * climb;
    return;
  }
  m_Velocity = TransformOps::ConstrainVelocity(m_Velocity, limit);
}

void Runner::UpdateDistanceTravelled() {
  // Only the forward part counts, so sideways and vertical movement add nothing and a bounce
  // subtracts. At speed 40 a step of 0.05 s adds 40 * 0.05 * 0.15 = 0.3.
  m_distance += m_CappedTimeDeltaTime * engine::Vector3::dot(m_Velocity, transform().forward()) * 0.15f;
  if (m_distance - m_lastDistance > 10.0f) {
    GameEventManager::TriggerScoreUpdate(25);
    // The next award is measured from here, not from a multiple of 10: one given at 10.2 is
    // followed by one just past 20.2.
    m_lastDistance = m_distance;
  }
  // A bounce runs the distance back; the metres never go below 0, and the all-time counter
  // gains each whole metre once however often it is run over.
  const int meters = std::max(0, static_cast<int>(m_distance + 0.5f));
  if (meters != PlayerData::RoundMeters()) PlayerData::RoundMeters(meters);
  // With 120 metres credited, a bounce back to 117 adds nothing until the runner reaches 121,
  // which adds 1.
  if (meters > m_allTimeMetersCredited) {
    PlayerData::AllTimeMeters(PlayerData::AllTimeMeters() + (meters - m_allTimeMetersCredited));
    m_allTimeMetersCredited = meters;
  }
}

void Runner::UpdateSpeedUpDist() {
  m_SpeedUpDist += m_Velocity.magnitude() / 100.0f;
  if (m_SpeedUpDist > m_SpeedUpThreshold) IncSpeedUp();
}

// A jump or dive in flight keeps its arc over the ground: its vertical speed scales with the
// take-off speed, so the rest of it runs at the new speed along the same heights.
void Runner::RederiveJumpParameters() {
  // The old figures are read before the calls below overwrite them; their ratio rescales the
  // movement in flight.
  const float jumpStart = m_JumpAcceleration, dipStart = m_DipAcceleration;
  if (IsInHangGlideState()) {
    RunnerJumps::CalcHGJumpParameters(*this);
    RunnerJumps::CalcHGDipParameters(*this);
  } else {
    RunnerJumps::CalcJumpParameters(*this);
  }
  // If the jump figure rises from 20 to 30, a vertical speed of 8 becomes 12. A start of 0 is
  // skipped, as it has no ratio.
  if (m_IsJumping && jumpStart != 0.0f) m_JumpVelocity *= m_JumpAcceleration / jumpStart;
  if (m_IsDipping && dipStart != 0.0f) m_DipVelocity *= m_DipAcceleration / dipStart;
}

// Raises the speed limit and the animation speed by one step, so the legs keep up with the ground.
// At the highest step nothing changes. With a multiple of 1.1, a limit of 30 becomes 33.
void Runner::IncSpeedUp() {
  if (m_SpeedUpCount >= m_SpeedUpCountMax) return;
  ++m_SpeedUpCount;
  m_SpeedUpDist = 0.0f;
  m_VelocityMax *= m_speedIncreaseMultiple;
  m_animationSpeed *= m_animSpeedIncreaseMultiple;
  if (m_anim) AnimationOps::SetAnimationSpeed(*m_anim, m_animationSpeed);
  // Comes last, so the jump figures are worked out after the new limit is in place.
  RederiveJumpParameters();
}

// Undoes exactly one step of IncSpeedUp by dividing by the same multiples. At step 0 it does
// nothing, so the runner never drops below its starting limit.
void Runner::DecSpeedUp() {
  if (m_SpeedUpCount <= 0) return;
  --m_SpeedUpCount;
  m_SpeedUpDist = 0.0f;
  m_VelocityMax /= m_speedIncreaseMultiple;
  m_animationSpeed /= m_animSpeedIncreaseMultiple;
  if (m_anim) AnimationOps::SetAnimationSpeed(*m_anim, m_animationSpeed);
  RederiveJumpParameters();
}

// Shifts by the whole boundary rather than to the exact origin: x = 10004 becomes 4 and x = -10004
// becomes -4. Each axis is tested alone, and height is untouched.
void Runner::UpdateBringWorldBackToZero() {
  engine::Vector3 p = transform().position();
  float a = 0.0f, c = 0.0f;
  if (p.x > kWorldBoundary) a = kWorldBoundary;
  else if (p.x < -kWorldBoundary) a = -kWorldBoundary;
  if (p.z > kWorldBoundary) c = kWorldBoundary;
  else if (p.z < -kWorldBoundary) c = -kWorldBoundary;
  if (a == 0.0f && c == 0.0f) return;
  const engine::Vector3 shift{-a, 0.0f, -c};
  transform().setPosition(p + shift);
  // The jump back is not a movement through the world, so the collider must not treat it as one.
  if (m_collider) m_collider->resetSweep();
  // World points the runner keeps move with the world, so that a slide, a jump or an arc in
  // progress goes on where it was.
  m_SlidePositionStart += shift;
  m_JumpStartPos += shift;
  m_DipStartPos += shift;
  // Gets the plain amounts, not the negated shift, because the manager subtracts them itself.
  if (PlatformManager* pm = PlatformManager::The()) pm->MinusOffMaxWorldBoundary(a, c);
  // The curve depends on waypoint positions, so it is worked out again only after the pieces have
  // moved.
  if (m_WaypointPrev && m_WaypointCur && m_WaypointPrev->IsPizzaSlice()) RunnerCurves::CalcPizzaSlices(*this);
}

void Runner::UpdatePowerupBlink() { RunnerEffects::UpdatePowerupBlink(*this); }

}  // namespace game
