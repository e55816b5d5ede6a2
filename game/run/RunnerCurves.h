#pragma once
#include "game/run/Runner.h"

namespace game {

// The runner on curved pieces: between two waypoints of an arc it is held on a circle around
// a centre worked out from the two waypoints' lane points, its heading tangent to the arc.
class RunnerCurves {
 public:
  RunnerCurves() = delete;

  // On entering a curve (the new previous waypoint lies on one): centres, slice vectors and
  // the curve's angle for the pair (previous, current).
  static void CalcPizzaSlices(Runner& r);
  static void CalcPizzaSlice(Runner& r, Waypoint::Lane lane);
  // Each frame on a curve: position on the arc, heading along it, velocity turned with it.
  static void SetPizzaSlicePositionRotation(Runner& r);
  // The lane whose arc the runner follows: its own, but after a hard turn's swipe (which names
  // the lane it will take round the turn) the arc nearest to it.
  static Waypoint::Lane ArcLane(const Runner& r);
  // The radius change of a lane change on a horizontal curve (a tenth per frame).
  static float CalcPizzaLaneChangeDist(Runner& r);
  // Angle in degrees between two vectors; 0 when either is too short to say.
  static float AngleBetween(const engine::Vector3& a, const engine::Vector3& b);
};

}  // namespace game
