#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/content/KrellanCruiser.h"
#include "game/run/Waypoint.h"

namespace engine {
class Animation;
class CapsuleCollider;
class Rigidbody;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class GunBeam;
class ObstacleHitTrigger;
class SimpleCharacterShadow;
class Timer;

// The player character controller, on the scene object "Runner". It moves by its own
// velocity along the waypoints of its lane, holds its height on the lane line under it, turns
// swipes and keys into moves, and counts the distance run. Its capsule and rigid body serve
// trigger contacts only.
//
// The state lives here; the work is done by collaborators that act on it: RunnerControls
// (input and tutorial gating), RunnerLanes (lane changes, waypoints, turns, base positions),
// RunnerCurves (arcs), RunnerJumps (jump, dip, slide, fall, collider), RunnerLife (game
// events, collisions, death, continue, resets) and RunnerClips (the character's clips).
class Runner : public engine::Cloneable<Runner> {
 public:
  enum class EagleState : int32_t { FlyToBeforeDestroyObstacles = 0, FlyTo = 1, Carrying = 2, FlyAway = 3, None = 4 };
  enum class CopterBoostState : int32_t { RiseUp = 0, Flying = 1, Dropped = 2, None = 3 };
  enum class TutorialState : int32_t {
    NormalInputLocked = 0,
    PauseWaitForSwipeLeft = 1,
    PauseWaitForSwipeRight = 2,
    PauseWaitForJump = 3,
    PauseWaitForSlide = 4,
    PauseWaitForFire = 5,
    None = 6,
  };
  enum class HangGlideStates : int32_t {
    StartedJumpBeforeLaunch = 0,
    DoingJumpBeforeLaunch = 1,
    FinishedJumpTimeToLaunch = 2,
    BeenLaunchedStart = 3,
    BeenLaunchedLoop = 4,
    FinishedLaunch = 5,
    CruisingToHangGlideArea = 6,
    CurrentlyHangGliding = 7,
    DivingDown = 8,
    SlerpCameraBackToNormal = 9,
    LerpCameraBackToNormal = 10,
    None = 11,
  };
  // One step of a multi-frame sequence (the shot sequence), run once a frame while set.
  using ActionState = std::function<void()>;

  // The pointer events the swipe recogniser takes, positions in pixels with y growing down.
  enum class PointerEvent { Down, Drag, Up };

  // The registered runner, else the one on the object named "Runner", else none.
  static Runner* The();

  // One-time preparation for runs (the first game intro); nothing on later calls.
  void Init();

  // Model names: the first of "Zorvin", "Bodrick", "Quennet", "Gullen" that the model in use
  // contains, "Zorvin" when none.
  std::string CalcCurrentRunnerBaseName() const;
  const std::string& currentRunner() const { return m_currentRunner; }
  void currentRunner(std::string name) { m_currentRunner = std::move(name); }
  engine::SceneObject* CurrentRunnerModel() const { return m_currentRunnerModel; }
  float m_Distance() const { return m_distance; }
  float VelocityMax() const { return m_VelocityMax; }
  bool CanAttack() const { return m_canAttack; }
  engine::Transform* introCamPos() const { return m_introCamPos; }
  float PeakEagleHeight() const { return m_PeakEagleHeight; }

  // State queries other subsystems decide with.
  bool IsInPowerUpMode() const;
  bool IsInvincible() const { return m_invincibilityOn; }
  bool IsInEagleState() const { return m_EagleState < EagleState::None; }
  bool IsInEagleStateCarrying() const { return m_EagleState == EagleState::Carrying; }
  bool IsInCopterBoostState() const { return m_CopterBoostState < CopterBoostState::None; }
  bool IsFlyingAllowingLaneChangeAnims() const { return !IsInCopterBoostState() && !IsInEagleStateCarrying(); }
  bool IsInHangGlideState() const { return m_HangGlideState != HangGlideStates::None; }
  bool IsInHangGlidePrepareState() const { return m_HangGlideState < HangGlideStates::CurrentlyHangGliding; }
  bool IsInHangGlideSlerpAndLerpOutState() const;
  bool IsInHangGlideCameraState() const;
  bool IsTouchingGround() const { return m_IsTouchingGround; }
  bool IsInAir() const { return m_IsInAir; }
  bool IsInJumpState() const { return m_IsJumping; }
  bool IsInDipState() const { return m_IsDipping; }
  bool IsInSlideState() const { return m_IsSliding; }
  bool IsInDeathState() const { return m_IsDying; }
  bool IsInDeathFallingState() const { return m_IsInDeathFallingState; }

  // Tutorial phase (the tutorial triggers and the boss tutorial also write the field).
  void SetTutorialState(TutorialState ts) { m_TutorialState = ts; }
  TutorialState GetTutorialState() const { return m_TutorialState; }
  bool IsInTutorialState() const { return m_TutorialState != TutorialState::None; }

  // The swipe and tap recogniser; the runner feeds it from the frame's first touch, in menus
  // too. Public so that a harness can drive it directly.
  void OnPointerEvent(PointerEvent kind, engine::Vector2 pixel);

  // Lane geometry: the point of the current waypoint's lane line nearest the runner (or an
  // object); the zero vector without a current waypoint.
  engine::Vector3 CalcRunnerLaneBasePosition(Waypoint::Lane lane);
  engine::Vector3 CalcObjectLaneBasePosition(const engine::Vector3& objectPosition, Waypoint::Lane lane);
  // The runner's position with its height on the lane line, at most once a frame.
  engine::Vector3 CalcBasePosition();
  // The height the camera follows.
  float CalcBasePositionY();
  // Four fifths of the way from the middle lane's base point to the runner's.
  engine::Vector3 CalcHalfwayCamTargetPosition();
  // Height of the capsule's centre in the runner's frame.
  float GetColliderCenterY() const;

  // The fatal fall (a Fall contact); public for the track triggers.
  void MakeRunnerFall();
  // Handles a trigger contact with an obstacle's deadly volume.
  void OnObstacleContact(ObstacleHitTrigger& obstacle);

  // The tube intro: the game-intro event starts it; StopTubeIntro asks it to end (it then
  // reports itself finished); ForceStopTubeIntro ends it at once without reporting.
  void StopTubeIntro();
  void ForceStopTubeIntro();
  bool IsTubeIntroStartedState() const { return m_IsTubeIntroStarted; }
  bool IsInTubeIntroState() const { return m_IsInTubeIntroState; }
  bool IsTubeIntroFinshed() const { return m_IsTubeIntroFinished; }

  // Ends an eagle ride early (a new stretch of the run begins).
  void TriggerPowerUpFeatherCutOff();
  // The intro's camera poses need the tube to look at; without one the camera stays behind
  // the runner.
  bool HasTubeIntroPose() const { return m_tube != nullptr; }

  // Boss weapons (RunnerGun does the work): the gadget that answers `weapon`, when owned,
  // is drawn; the fire tutorial of a boss fight, once per profile.
  void MakeRunnerDrawWeapon(KrellanCruiser::WeaponType weapon);
  bool HasRightWeapon(KrellanCruiser::WeaponType weapon) const;
  void PlayFireTutorial(MiniGameManager::BossType bossType);

  // Character model: attaches the selected character's model and its attachments.
  void SelectRunnerModel();
  std::string DetermineCurrentCharacterModelName() const;
  void DisableAllAttachments();

  // Listeners of the in-run hub.
  void GameIntro();
  void GameStart();

  // Speed, velocity and distance.
  float acceleration = 200.0f;
  float m_CappedTimeDeltaTime = 0.0f;
  float m_VelocityMaxInitial = 80.0f;
  float m_speedIncreaseMultiple = 1.1f;
  float m_animSpeedIncreaseMultiple = 1.1f;
  float m_VelocityMax = 80.0f;
  float m_SpeedUpThreshold = 2000.0f;
  int m_SpeedUpCountMax = 4;
  int m_SpeedUpCount = 0;
  float m_SpeedUpDist = 0.0f;
  engine::Vector3 m_Velocity;
  float m_distance = 0.0f;
  float m_lastDistance = 0.0f;
  // Whole metres already added to the all-time counter in this run.
  int m_allTimeMetersCredited = 0;

  // Death, pause and continue.
  float m_fallDuration = 3.0f;
  float m_RiseDuration = 7.0f;
  float m_DeathFallVelocity = 15.0f;
  float m_DeathRiseVelocity = 80.0f;
  bool m_ShouldUseDeathPlacementDistance = false;
  float m_DeathPlacementDistance = 0.0f;
  float m_fallStartTime = 0.0f;
  float m_RiseStartTime = 0.0f;
  bool m_IsDying = false;
  bool m_IsInDeathFallingState = false;
  bool m_IsBouncing = false;
  engine::Vector3 m_velocityAtPause;
  bool m_isInIntro = false;

  // Lanes, waypoints and curves.
  engine::Vector3 startPosition;
  Waypoint::Lane m_LaneDesired = Waypoint::Lane::Middle;
  Waypoint::Lane m_LaneCur = Waypoint::Lane::Middle;
  double m_HorizontalMovePercentage = 0.1;
  engine::Vector3 m_BasePosition;
  bool m_IsBasePositionCalculated = false;
  Waypoint* m_WaypointHardTurn = nullptr;
  Waypoint* m_WaypointCur = nullptr;
  Waypoint* m_WaypointPrev = nullptr;
  bool m_IsDoingLaneChange = false;
  bool m_IgnoreConstrainLaneChange = false;
  float m_LaneChangeDir = 0.0f;
  double m_LaneChangeDist = 0.0;
  double m_LaneChangeDistMoved = 0.0;
  float m_PizzaLaneChangePercentage = 0.0f;
  engine::Vector3 m_LaneChangeRightVec{1.0f, 0.0f, 0.0f};
  bool m_DidReverseLaneChange = false;
  float m_SpeedOfLaneChangeDefault = 97.5f;
  float m_SpeedOfLaneChangeHG = 180.0f;
  float m_SpeedOfLaneChange = 0.0f;
  bool m_HasSwipedForHardTurn = false;

  // Controls and tutorial.
  bool m_slideOnUpdate = false;
  bool m_jumpOnUpdate = false;
  bool m_changeLaneLeftOnUpdate = false;
  bool m_changeLaneRightOnUpdate = false;
  bool m_fireOnUpdate = false;
  float m_swipeSpeedX = 0.01f;
  float m_swipeSpeedY = 0.01f;
  float m_SwipeDeadZoneX = 0.1f;
  float m_SwipeDeadZoneY = 0.1f;
  bool m_swiping = false;
  bool m_reverseControls = false;
  bool m_touchDown = false;
  float m_inputX = 0.0f;
  float m_inputY = 0.0f;
  engine::Vector2 lastMousePos;
  TutorialState m_TutorialState = TutorialState::None;

  // Jump, dip, slide and fall.
  float m_JumpAcceleration = 2.0f;
  float m_JumpGravity = -0.2f;
  float m_JumpBoostFactor = 1.55f;
  float m_JumpVelocity = 0.0f;
  float m_JumpPosition = 0.0f;
  bool m_IsJumping = false;
  bool m_IsJumpingHitPeak = false;
  bool m_IsInAir = false;
  bool m_IsTouchingGround = false;
  bool m_IsFalling = false;
  bool m_IsInSuperJumpTrigger = false;
  bool m_IsDoingSuperJump = false;
  engine::Vector3 m_SlidePositionStart;
  float m_SlideDistanceDesired = 90.0f;
  bool m_IsSliding = false;
  bool m_IsDipping = false;
  bool m_IsDippingHitPeak = false;
  float m_DipAcceleration = -3.0f;
  float m_DipGravity = 0.1f;
  float m_DipVelocity = 0.0f;
  float m_DipPosition = 0.0f;
  engine::Vector3 m_JumpStartPos;
  engine::Vector3 m_DipStartPos;
  float m_JumpStartTime = 0.0f;
  float m_DipStartTime = 0.0f;
  float m_JumpPeak = 0.0f;
  float m_DipPeak = 0.0f;
  float m_JumpDistanceDesired = 90.0f;
  float m_JumpPeakDesired = 16.0f;
  float m_HGJumpDistanceDesired = 90.0f;
  float m_HGJumpPeakDesired = 40.0f;
  float m_HGDipDistanceDesired = 90.0f;
  // Signed: a dive drops below the glide line and comes back up.
  float m_HGDipPeakDesired = -40.0f;
  float m_PrevY = 0.0f;
  // The last finished jump and dive: straight-line length and duration.
  float m_JumpDist = 0.0f;
  float m_JumpDuration = 0.0f;
  float m_DipDist = 0.0f;
  float m_DipDuration = 0.0f;

  // Model, animation and collider.
  SimpleCharacterShadow* simpleShadow = nullptr;
  engine::SceneObject* m_currentRunnerModel = nullptr;
  std::string m_currentRunner = "Zorvin";
  float m_animationSpeed = 1.0f;
  float m_startAnimSpeed = 1.0f;
  engine::Animation* m_anim = nullptr;
  engine::CapsuleCollider* m_collider = nullptr;
  engine::Rigidbody* m_rigidbody = nullptr;
  float m_colliderStartHeight = 4.0f;
  std::string m_ZorvinTextureName = "Zorvin";

  // Shooting (the boss fights drive it).
  engine::SceneObject* m_GunWater = nullptr;
  engine::SceneObject* m_GunFire = nullptr;
  engine::SceneObject* m_GunZap = nullptr;
  engine::SceneObject* m_GunPin = nullptr;
  engine::SceneObject* m_weapon = nullptr;
  GunBeam* m_waterWeaponParticle = nullptr;
  GunBeam* m_fireWeaponParticle = nullptr;
  GunBeam* m_electricWeaponParticle = nullptr;
  GunBeam* m_pinWeaponParticle = nullptr;
  GunBeam* m_weaponParticle = nullptr;
  // What the shots aim at: the open target of the boss.
  engine::Weak<engine::SceneObject> m_target;
  std::shared_ptr<Timer> m_ShootingTimer, m_CoolOffTimer;
  bool m_OwnsGunTimers = false;
  bool m_canAttack = false;
  bool m_IsShooting = false;
  float m_ShootingCoolOffDuration = 0.8f;
  float m_weaponDamage = 1.0f;
  float m_weaponShotDuration = 0.2f;
  bool m_IsWaitingForHolsteredToFinish = false;
  ActionState m_ShootingState;

  // Tube intro.
  engine::SceneObject* m_tube = nullptr;
  engine::Animation* m_tubeAnim = nullptr;
  engine::Transform* m_introCamPos = nullptr;
  engine::Vector3 m_HackedIntroCamPosition;
  engine::Quaternion m_HackedIntroCamRotation;
  bool m_IsTubeIntroStarted = false;
  bool m_IsInTubeIntroState = false;
  bool m_IsInTubeIntroEndState = false;
  bool m_ShouldQueueEnd = false;
  bool m_IsTubeIntroFinished = false;
  bool m_IsLoopingTubeLoopA = false;
  int m_FrameSkipCount = 1;

  // Hang-gliding.
  engine::SceneObject* m_HangGlider = nullptr;
  engine::SceneObject* m_ZorvinHelicopter = nullptr;
  engine::Transform* m_HGAttachTransform = nullptr;
  engine::Animation* m_HangGliderAnimations = nullptr;
  HangGlideStates m_HangGlideState = HangGlideStates::None;
  float m_HangGlideHeight = 0.0f;
  float m_HangGlideLaunchHeight = 0.0f;

  // Power-up rides and effects.
  bool m_invincibilityOn = false;
  // The token magnet is on (between the magnet-on and magnet-off events).
  bool m_isMagnetOn = false;
  bool m_powerupCooldown = false;
  float m_currentBlinkTime = 0.0f;
  static constexpr float m_blinkInterval = 0.1f;
  engine::SceneObject* m_ForceFieldEffects = nullptr;
  engine::SceneObject* m_MagnetEffects = nullptr;
  engine::SceneObject* m_MultiplierEffects = nullptr;
  engine::SceneObject* m_Eagle = nullptr;
  EagleState m_EagleState = EagleState::None;
  float m_EagleRiseVelocityInitial = 240.0f;
  float m_EagleRiseVelocity = 240.0f;
  float m_PeakEagleYOffset = 120.0f;
  float m_PeakEagleHeight = 0.0f;
  bool m_HasEagleHitPeak = false;
  CopterBoostState m_CopterBoostState = CopterBoostState::None;
  float m_CopterBoostStateDuration = 10.0f;
  float m_CopterBoostRiseVelocity = 20.0f;
  float m_PeakCopterBoostYOffset = 60.0f;
  std::shared_ptr<Timer> m_EagleTimer;
  std::shared_ptr<Timer> m_CopterTimer;
  // The ride timers come from the timer manager, which advances them; else the rides do.
  bool m_rideTimersManaged = false;
  engine::Animation* m_EagleAnimation = nullptr;

  bool m_init = false;

  // Movement steps other collaborators share.
  void AddRelativeVelocityZ(float delta);
  void AddRelativeVelocityY(float delta);
  void UpdateVelocity();
  void IncSpeedUp();
  void DecSpeedUp();

 protected:
  void onCreate() override;
  void onStart() override;
  void onUpdate() override;
  void onLateUpdate() override;
  void onDestroy() override;
  void onTriggerEnter(engine::Collider& other) override;

 private:
  void SubscribeAll(bool on);
  void FeedPointerFromTouches();
  void UpdateForwardForce();
  void UpdateDistanceTravelled();
  void UpdateSpeedUpDist();
  void UpdateBringWorldBackToZero();
  void UpdatePowerupBlink();
  void RederiveJumpParameters();
};

}  // namespace game
