/*
 * Moves a boss relative to the runner. PathUpdate calls the current state, a member function
 * pointer, which places the boss on its base offset, on a path's first point or along a running
 * path, and then applies the separate rotation rule. Path points and the offset are both taken in
 * the runner's frame, so the whole flight turns with the runner. Init must come first, as it sets
 * the state and offset and builds the curves. Events and finished messages go to the class's own
 * handler before the listeners.
 */
#include "game/run/PathStateMachine.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/core/GameManager.h"
#include "game/core/QuatOps.h"
#include "game/run/DPath.h"
#include "game/run/EventPoint.h"
#include "game/run/Runner.h"
#include "game/run/Waypoint.h"

namespace game {

// Copies only the runner, the offset and the rotation state. The path list, the name lookup and
// the current path are left out because they point at the source's children; Init and FindPath
// collect the copy's own.
PathStateMachine::PathStateMachine(const PathStateMachine& o)
    : engine::Cloneable<PathStateMachine>(o),
      m_TargetZorvin(o.m_TargetZorvin),
      m_OffsetToZorvin(o.m_OffsetToZorvin),
      m_BossRotationState(o.m_BossRotationState) {}

void PathStateMachine::remapReferences(const engine::CloneMap& map) { map.remapInPlace(m_TargetZorvin); }

void PathStateMachine::Init() {
  m_PathState = &PathStateMachine::FollowBase;
  m_BossRotationState = BossRotationState::LookAtZorvin;
  // Without a runner the offset is the boss's own position, and as BasePoint is then zero and the
  // rotation identity, FollowBase leaves the boss where it stands.
  m_OffsetToZorvin = transform().position() - (m_TargetZorvin ? m_TargetZorvin->transform().position() : engine::Vector3{});
  if (m_Paths.empty()) sceneObject().getComponentsInChildren(m_Paths, false);
  for (DPath* p : m_Paths) {
    p->CreateBezierLocal();
    p->DisableMeshRenderers();
  }
}

DPath* PathStateMachine::FindPath(const std::string& name) {
  // The lookup is filled on first use and then kept, so paths added later are not found. If two
  // paths share a name, emplace keeps the first.
  if (m_PathDictionary.empty()) {
    std::vector<DPath*> all;
    sceneObject().getComponentsInChildren(all, false);
    for (DPath* p : all) m_PathDictionary.emplace(p->sceneObject().name(), p);
  }
  auto it = m_PathDictionary.find(name);
  if (it == m_PathDictionary.end()) {
    engine::Log::warning("PathStateMachine: " + sceneObject().name() + " has no path named " + name);
    return nullptr;
  }
  return it->second;
}

// The middle lane's point nearest the runner, so that a boss keeps to the track's lanes while
// the runner changes lanes under it; a runner not yet on the track stands for itself.
engine::Vector3 PathStateMachine::BasePoint() const {
  if (!m_TargetZorvin) return engine::Vector3{};
  if (!m_TargetZorvin->m_WaypointCur) return m_TargetZorvin->transform().position();
  return m_TargetZorvin->CalcRunnerLaneBasePosition(Waypoint::Lane::Middle);
}

engine::Quaternion PathStateMachine::RunnerRotation() const {
  return m_TargetZorvin ? m_TargetZorvin->transform().rotation() : engine::Quaternion::identity();
}

void PathStateMachine::PathUpdate() {
  if (!GameManager::IsInGamePlay() || !m_PathState) return;
  (this->*m_PathState)();
}

// An unknown name leaves the current movement running. The pause flag is cleared here because
// StartDistanceBased does not do it, and a path paused earlier would otherwise stand still.
void PathStateMachine::StartOnPath(const std::string& name) {
  DPath* p = FindPath(name);
  if (!p) return;
  m_CurPath = p;
  p->IsPaused(false);
  p->StartDistanceBased();
  m_PathState = &PathStateMachine::FollowPath;
}

void PathStateMachine::StartPathStayOnFirstPoint(const std::string& name) {
  DPath* p = FindPath(name);
  if (!p) return;
  if (!p->IsBezierInited()) p->CreateBezierLocal();
  m_PathFirstPoint = p->FirstPoint();
  m_PathState = &PathStateMachine::FollowPathFirstPosition;
  // Applied at once, so the boss is on the point before the next PathUpdate.
  FollowPathFirstPosition();
}

void PathStateMachine::StartRotateTowardPath(const std::string& name, float duration) {
  DPath* p = FindPath(name);
  if (!p) return;
  m_CurPath = p;
  if (!p->IsBezierInited()) p->CreateBezierLocal();
  // Composed in the same order as in FollowPathRotation, so that switching to that rule at the
  // path's start continues from this facing. The path becomes current but is not started.
  const engine::Quaternion target = p->RetrieveRotationTimeBased(0.0f) * RunnerRotation();
  m_TimedRotation.Start(transform().rotation(), target, duration);
  m_BossRotationState = BossRotationState::RotateToQuat;
}

void PathStateMachine::PauseCurrentPath() {
  if (m_CurPath) m_CurPath->IsPaused(true);
}

void PathStateMachine::UnpauseCurrentPath() {
  if (m_CurPath) m_CurPath->IsPaused(false);
}

bool PathStateMachine::IsCurrentPathPaused() const { return m_CurPath && m_CurPath->IsPaused(); }

// The reverse of Place: with the new offset, Place of a zero point returns the boss to where it is
// now. For a base at the origin, a runner turned 180 degrees about up and a boss at (0, 3, -10),
// the offset becomes (0, 3, 10).
void PathStateMachine::RecalcOffsetToZorvin() {
  m_OffsetToZorvin = engine::Quaternion::inverse(RunnerRotation()) * (transform().position() - BasePoint());
}

void PathStateMachine::SetRotationState(BossRotationState state, const engine::Quaternion& customRotation, float duration) {
  m_BossRotationState = state;
  // The timed rotation is started for every state, but only LookAtZorvinTimed and RotateToQuat
  // read it.
  m_TimedRotation.Start(transform().rotation(), customRotation, duration);
}

void PathStateMachine::LookAtZorvinTimedStart(float duration) {
  // The negated offset points from the boss's base place to the runner's base point. The target is
  // fixed here and does not follow later turns of the runner.
  const engine::Quaternion target = QuatOps::QuatFromForwardVec(RunnerRotation() * (-m_OffsetToZorvin));
  m_TimedRotation.Start(transform().rotation(), target, duration);
  m_BossRotationState = BossRotationState::LookAtZorvinTimed;
}

void PathStateMachine::LookAtZorvinXZTimedStart(float duration) {
  engine::Vector3 d = RunnerRotation() * (-m_OffsetToZorvin);
  // Dropping the height keeps the boss level instead of tilting it toward the runner.
  d.y = 0.0f;
  m_TimedRotation.Start(transform().rotation(), QuatOps::QuatFromForwardVec(d), duration);
  m_BossRotationState = BossRotationState::LookAtZorvinTimed;
}

void PathStateMachine::HandlePathEvents(EventPoint* eventPoint) {
  if (!eventPoint) return;
  OnPathEvent(eventPoint);
  PathEvents.raise(eventPoint);
}

void PathStateMachine::Place(const engine::Vector3& p) {
  transform().setPosition(BasePoint() + RunnerRotation() * (p + m_OffsetToZorvin));
}

void PathStateMachine::FollowBase() {
  Place(engine::Vector3{});
  ApplyRotationRule(engine::Quaternion::identity());
}

void PathStateMachine::FollowPathFirstPosition() {
  Place(m_PathFirstPoint);
  ApplyRotationRule(engine::Quaternion::identity());
}

void PathStateMachine::FollowPath() {
  if (!m_CurPath) {
    // Only the state changes in this update; placing resumes with the next one.
    m_PathState = &PathStateMachine::FollowBase;
    return;
  }
  engine::Vector3 point;
  engine::Quaternion rotation;
  EventPoint* ev = nullptr;
  m_CurPath->NextPointAndRotationDistanceBased(point, rotation, ev);
  Place(point);
  ApplyRotationRule(rotation);
  // Raised after placing and turning, so handlers find the boss at the event's point. A handler
  // may change the current path, hence the new null test below.
  HandlePathEvents(ev);
  if (m_CurPath && m_CurPath->IsPathCompleted()) {
    OnPathMessage(PathMessages::FinishedPath);
    // Set between the handler and the listeners: a listener may start the next path and keep it,
    // while a state set inside OnPathMessage is replaced here.
    m_PathState = &PathStateMachine::FollowBase;
    PathMessageEvents.raise(PathMessages::FinishedPath);
  }
}

void PathStateMachine::TurnToward(const engine::Quaternion& target) {
  // Each call closes a fifth of the remaining angle: 90 degrees off becomes 72, then 57.6.
  transform().setRotation(engine::Quaternion::slerp(transform().rotation(), target, 0.2f));
}

void PathStateMachine::SendMessage(PathMessages m) {
  OnPathMessage(m);
  PathMessageEvents.raise(m);
}

void PathStateMachine::ApplyRotationRule(const engine::Quaternion& stepRotation) {
  const engine::Quaternion R = RunnerRotation();
  auto flat = [](engine::Vector3 v) {
    v.y = 0.0f;
    return v;
  };
  // The reverse rules put this half turn before the runner's rotation, which flips the look
  // direction sideways and lengthwise but keeps its height: for offset (0, 3, 10) the direction
  // (0, -3, -10) becomes (0, -3, 10).
  const engine::Quaternion half = engine::Quaternion::angleAxis(180.0f, engine::Vector3::up());
  switch (m_BossRotationState) {
    case BossRotationState::LookAtZorvin:
      if (m_TargetZorvin)
        TurnToward(QuatOps::QuatFromForwardVec(m_TargetZorvin->transform().position() - transform().position()));
      break;
    case BossRotationState::LookAtZorvinBase: TurnToward(QuatOps::QuatFromForwardVec(R * (-m_OffsetToZorvin))); break;
    case BossRotationState::LookAtZorvinXZBase: TurnToward(QuatOps::QuatFromForwardVec(flat(R * (-m_OffsetToZorvin)))); break;
    case BossRotationState::LookAtZorvinBaseReverse:
      TurnToward(QuatOps::QuatFromForwardVec((R * half) * (-m_OffsetToZorvin)));
      break;
    case BossRotationState::LookAtZorvinXZBaseReverse:
      TurnToward(QuatOps::QuatFromForwardVec(flat((R * half) * (-m_OffsetToZorvin))));
      break;
    case BossRotationState::LookAtZorvinTimed:
    case BossRotationState::RotateToQuat: {
      engine::Quaternion q;
      bool finished = false;
      m_TimedRotation.NextRotation(q, finished);
      transform().setRotation(q);
      if (finished) SendMessage(PathMessages::FinishedRotation);
      break;
    }
    // Set directly, without easing. Off a path the step rotation is identity, so the boss takes
    // the runner's rotation.
    case BossRotationState::FollowPathRotation: transform().setRotation(stepRotation * R); break;
    case BossRotationState::NoRotation: break;
    case BossRotationState::LookAtPoint: engine::Log::warning("LookAtPoint Not Yet Implemented"); break;
  }
}

}  // namespace game
