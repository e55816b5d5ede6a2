#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace game {

// The bosses' flight along their named paths, in the operations the path-following actors
// share: an offset from the runner in the runner's frame, named paths flown by time (each
// lasts its seconds, fires its event points once at their fractions of the flight and then
// reports FinishedPath), timed turns that report FinishedRotation. Paths are straight
// polylines through their points, relative to the runner's frame.
class BossPathStandIn : public engine::Component {
 public:
  enum class PathMessages : int32_t { StartedPath = 0, FinishedPath = 1, StartedRotation = 2, FinishedRotation = 3 };
  enum class BossRotationState : int32_t {
    LookAtZorvin = 0,
    LookAtZorvinBase = 1,
    LookAtZorvinXZBase = 2,
    LookAtZorvinBaseReverse = 3,
    LookAtZorvinXZBaseReverse = 4,
    LookAtZorvinTimed = 5,
    FollowPathRotation = 6,
    NoRotation = 7,
    LookAtPoint = 8,
    RotateToQuat = 9,
  };

  struct EventPoint {
    std::string m_Name;
    float m_Time = 0.0f;  // fraction of the flight, 0 to 1
    bool m_BeenTriggered = false;
  };
  struct NamedPath {
    std::string m_Name;
    float m_SecondsStartToFinish = 5.0f;
    std::vector<engine::Vector3> m_Points;
    std::vector<EventPoint> m_EventPoints;
  };

  // The actor's paths; set by the scene before creation.
  std::vector<NamedPath> m_Paths;
  engine::Vector3 m_OffsetToZorvin;

  void StartOnPath(const std::string& name);
  void StartPathStayOnFirstPoint(const std::string& name);
  void StartRotateTowardPath(const std::string& name, float duration);
  void PauseCurrentPath() { m_IsPaused = true; }
  bool IsOnPath() const { return m_Step == Step::FollowPath; }
  bool IsCurPathCompleted() const;
  // The name of the current path; empty when none.
  const std::string& CurPathName() const;
  void SetRotationState(BossRotationState state) { m_BossRotationState = state; }
  BossRotationState GetRotationState() const { return m_BossRotationState; }
  void LookAtZorvinXZTimedStart(float duration);
  void RecalcOffsetToZorvin();
  void SetOffsetToZorvin(const engine::Vector3& o) { m_OffsetToZorvin = o; }

  virtual void OnPathMessage(PathMessages) {}
  virtual void OnPathEvent(const EventPoint&) {}

 protected:
  BossPathStandIn() = default;
  BossPathStandIn(const BossPathStandIn&) = default;

  void Init();
  // One step of the flight; only while the game is in play.
  void PathUpdate();

 private:
  enum class Step { None, FollowBase, FollowPathFirstPosition, FollowPath };
  NamedPath* FindPath(const std::string& name);
  engine::Vector3 PathPoint(const NamedPath& p, float fraction) const;
  void Place(const engine::Vector3& pathPoint);
  void ApplyRotation();

  Step m_Step = Step::None;
  NamedPath* m_CurPath = nullptr;
  float m_PathTime = 0.0f;
  bool m_IsPaused = false;
  engine::Vector3 m_PathFirstPoint;
  BossRotationState m_BossRotationState = BossRotationState::NoRotation;
  float m_TurnTime = 0.0f;
  float m_TurnDuration = 0.0f;
  engine::Quaternion m_TurnFrom;
  engine::Quaternion m_TurnTo;
};

}  // namespace game
