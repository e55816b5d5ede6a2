#include "game/content/RunnerQuery.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/run/Waypoint.h"

namespace game {

namespace {
Runner* live() { return Runner::The(); }
Waypoint::Lane laneOf(int lane) { return static_cast<Waypoint::Lane>(lane); }
}  // namespace

// The getters return plausible values even without a runner, so callers that act on them, such as
// Token::onUpdate, ask this first.
bool RunnerQuery::Exists() { return ms_StandIn || live(); }

engine::Vector3 RunnerQuery::Position() {
  if (ms_StandIn) return ms_StandIn->position;
  Runner* r = live();
  return r ? r->transform().position() : engine::Vector3{};
}

engine::Quaternion RunnerQuery::Rotation() {
  if (ms_StandIn) return ms_StandIn->rotation;
  Runner* r = live();
  return r ? r->transform().rotation() : engine::Quaternion{};
}

float RunnerQuery::Distance() {
  if (ms_StandIn) return ms_StandIn->distance;
  Runner* r = live();
  return r ? r->m_distance : 0.0f;
}

bool RunnerQuery::IsInPowerUpMode() {
  if (ms_StandIn) return ms_StandIn->powerUpMode;
  Runner* r = live();
  return r && r->IsInPowerUpMode();
}

bool RunnerQuery::IsInEagleState() {
  if (ms_StandIn) return ms_StandIn->eagle;
  Runner* r = live();
  return r && r->IsInEagleState();
}

bool RunnerQuery::IsInCopterBoostState() {
  if (ms_StandIn) return ms_StandIn->copterBoost;
  Runner* r = live();
  return r && r->IsInCopterBoostState();
}

int RunnerQuery::SpeedUpCount() {
  if (ms_StandIn) return ms_StandIn->speedUpCount;
  Runner* r = live();
  return r ? r->m_SpeedUpCount : 0;
}

int RunnerQuery::SpeedUpCountMax() {
  if (ms_StandIn) return ms_StandIn->speedUpCountMax;
  Runner* r = live();
  // With no runner the pair reads 0 of 4, which RunDifficulty::ForSpeedUps turns into Easy.
  return r ? r->m_SpeedUpCountMax : 4;
}

float RunnerQuery::ColliderCenterY() {
  if (ms_StandIn) return ms_StandIn->colliderCenterY;
  Runner* r = live();
  return r ? r->GetColliderCenterY() : 4.0f;
}

float RunnerQuery::PeakEagleHeight() {
  if (ms_StandIn) return ms_StandIn->peakEagleHeight;
  Runner* r = live();
  return r ? r->m_PeakEagleHeight : 40.0f;
}

engine::Vector3 RunnerQuery::LaneBasePosition(int lane) {
  if (!ms_StandIn)
    if (Runner* r = live()) return r->CalcRunnerLaneBasePosition(laneOf(lane));
  const float offset = ms_StandIn ? ms_StandIn->laneOffset : 19.5f;
  // The offset is turned by the runner's rotation, so the lanes swing with it: lane -1 at 19.5
  // lies at local x -19.5.
  return Position() + Rotation() * engine::Vector3{static_cast<float>(lane) * offset, 0.0f, 0.0f};
}

engine::Vector3 RunnerQuery::ObjectLaneBasePosition(const engine::Vector3& point, int lane) {
  if (!ms_StandIn)
    if (Runner* r = live()) return r->CalcObjectLaneBasePosition(point, laneOf(lane));
  // The lane line through the runner, at the point's depth along the runner's forward.
  const engine::Vector3 f = Forward();
  const engine::Vector3 base = LaneBasePosition(lane);
  // Only the part of the gap along the forward is kept; the point's sideways and vertical distance
  // drop out. With the runner at the origin facing (0, 0, 1), offset 19.5, lane 1 and point (7, 3,
  // 50), along is 50 and the result (19.5, 0, 50).
  const float along = engine::Vector3::dot(point - base, f);
  return base + f * along;
}

engine::Vector3 RunnerQuery::HalfwayCamTargetPosition() {
  if (!ms_StandIn)
    if (Runner* r = live()) return r->CalcHalfwayCamTargetPosition();
  return Position() + Rotation() * engine::Vector3{0.0f, 12.0f, -20.0f};
}

void RunnerQuery::SetSuperJumpTrigger(bool inside) {
  if (ms_StandIn) ms_StandIn->inSuperJumpTrigger = inside;
  else if (Runner* r = live()) r->m_IsInSuperJumpTrigger = inside;
}

void RunnerQuery::SetJumpBoostFactor(float factor) {
  if (ms_StandIn) ms_StandIn->jumpBoostFactor = factor;
  else if (Runner* r = live()) r->m_JumpBoostFactor = factor;
}

void RunnerQuery::SetTutorialState(Runner::TutorialState state) {
  if (ms_StandIn) {
    ms_StandIn->tutorialState = state;
    return;
  }
  if (Runner* r = live()) r->m_TutorialState = state;
}

void RunnerQuery::TriggerPowerUpFeatherCutOff() {
  if (ms_StandIn) ++ms_StandIn->featherCutOffs;
  else if (Runner* r = live()) r->TriggerPowerUpFeatherCutOff();
}

}  // namespace game
