#include "game/content/RunnerQuery.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace game {

namespace {
Runner* live() { return Runner::The(); }
}  // namespace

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

float RunnerQuery::Distance() { return ms_StandIn ? ms_StandIn->distance : 0.0f; }

bool RunnerQuery::IsInPowerUpMode() { return ms_StandIn && ms_StandIn->powerUpMode; }

bool RunnerQuery::IsInEagleState() { return ms_StandIn && ms_StandIn->eagle; }

bool RunnerQuery::IsInCopterBoostState() { return ms_StandIn && ms_StandIn->copterBoost; }

float RunnerQuery::ColliderCenterY() { return ms_StandIn ? ms_StandIn->colliderCenterY : 4.0f; }

float RunnerQuery::PeakEagleHeight() { return ms_StandIn ? ms_StandIn->peakEagleHeight : 40.0f; }

engine::Vector3 RunnerQuery::LaneBasePosition(int lane) {
  const float offset = ms_StandIn ? ms_StandIn->laneOffset : 19.5f;
  return Position() + Rotation() * engine::Vector3{static_cast<float>(lane) * offset, 0.0f, 0.0f};
}

engine::Vector3 RunnerQuery::ObjectLaneBasePosition(const engine::Vector3& point, int lane) {
  // The lane line through the runner, at the point's depth along the runner's forward.
  const engine::Vector3 f = Forward();
  const engine::Vector3 base = LaneBasePosition(lane);
  const float along = engine::Vector3::dot(point - base, f);
  return base + f * along;
}

engine::Vector3 RunnerQuery::HalfwayCamTargetPosition() {
  return Position() + Rotation() * engine::Vector3{0.0f, 12.0f, -20.0f};
}

void RunnerQuery::SetSuperJumpTrigger(bool inside) {
  if (ms_StandIn) ms_StandIn->inSuperJumpTrigger = inside;
}

void RunnerQuery::SetJumpBoostFactor(float factor) {
  if (ms_StandIn) ms_StandIn->jumpBoostFactor = factor;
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
}

}  // namespace game
