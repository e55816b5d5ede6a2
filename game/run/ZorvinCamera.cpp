/*
 * Places and aims the gameplay camera. Game events choose a placement through ChangeCam, which
 * records start and goal values; onUpdate blends the offset, look height and field of view between
 * them, and onLateUpdate applies the result relative to the runner. While the tube intro runs, the
 * blends are held and the pose comes from the runner's intro data instead. m_IsInIntro outlasts
 * the tube and ends once the smoothed look has caught up with its goal.
 */
#include "game/run/ZorvinCamera.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameManager.h"
#include "game/core/QuatOps.h"
#include "game/run/Runner.h"

namespace game {

namespace {
engine::Singleton<ZorvinCamera> s_the{"ZorvinCamera"};
using GE = GameEventManager;
using engine::Vector3;
}  // namespace

ZorvinCamera* ZorvinCamera::The() { return s_the.findByName(); }

engine::Camera* ZorvinCamera::TheCamera() {
  ZorvinCamera* c = The();
  return c ? c->camera() : nullptr;
}

void ZorvinCamera::ShowGame() {
  if (engine::Camera* c = TheCamera()) c->setEnabled(true);
  else engine::Log::warning("Tried to access ZorvinCamera.m_The == null");
}

// Switches only the Camera component, so this component can go on following the runner while
// nothing is drawn through it.
void ZorvinCamera::HideGame() {
  if (engine::Camera* c = TheCamera()) c->setEnabled(false);
  else engine::Log::warning("Tried to access ZorvinCamera.m_The == null");
}

engine::Camera* ZorvinCamera::camera() const { return sceneObject().getComponent<engine::Camera>(); }

float ZorvinCamera::CurrentFov() const {
  const engine::Camera* c = camera();
  return c ? c->fieldOfView() : m_FOVDefault;
}

void ZorvinCamera::remapReferences(const engine::CloneMap& map) { map.remapInPlace(m_runnerTarget); }

void ZorvinCamera::onCreate() {
  s_the.claim(this);
  SubscribeAll(true);
  Init();
}

void ZorvinCamera::onDestroy() {
  SubscribeAll(false);
  s_the.release(this);
}

// The two lists must stay matched: a handler subscribed but not unsubscribed would leave the event
// holding a pointer to a destroyed camera.
void ZorvinCamera::SubscribeAll(bool on) {
  if (on) {
    GE::GameIntro.subscribe(this, &ZorvinCamera::GameIntro);
    GE::GameIntroEndEvents.subscribe(this, &ZorvinCamera::GameIntroEndListener);
    GE::GameStart.subscribe(this, &ZorvinCamera::GameStart);
    GE::GameOver.subscribe(this, &ZorvinCamera::GameOver);
    GE::BossStartEvents.subscribe(this, &ZorvinCamera::BossStartListener);
    GE::BossEndEvents.subscribe(this, &ZorvinCamera::BossEndListener);
    GE::HangGlideStartEvents.subscribe(this, &ZorvinCamera::HangGlideStartListener);
    GE::LaunchZorvinEvents.subscribe(this, &ZorvinCamera::LaunchZorvinListener);
  } else {
    GE::GameIntro.unsubscribe(this, &ZorvinCamera::GameIntro);
    GE::GameIntroEndEvents.unsubscribe(this, &ZorvinCamera::GameIntroEndListener);
    GE::GameStart.unsubscribe(this, &ZorvinCamera::GameStart);
    GE::GameOver.unsubscribe(this, &ZorvinCamera::GameOver);
    GE::BossStartEvents.unsubscribe(this, &ZorvinCamera::BossStartListener);
    GE::BossEndEvents.unsubscribe(this, &ZorvinCamera::BossEndListener);
    GE::HangGlideStartEvents.unsubscribe(this, &ZorvinCamera::HangGlideStartListener);
    GE::LaunchZorvinEvents.unsubscribe(this, &ZorvinCamera::LaunchZorvinListener);
  }
}

void ZorvinCamera::Init() {
  m_target = m_runnerTarget ? &m_runnerTarget->transform() : nullptr;
  ChangeCam(m_currentCam);
  // Overwrites the offsets ChangeCam has just set, so the camera begins at the back placement
  // instead of blending towards it.
  m_CameraOffsetCur = m_CameraOffsetStart = m_CameraOffsetDesired = m_backCameraOffset;
}

void ZorvinCamera::onStart() {
  // Covers a runner target that was assigned only after Init ran in onCreate.
  if (!m_target && m_runnerTarget) m_target = &m_runnerTarget->transform();
  GameManager* gm = GameManager::The();
  if (gm && gm->IsLowEndDevice()) {
    if (engine::Camera* c = camera()) c->setFarClipPlane(600.0f);
    engine::RenderSettings::setFog(false);
  }
}

void ZorvinCamera::ChangeCam(CameraType cameraType) {
  m_FOVChangeTime = 0.0f;
  // The field of view starts from its present value, so a change in mid-blend shows no jump in
  // zoom.
  m_FOVStart = CurrentFov();
  m_FOVDesired = m_FOVDefault;
  m_ChangeCamTime = 0.0f;
  m_CameraOffsetStart = m_IsInIntro ? transform().position() : m_CameraOffsetDesired;
  m_TargetYOffsetStart = m_TargetYOffsetDesired;
  // The default look height and field of view are set before the switch, so a case names them only
  // where it differs, and leaving a boss or glide placement restores them.
  m_TargetYOffsetDesired = m_TargetYOffsetDefault;
  m_currentCam = cameraType;
  switch (cameraType) {
    case CameraType::BackCam: m_CameraOffsetDesired = m_backCameraOffset; break;
    case CameraType::FrontCam: m_CameraOffsetDesired = m_frontCameraOffset; break;
    case CameraType::RightCam: m_CameraOffsetDesired = m_rightCameraOffset; break;
    case CameraType::LeftCam: m_CameraOffsetDesired = m_leftCameraOffset; break;
    case CameraType::BossBackCam:
      m_CameraOffsetDesired = m_bossBackCameraOffset;
      m_TargetYOffsetDesired = m_TargetYOffsetBoss;
      break;
    case CameraType::BossFrontCam:
      m_CameraOffsetDesired = m_bossFrontCameraOffset;
      m_TargetYOffsetDesired = m_TargetYOffsetBoss;
      // Outside the intro CameraPositionUpdate does not turn smoothing off again; it stays on
      // until GameStart or ResetCameraPosition clears it.
      m_lookSmoothing = true;
      break;
    case CameraType::BossBackCinematicCam:
      m_CameraOffsetDesired = m_bossBackCameraCinematicOffset;
      m_TargetYOffsetDesired = m_TargetYOffsetBoss;
      break;
    case CameraType::BackCamHangGlide:
      m_CameraOffsetDesired = m_BackCameraOffsetHangGlide;
      m_TargetYOffsetDesired = m_TargetYOffsetHangGlide;
      m_FOVDesired = m_FOVHangGlide;
      break;
    case CameraType::BackCamEagle:
      m_CameraOffsetDesired = m_BackCameraOffsetEagle;
      m_TargetYOffsetDesired = m_TargetYOffsetEagle;
      m_FOVDesired = m_FOVEagle;
      break;
  }
}

// Start and goal are made equal, so the blends in onUpdate give the default values whatever their
// timers hold.
void ZorvinCamera::ResetAll() {
  m_CameraOffsetCur = m_CameraOffsetStart = m_CameraOffsetDesired = m_backCameraOffset;
  m_TargetYOffset = m_TargetYOffsetStart = m_TargetYOffsetDesired = m_TargetYOffsetDefault;
  m_FOVStart = m_FOVDesired = m_FOVDefault;
  if (engine::Camera* c = camera()) c->setFieldOfView(m_FOVDefault);
}

void ZorvinCamera::GameIntro() {
  ResetAll();
  m_lookSmoothing = true;
  m_IsInIntro = true;
}

// m_IsInIntro is still set here, so ChangeCam starts the offset from the camera's present position
// and the look goes on easing.
void ZorvinCamera::GameIntroEndListener() { ChangeCam(CameraType::BackCam); }

void ZorvinCamera::GameStart() {
  // A start event during the intro must not restart the blend or cut the look smoothing short; the
  // intro ends by itself in CameraPositionUpdate.
  if (m_IsInIntro) return;
  m_lookSmoothing = false;
  ChangeCam(CameraType::BackCam);
}

void ZorvinCamera::BossStartListener(MiniGameManager::BossType) { ChangeCam(CameraType::BossBackCam); }
void ZorvinCamera::BossEndListener(MiniGameManager::BossType) { ChangeCam(CameraType::BackCam); }
void ZorvinCamera::HangGlideStartListener() { ChangeCam(CameraType::BackCamHangGlide); }

void ZorvinCamera::onUpdate() {
  const float dt = engine::Time::deltaTime();
  m_ChangeCamTime = std::min(m_ChangeCamTime + dt, 1.0f);
  const Runner* r = Runner::The();
  // The offset, look height and field of view are held during the tube intro, though the blend
  // timer above keeps running; ChangeCam sets it back to zero when the intro ends.
  if (r && r->HasTubeIntroPose() && (r->m_IsTubeIntroStarted || r->m_IsInTubeIntroState)) return;
  const float t = std::clamp(m_ChangeCamTime, 0.0f, 1.0f);
  // The timer is in seconds and doubles as the blend fraction. From the back placement to the
  // hang-glide one, 0.25 seconds in, the offset is (0, 24.75, -47.5).
  m_CameraOffsetCur = m_CameraOffsetStart + (m_CameraOffsetDesired - m_CameraOffsetStart) * t;
  m_TargetYOffset = m_TargetYOffsetStart + (m_TargetYOffsetDesired - m_TargetYOffsetStart) * t;
  if (GameManager::The() && GameManager::IsInGamePlay()) {
    // This timer is already a fraction, so m_FOVLerpTime must not be zero. With 2 seconds, a blend
    // from 60 to 110 degrees stands at 72.5 after half a second.
    m_FOVChangeTime = std::min(m_FOVChangeTime + dt / m_FOVLerpTime, 1.0f);
    if (engine::Camera* c = camera()) c->setFieldOfView(m_FOVStart + (m_FOVDesired - m_FOVStart) * m_FOVChangeTime);
  }
}

// Runs after onUpdate, so the offset used here is the one blended in this frame.
void ZorvinCamera::onLateUpdate() {
  if (m_target) CameraPositionUpdate();
}

void ZorvinCamera::CameraPositionUpdate() {
  Runner* r = Runner::The();
  if (!r) return;
  engine::Transform& me = transform();
  // Between StartTubeIntro and the intro state, the tube's camera point is not used yet and the
  // pose stored on the runner stands in for it.
  if (r->HasTubeIntroPose() && r->m_IsTubeIntroStarted && !r->m_IsInTubeIntroState) {
    me.setPositionAndRotation(r->m_HackedIntroCamPosition, r->m_HackedIntroCamRotation);
    return;
  }
  if (r->HasTubeIntroPose() && r->m_IsInTubeIntroState) {
    // Without a camera point the camera keeps its last pose; the return below still holds off the
    // normal follow.
    if (r->m_introCamPos) me.setPositionAndRotation(r->m_introCamPos->position(), r->m_introCamPos->rotation());
    return;
  }
  const Vector3 p = r->CalcHalfwayCamTargetPosition();
  // The height comes from the runner's base position, not from p. For a base at (3, 0, 100), no
  // rotation and the default back values, the camera stands at (3, 27, 50) and looks at (3, 18,
  // 100).
  const float y = r->CalcBasePositionY();
  const Vector3 o = m_target->rotation() * m_CameraOffsetCur;
  me.setPosition(Vector3{p.x + o.x, y + o.y, p.z + o.z});
  const Vector3 look{p.x, y + m_TargetYOffset, p.z};
  // Needs the position set just above; with the old one the camera would aim from where it stood a
  // frame ago.
  const engine::Quaternion q = engine::Quaternion::lookRotation(look - me.position(), Vector3::up());
  if (!m_lookSmoothing) {
    me.setRotation(q);
    return;
  }
  const engine::Quaternion from = me.rotation();
  // Each frame turns part of the remaining way: at 0.02 seconds and a damping of 3.5, the fraction
  // is 0.07.
  me.setRotation(engine::Quaternion::slerp(from, q, engine::Time::deltaTime() * m_lookDamping));
  // Compares the goal with the rotation before this step. Once they nearly match, smoothing can
  // stop without a visible snap, and GameStart is heeded again.
  if (m_IsInIntro && QuatOps::AboutEqual(q, from)) {
    m_lookSmoothing = false;
    m_IsInIntro = false;
  }
}

void ZorvinCamera::ResetCameraPosition() {
  Runner* r = Runner::The();
  m_lookSmoothing = false;
  m_IsInIntro = false;
  // With start equal to goal, the next blend in onUpdate yields the back offset whatever the timer
  // says.
  m_CameraOffsetStart = m_CameraOffsetDesired = m_backCameraOffset;
  // The intro flags and offsets are reset even without a runner or target; only the placement
  // below needs both.
  if (!r || !m_target) return;
  const Vector3 p = r->CalcHalfwayCamTargetPosition();
  const float y = r->CalcBasePositionY();
  const Vector3 o = m_target->rotation() * m_CameraOffsetCur;
  engine::Transform& me = transform();
  me.setPosition(Vector3{p.x + o.x, y + o.y, p.z + o.z});
  // Sets the look directly, with the same position and look formula as CameraPositionUpdate, so
  // the two must change together or the next follow step would jump.
  me.setRotation(engine::Quaternion::lookRotation(Vector3{p.x, y + m_TargetYOffset, p.z} - me.position(), Vector3::up()));
}

}  // namespace game
