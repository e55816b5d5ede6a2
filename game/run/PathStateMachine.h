#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/core/TimedRotation.h"

namespace game {

class DPath;
class EventPoint;
class Runner;

// The base of actors that fly scripted paths relative to the runner: the actor keeps an
// offset from the runner's middle-lane base point in the runner's frame, can fly one of its
// named paths on top of it, and turns by one of the rotation rules. Derived classes call
// PathUpdate from their own per-frame update.
class PathStateMachine : public engine::Cloneable<PathStateMachine> {
 public:
  enum class PathMessages : int32_t { StartedPath = 0, FinishedPath = 1, StartedRotation = 2, FinishedRotation = 3 };
  enum class BossRotationState : int32_t {
    LookAtZorvin = 0, LookAtZorvinBase = 1, LookAtZorvinXZBase = 2, LookAtZorvinBaseReverse = 3,
    LookAtZorvinXZBaseReverse = 4, LookAtZorvinTimed = 5, FollowPathRotation = 6, NoRotation = 7, LookAtPoint = 8,
    RotateToQuat = 9,
  };
  using PathMessageHandler = engine::Event<PathMessages>;
  using PathEventHandler = engine::Event<EventPoint*>;
  using PathState = void (PathStateMachine::*)();

  PathStateMachine() = default;
  // A copy finds its own paths and keeps no listeners.
  PathStateMachine(const PathStateMachine& o);

  Runner* TargetZorvin() const { return m_TargetZorvin; }
  DPath* CurPath() const { return m_CurPath; }
  void CurPath(DPath* p) { m_CurPath = p; }

  // Runs the current step once, only while the game is in play.
  void PathUpdate();

  void StartOnPath(const std::string& name);
  void StartPathStayOnFirstPoint(const std::string& name);
  void StartRotateTowardPath(const std::string& name, float duration);
  void PauseCurrentPath();
  void UnpauseCurrentPath();
  bool IsCurrentPathPaused() const;
  bool IsOnPath() const { return m_PathState == &PathStateMachine::FollowPath; }

  void SetOffsetToZorvin(const engine::Vector3& newOffset) { m_OffsetToZorvin = newOffset; }
  void RecalcOffsetToZorvin();

  void SetRotationState(BossRotationState state) { m_BossRotationState = state; }
  void SetRotationState(BossRotationState state, const engine::Quaternion& customRotation, float duration);
  BossRotationState GetRotationState() const { return m_BossRotationState; }
  void LookAtZorvinTimedStart(float duration);
  void LookAtZorvinXZTimedStart(float duration);

  // The steps of the movement: at the base point, waiting on a path's first point, flying it.
  void FollowBase();
  void FollowPathFirstPosition();
  void FollowPath();

  virtual void OnPathMessage(PathMessages /*pathMessage*/) {}
  virtual void OnPathEvent(EventPoint* /*eventPoint*/) {}

  Runner* m_TargetZorvin = nullptr;
  engine::Vector3 m_OffsetToZorvin;
  DPath* m_CurPath = nullptr;
  std::unordered_map<std::string, DPath*> m_PathDictionary;
  std::vector<DPath*> m_Paths;
  engine::Vector3 m_PathFirstPoint;
  BossRotationState m_BossRotationState = BossRotationState::NoRotation;
  TimedRotation m_TimedRotation;
  PathMessageHandler PathMessageEvents{"PathMessageEvents"};
  PathEventHandler PathEvents{"PathEvents"};
  PathState m_PathState = nullptr;

  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void onCreate() override { Init(); }
  void Init();
  virtual void HandlePathEvents(EventPoint* eventPoint);
  void SetVoskState(PathState pathState) { m_PathState = pathState; }
  PathState GetVoskState() const { return m_PathState; }

 private:
  DPath* FindPath(const std::string& name);
  // The runner's middle-lane base point (its own position off the track) and its rotation
  // (the origin and identity without a runner).
  engine::Vector3 BasePoint() const;
  engine::Quaternion RunnerRotation() const;
  void Place(const engine::Vector3& p);
  void ApplyRotationRule(const engine::Quaternion& stepRotation);
  void TurnToward(const engine::Quaternion& target);
  void SendMessage(PathMessages m);
};

}  // namespace game
