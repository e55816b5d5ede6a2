/*
 * Moves a boss relative to the runner, either holding an offset or flying a named polyline by
 * elapsed time. The Start methods choose the step and PathUpdate carries it out: it places the
 * actor, turns it, fires event points, then advances the clock. Position and rotation are separate
 * states, so a timed turn can run during any step that places the actor. Derived classes drive
 * PathUpdate and hear of progress through OnPathMessage and OnPathEvent.
 */
#include "game/content/BossPathStandIn.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/GameManager.h"
#include "game/run/Runner.h"

namespace game {

namespace {

engine::Quaternion RunnerRotation() {
  Runner* r = Runner::The();
  return r ? r->transform().rotation() : engine::Quaternion::identity();
}

engine::Vector3 RunnerBase() {
  Runner* r = Runner::The();
  return r ? r->transform().position() : engine::Vector3::zero();
}

// Height is dropped so the actor turns without tilting. A direction with almost no horizontal
// length has no heading and gives the identity.
engine::Quaternion FacingXZ(engine::Vector3 dir) {
  dir.y = 0.0f;
  if (dir.x * dir.x + dir.z * dir.z < 1e-10f) return engine::Quaternion::identity();
  return engine::Quaternion::lookRotation(dir);
}

}  // namespace

void BossPathStandIn::Init() {
  m_Step = Step::FollowBase;
  m_BossRotationState = BossRotationState::LookAtZorvin;
  m_OffsetToZorvin = transform().position() - RunnerBase();
}

BossPathStandIn::NamedPath* BossPathStandIn::FindPath(const std::string& name) {
  for (auto& p : m_Paths)
    if (p.m_Name == name) return &p;
  return nullptr;
}

const std::string& BossPathStandIn::CurPathName() const {
  static const std::string kNone;
  return m_CurPath ? m_CurPath->m_Name : kNone;
}

void BossPathStandIn::StartOnPath(const std::string& name) {
  NamedPath* p = FindPath(name);
  if (!p) return;
  // Points into m_Paths, so that vector must not be resized or replaced while a path is current.
  m_CurPath = p;
  m_PathTime = 0.0f;
  m_IsPaused = false;
  // Rearms the event points, so the same path can be flown again with all its events.
  for (auto& e : p->m_EventPoints) e.m_BeenTriggered = false;
  m_Step = Step::FollowPath;
}

void BossPathStandIn::StartPathStayOnFirstPoint(const std::string& name) {
  NamedPath* p = FindPath(name);
  if (!p) return;
  m_PathFirstPoint = PathPoint(*p, 0.0f);
  m_Step = Step::FollowPathFirstPosition;
  Place(m_PathFirstPoint);
}

void BossPathStandIn::StartRotateTowardPath(const std::string& name, float duration) {
  NamedPath* p = FindPath(name);
  if (!p) return;
  m_CurPath = p;
  const engine::Vector3 dir = PathPoint(*p, 0.05f) - PathPoint(*p, 0.0f);
  m_TurnFrom = transform().rotation();
  m_TurnTo = FacingXZ(dir) * RunnerRotation();
  m_TurnTime = 0.0f;
  m_TurnDuration = duration;
  m_BossRotationState = BossRotationState::RotateToQuat;
}

void BossPathStandIn::LookAtZorvinXZTimedStart(float duration) {
  m_TurnFrom = transform().rotation();
  m_TurnTo = FacingXZ(RunnerRotation() * -m_OffsetToZorvin);
  m_TurnTime = 0.0f;
  m_TurnDuration = duration;
  m_BossRotationState = BossRotationState::LookAtZorvinTimed;
}

void BossPathStandIn::RecalcOffsetToZorvin() {
  // The inverse rotation brings the world offset into the runner's frame, which is the frame Place
  // expects.
  m_OffsetToZorvin = engine::Quaternion::inverse(RunnerRotation()) * (transform().position() - RunnerBase());
}

bool BossPathStandIn::IsCurPathCompleted() const {
  return m_CurPath && m_PathTime > m_CurPath->m_SecondsStartToFinish;
}

engine::Vector3 BossPathStandIn::PathPoint(const NamedPath& p, float fraction) const {
  if (p.m_Points.empty()) return engine::Vector3::zero();
  if (p.m_Points.size() == 1) return p.m_Points.front();
  // With five points and fraction 0.6, f is 2.4, so i is 2 and t is 0.4: 40 percent of the way
  // from the third point to the fourth. At fraction 1 the cap on i gives 3 and t becomes 1, which
  // lands on the last point without reading past it.
  const float f = std::clamp(fraction, 0.0f, 1.0f) * static_cast<float>(p.m_Points.size() - 1);
  const size_t i = std::min(static_cast<size_t>(f), p.m_Points.size() - 2);
  const float t = f - static_cast<float>(i);
  return p.m_Points[i] + (p.m_Points[i + 1] - p.m_Points[i]) * t;
}

void BossPathStandIn::Place(const engine::Vector3& pathPoint) {
  transform().setPosition(RunnerBase() + RunnerRotation() * (pathPoint + m_OffsetToZorvin));
}

void BossPathStandIn::PathUpdate() {
  if (!GameManager::IsInGamePlay()) return;
  switch (m_Step) {
    case Step::None:
      return;
    case Step::FollowBase:
      Place(engine::Vector3::zero());
      ApplyRotation();
      return;
    case Step::FollowPathFirstPosition:
      Place(m_PathFirstPoint);
      ApplyRotation();
      return;
    case Step::FollowPath:
      break;
  }
  // Never null here, since StartOnPath alone selects FollowPath and sets the path first.
  NamedPath& p = *m_CurPath;
  const float seconds = std::max(p.m_SecondsStartToFinish, 1e-3f);
  const float fraction = m_PathTime / seconds;
  Place(PathPoint(p, fraction));
  ApplyRotation();
  for (auto& e : p.m_EventPoints) {
    if (e.m_BeenTriggered || fraction < e.m_Time) continue;
    e.m_BeenTriggered = true;
    OnPathEvent(e);
    // At most one event fires per update; the flag lets the next update move on to the following
    // point.
    break;
  }
  if (!m_IsPaused) m_PathTime += engine::Time::deltaTime();
  if (IsCurPathCompleted()) {
    OnPathMessage(PathMessages::FinishedPath);
    m_Step = Step::FollowBase;
  }
}

void BossPathStandIn::ApplyRotation() {
  const engine::Quaternion runnerRot = RunnerRotation();
  switch (m_BossRotationState) {
    case BossRotationState::LookAtZorvinBase:
    case BossRotationState::LookAtZorvinXZBase: {
      const engine::Quaternion target = FacingXZ(runnerRot * -m_OffsetToZorvin);
      // Covers a fifth of the remaining turn per update: 90 degrees left become 72, then 57.6.
      transform().setRotation(engine::Quaternion::slerp(transform().rotation(), target, 0.2f));
      return;
    }
    case BossRotationState::LookAtZorvinTimed:
    case BossRotationState::RotateToQuat: {
      m_TurnTime += engine::Time::deltaTime();
      // A duration of zero or less counts as finished at once and avoids the division.
      const float t = m_TurnDuration > 0.0f ? m_TurnTime / m_TurnDuration : 1.0f;
      transform().setRotation(engine::Quaternion::slerp(m_TurnFrom, m_TurnTo, std::min(t, 1.0f)));
      if (t >= 1.0f) OnPathMessage(PathMessages::FinishedRotation);
      return;
    }
    case BossRotationState::FollowPathRotation:
      transform().setRotation(runnerRot);
      return;
    default:
      return;
  }
}

}  // namespace game
