#pragma once
#include "engine/math/Vector3.h"
#include "game/run/Runner.h"

namespace engine {
class Transform;
}

namespace game {

// Everything lateral and directional of the runner: the three lane lines, lane changes
// between them, the waypoints it steers by, hard turns and forks taken by swipe, the turn of
// its heading toward the lane, lane-width changes, and the base-position geometry that the
// camera and the run's content place themselves by.
class RunnerLanes {
 public:
  RunnerLanes() = delete;

  // The lane point of `w` for `lane` (the middle point for any other value).
  static engine::Transform& LanePoint(Waypoint& w, Waypoint::Lane lane);

  static void ChangeLaneLeft(Runner& r);
  static void ChangeLaneRight(Runner& r);
  // A change one lane over with no sound, clip or checks (the forced return).
  static void ForceChangeLaneLeft(Runner& r);
  static void ForceChangeLaneRight(Runner& r);
  static void HandleHardTurnSwipeLeft(Runner& r);
  static void HandleHardTurnSwipeRight(Runner& r);
  static void OnFinishedLaneChange(Runner& r);
  static void ResetLaneChange(Runner& r);
  static void MoveRunnerToNewLaneWidth(Runner& r);
  static float ChooseLaneChangeSpeed(const Runner& r);
  // Horizontal distance from the runner to the target lane line; `runnerToLane` gets the
  // horizontal offset from the target lane point to the runner.
  static double CalcLaneChangeDist(Runner& r, engine::Vector3& runnerToLane);
  static double CalcLaneChangeDist(Runner& r);
  static void UpdateLaneChangeMovement(Runner& r);
  static void ConstrainLaneChange(Runner& r);
  static void ConstrainLaneTurn(Runner& r);
  // Out of lane changes, turns and arcs the runner belongs on its lane's line: where a bend
  // between pieces or the end of an arc leaves it beside the line, it slides back onto it at
  // kSettleSpeed.
  static void SettleOntoLaneLine(Runner& r);
  static constexpr float kSettleSpeed = 30.0f;

  static void UpdateWaypoints(Runner& r);
  static bool IsPassedWaypoint(Runner& r, bool ignoreLaneConstrainCondition);
  // Passes the current waypoint wherever the runner is (false when it is passed already or a
  // turn still waits for its swipe).
  static bool PassWaypoint(Runner& r, bool runTriggers);
  // After a hard turn's swipe, the runner has come to the new path's lane line, where the turn
  // pulls it round (ConstrainLaneTurn).
  static bool HasReachedHardTurnLine(const Runner& r);
  static void ResetWaypointsBasedOnPosition(Runner& r);
  static void ForceChangeLanesInInvincibleMode(Runner& r);

  static bool IsWaitingForHardTurnSwipe(const Runner& r);
  static bool ShouldConstrainLaneTurn(Runner& r);
  static bool IsRunnerPassedNextWaypointLocalZ(const Runner& r, Waypoint::Lane lane);
  static bool IsAllowedToChangeLanes(const Runner& r) { return !r.m_HasSwipedForHardTurn; }
  // The lane point of `lane` on the current waypoint lies more than 2 units above the runner.
  static bool IsWaypointHigherThanRunner(const Runner& r, Waypoint::Lane lane);
  static bool IsWaypointToLeftHigher(const Runner& r, Waypoint::Lane lane);
  static bool IsWaypointToRightHigher(const Runner& r, Waypoint::Lane lane);

  static engine::Vector3 CalcRunnerLaneBasePosition(Runner& r, Waypoint::Lane lane);
  static engine::Vector3 CalcObjectLaneBasePosition(const Runner& r, const engine::Vector3& p, Waypoint::Lane lane);
  static engine::Vector3 CalcBasePosition(Runner& r);
  static float CalcBasePositionY(Runner& r);
  static engine::Vector3 CalcHalfwayCamTargetPosition(Runner& r);
  // The waypoint whose lane line is the ground: the previous one while the current one is
  // the first of a ramp.
  static Waypoint* GroundWaypoint(const Runner& r);
  // Height of the ground line of `lane` under the runner.
  static float GroundHeight(const Runner& r, Waypoint& w, Waypoint::Lane lane);

 private:
  static void ChangeLane(Runner& r, int dir);
  static void ForceChangeLane(Runner& r, int dir);
  static void HandleHardTurnSwipe(Runner& r, int dir);
};

}  // namespace game
