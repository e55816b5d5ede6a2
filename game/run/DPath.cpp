/*
 * Builds a curve from the marker objects below the path and steps a position along it by arc
 * length. StartDistanceBased sets the position, signed speed and direction; each Next call then
 * reports the state at the present position and moves it on through Advance, until IsPathCompleted
 * says that the position has left the curve. Position, speed and length are all in the curve's own
 * arc units, so they can be compared directly. Without a curve the queries fall back to zero
 * points and neutral rotations.
 */
#include "game/run/DPath.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/QuatOps.h"
#include "game/run/ControlPoint.h"
#include "game/run/EventPoint.h"

namespace game {

// After cloning, the list must point at the clone's event points; otherwise two paths would set
// each other's triggered flags.
void DPath::remapReferences(const engine::CloneMap& map) {
  for (EventPoint*& e : m_EventPoints) map.remapInPlace(e);
}

void DPath::FindEventPoints() {
  m_EventPoints.clear();
  sceneObject().getComponentsInChildren(m_EventPoints, false);
  for (EventPoint* e : m_EventPoints) e->m_BeenTriggered = false;
}

int DPath::ControlPointCount() const {
  std::vector<ControlPoint*> cps;
  sceneObject().getComponentsInChildren(cps, false);
  return static_cast<int>(cps.size());
}

std::optional<std::vector<engine::Vector3>> DPath::ControlPointsWorld() const {
  std::vector<ControlPoint*> cps;
  sceneObject().getComponentsInChildren(cps, false);
  // Fewer than three markers make no curve, so callers must handle an empty result.
  if (cps.size() < 3) return std::nullopt;
  std::vector<engine::Vector3> pts;
  pts.reserve(cps.size());
  for (ControlPoint* c : cps) pts.push_back(c->transform().position());
  return pts;
}

std::optional<std::vector<engine::Vector3>> DPath::ControlPointsLocal() const {
  auto pts = ControlPointsWorld();
  if (!pts) return pts;
  std::vector<ControlPoint*> cps;
  sceneObject().getComponentsInChildren(cps, false);
  // Both queries visit the same hierarchy in the same order, so index i is the same marker in
  // each. Only the top object's position is taken off, not its rotation or scale: a marker at (12,
  // 1, 0) under a root at (10, 0, 0) gives (2, 1, 0).
  for (size_t i = 0; i < cps.size(); ++i) (*pts)[i] = (*pts)[i] - cps[i]->transform().root()->position();
  return pts;
}

void DPath::CreateBezierLocal() {
  // With too few markers an existing curve is kept.
  if (auto pts = ControlPointsLocal()) m_Bezier = std::make_shared<Bezier>(static_cast<int>(pts->size()), *pts);
}

void DPath::CreateBezierWorld() {
  if (auto pts = ControlPointsWorld()) m_Bezier = std::make_shared<Bezier>(static_cast<int>(pts->size()), *pts);
}

void DPath::UpdateBezierLocal() {
  if (!m_Bezier) return;
  if (auto pts = ControlPointsLocal()) m_Bezier->Update(*pts);
}

void DPath::UpdateBezierWorld() {
  auto pts = ControlPointsWorld();
  if (!pts) return;
  // Update accepts only the same number of points and keeps the old length; a changed count calls
  // for a new curve.
  if (m_Bezier && static_cast<int>(pts->size()) == m_Bezier->ControlPointCount())
    m_Bezier->Update(*pts);
  else
    m_Bezier = std::make_shared<Bezier>(static_cast<int>(pts->size()), *pts);
}

void DPath::DisableMeshRenderers() {
  std::vector<engine::MeshRenderer*> rs;
  sceneObject().getComponentsInChildren(rs, false);
  for (engine::MeshRenderer* r : rs) r->setEnabled(false);
}

engine::Vector3 DPath::RetrievePositionTimeBased(float t) const { return m_Bezier ? m_Bezier->GetPosition(t) : engine::Vector3{}; }

engine::Vector3 DPath::RetrievePositionArcLengthBased(float s) const {
  return m_Bezier ? m_Bezier->GetPositionFromLength(s) : engine::Vector3{};
}

engine::Quaternion DPath::RetrieveRotationTimeBased(float t) const {
  return m_Bezier ? QuatOps::QuatFromForwardVec(m_Bezier->GetFirstDerivative(t)) : engine::Quaternion::identity();
}

engine::Quaternion DPath::RetrieveRotationArcLengthBased(float s) const {
  return m_Bezier ? QuatOps::QuatFromForwardVec(m_Bezier->GetFirstDerivativeFromLength(s)) : engine::Quaternion::identity();
}

void DPath::StartDistanceBased() {
  if (!m_Bezier) CreateBezierLocal();
  if (m_EventPoints.empty()) FindEventPoints();
  for (EventPoint* e : m_EventPoints)
    if (e) e->m_BeenTriggered = false;
  const float len = TotalLength();
  // A duration of zero or less becomes a millisecond, which avoids dividing by zero.
  const float secs = m_SecondsStartToFinish > 0.0f ? m_SecondsStartToFinish : 1e-3f;
  m_ArcPosCur = 0.0f;
  m_Direction = Direction::GoingOut;
  // A curve of length 20 with 5 seconds gives speed 4. EndToStart begins at 20 with speed -4
  // instead. The pause flag is not touched here.
  m_ArcSpeed = len / secs;
  if (m_CurveType == CurveType::EndToStart) {
    m_Direction = Direction::ComingBack;
    m_ArcPosCur = len;
    m_ArcSpeed = -len / secs;
  }
}

void DPath::Advance() {
  if (!m_IsPaused) m_ArcPosCur += m_ArcSpeed * engine::Time::deltaTime();
  // The overshoot is kept, not clamped: at 20.3 on a length of 20 the speed turns from 4 to -4,
  // and 0.1 seconds later the position is 19.9. Testing for GoingOut stops the speed from flipping
  // again while the position is still past the end. Out and back together take twice
  // m_SecondsStartToFinish.
  if (m_CurveType == CurveType::OutAndBack && m_Direction == Direction::GoingOut && m_ArcPosCur > TotalLength()) {
    m_Direction = Direction::ComingBack;
    m_ArcSpeed = -m_ArcSpeed;
  }
}

void DPath::NextPointAndTangentDistanceBased(engine::Vector3& point, engine::Vector3& tangent, EventPoint*& eventPoint) {
  eventPoint = nullptr;
  if (!m_Bezier) {
    point = {};
    tangent = engine::Vector3::forward();
    return;
  }
  const float t = m_Bezier->GetTime(m_ArcPosCur);
  point = m_Bezier->GetPosition(t);
  tangent = m_Bezier->GetFirstDerivative(t);
  // Only EndToStart turns the tangent round; OutAndBack keeps the outward tangent on its way back.
  if (m_CurveType == CurveType::EndToStart) tangent = -tangent;
  for (EventPoint* e : m_EventPoints) {
    if (!e || e->m_BeenTriggered) continue;
    // The window is in curve parameter, not arc length: with m_Time 0.5 and a window of 0.05, t =
    // 0.47 fires. At most one event is reported per step; a second one in range waits for the next
    // step.
    if (std::fabs(t - e->m_Time) < e->m_TriggerEpsilon_0to1) {
      e->m_BeenTriggered = true;
      eventPoint = e;
      break;
    }
  }
  // Advancing comes last, so that point, tangent and event all belong to the same position.
  Advance();
}

void DPath::NextPointAndRotationDistanceBased(engine::Vector3& point, engine::Quaternion& rotation, EventPoint*& eventPoint) {
  engine::Vector3 tangent;
  NextPointAndTangentDistanceBased(point, tangent, eventPoint);
  rotation = QuatOps::QuatFromForwardVec(tangent);
}

void DPath::NextPointAndRotationXZDistanceBased(engine::Vector3& point, engine::Quaternion& rotation,
                                                EventPoint*& eventPoint) {
  engine::Vector3 tangent;
  NextPointAndTangentDistanceBased(point, tangent, eventPoint);
  rotation = QuatOps::QuatFromForwardVecXZ(tangent);
}

// Moves along the path without looking at event points, so none fires.
engine::Vector3 DPath::NextPointDistanceBased() {
  const engine::Vector3 p = m_Bezier ? m_Bezier->GetPositionFromLength(m_ArcPosCur) : engine::Vector3{};
  Advance();
  return p;
}

// The comparisons are strict: a position exactly at the end still counts as under way. OutAndBack
// must also have turned round.
bool DPath::IsPathCompleted() const {
  if (!m_Bezier) return true;
  switch (m_CurveType) {
    case CurveType::StartToEnd: return m_ArcPosCur > TotalLength();
    case CurveType::EndToStart: return m_ArcPosCur < 0.0f;
    case CurveType::OutAndBack: return m_Direction == Direction::ComingBack && m_ArcPosCur < 0.0f;
  }
  return true;
}

}  // namespace game
