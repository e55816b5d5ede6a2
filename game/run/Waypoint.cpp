/*
 * Holds the per-lane data of a waypoint and restores its three points after a run has moved them.
 * ResetWaypoint returns to the stored local placements, taken by CaptureOriginalPlacement or,
 * failing that, by the first reset. BringUpToMaxZDepth makes the kind of move that a reset undoes.
 * The slice and pizza accessors accept Left, Middle and Right and log a warning for other lanes.
 */
#include "game/run/Waypoint.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/core/MathOps.h"
#include "game/run/LaneLocations.h"

namespace game {

Waypoint::Waypoint() = default;

// The lane points are raw pointers to child transforms, so a clone has to be pointed at its own
// children, or it would move the template's.
void Waypoint::remapReferences(const engine::CloneMap& map) {
  map.remapInPlace(m_LeftLane);
  map.remapInPlace(m_RightLane);
}

Waypoint::Lane Waypoint::IncLaneLeft(Lane lane) {
  const int v = static_cast<int>(lane);
  return v >= 0 ? static_cast<Lane>(v - 1) : lane;
}

// Works on the enum numbers: Left (-1) becomes Middle (0) and Middle becomes Right (1), while
// values from 1 up come back unchanged.
Waypoint::Lane Waypoint::IncLaneRight(Lane lane) {
  const int v = static_cast<int>(lane);
  return v < 1 ? static_cast<Lane>(v + 1) : lane;
}

std::string_view Waypoint::LaneName(Lane lane) {
  switch (lane) {
    case Lane::Left: return "Left";
    case Lane::Middle: return "Middle";
    case Lane::Right: return "Right";
    case Lane::None: return "None";
    case Lane::AllOk: return "AllOk";
    case Lane::LeftOrRight: return "LeftOrRight";
  }
  return "Unknown";
}

// A missing lane point falls back to the waypoint itself, so there is a transform to return for
// every lane value.
engine::Transform& Waypoint::RetrieveTransform(Lane lane) {
  if (lane == Lane::Right && m_RightLane) return *m_RightLane;
  if (lane == Lane::Left && m_LeftLane) return *m_LeftLane;
  return transform();
}

// Gives the slot in m_PizzaCenter. Callers must reject -1 before the cast to size_t, which would
// turn it into a huge index.
int Waypoint::LaneIndex(Lane lane) {
  switch (lane) {
    case Lane::Left: return 0;
    case Lane::Middle: return 1;
    case Lane::Right: return 2;
    default: return -1;
  }
}

void Waypoint::SetSliceVec(Lane lane, const engine::Vector3& vec) {
  switch (lane) {
    case Lane::Left: m_SliceVecLeftLane = vec; return;
    case Lane::Middle: m_SliceVecMiddleLane = vec; return;
    case Lane::Right: m_SliceVecRightLane = vec; return;
    default:
      engine::Log::warning("SetSliceVec() called on Lane - " + std::string(LaneName(lane)) + " Which is Invalid");
  }
}

engine::Vector3 Waypoint::GetSliceVec(Lane lane) const {
  switch (lane) {
    case Lane::Left: return m_SliceVecLeftLane;
    case Lane::Middle: return m_SliceVecMiddleLane;
    case Lane::Right: return m_SliceVecRightLane;
    default:
      engine::Log::warning("GetSliceVec() called on Lane - " + std::string(LaneName(lane)) + " Which is Invalid");
      return {};
  }
}

void Waypoint::SetPizzaCenter(Lane lane, const engine::Vector3& vec) {
  const int i = LaneIndex(lane);
  if (i < 0) {
    engine::Log::warning("SetPizzaCenter() called on Lane - " + std::string(LaneName(lane)) + " Which is Invalid");
    return;
  }
  m_PizzaCenter[static_cast<size_t>(i)] = vec;
}

engine::Vector3 Waypoint::GetPizzaCenter(Lane lane) const {
  const int i = LaneIndex(lane);
  if (i < 0) {
    engine::Log::warning("GetPizzaCenter() called on Lane - " + std::string(LaneName(lane)) + " Which is Invalid");
    return {};
  }
  return m_PizzaCenter[static_cast<size_t>(i)];
}

void Waypoint::ResetWaypoint() {
  m_IsPassed = false;
  m_IsRunnerFinished = false;
  m_LaneForPlacementOnDeath = 0;
  m_IsLanePlacementFromObstacleSequence = false;
  ResetOriginalPositionRotation();
}

void Waypoint::CaptureOriginalPlacement() {
  // The old capture is dropped first because InitOriginalLocalPosition keeps an existing one.
  m_OriginalLocalPosition.reset();
  InitOriginalLocalPosition();
}

void Waypoint::InitOriginalLocalPosition() {
  if (m_OriginalLocalPosition) return;
  Placement p;
  engine::Transform* pts[3] = {m_LeftLane, &transform(), m_RightLane};
  for (size_t i = 0; i < 3; ++i) {
    // A missing lane point stores zero and identity as filler, so the slots keep their order.
    p.position[i] = pts[i] ? pts[i]->localPosition() : engine::Vector3{};
    p.rotation[i] = pts[i] ? pts[i]->localRotation() : engine::Quaternion::identity();
  }
  m_OriginalLocalPosition = p;
}

// The authored local rotations come back too: a waypoint that faces along a curve or a turn
// arm keeps facing that way on every use of the pooled piece.
void Waypoint::ResetOriginalPositionRotation() {
  // Without an earlier capture the current placement becomes the original, so a waypoint must be
  // captured or reset before anything moves it.
  InitOriginalLocalPosition();
  const Placement& p = *m_OriginalLocalPosition;
  engine::Transform& self = transform();
  // Lane points detached for an obstacle fill are children again before they are reset.
  for (engine::Transform* lp : {m_LeftLane, m_RightLane})
    if (lp && lp->parent() != &self) lp->setParent(&self, false);
  self.setLocalPosition(p.position[1]);
  self.setLocalRotation(p.rotation[1]);
  if (m_LeftLane) {
    m_LeftLane->setLocalPosition(p.position[0]);
    m_LeftLane->setLocalRotation(p.rotation[0]);
  }
  if (m_RightLane) {
    m_RightLane->setLocalPosition(p.position[2]);
    m_RightLane->setLocalRotation(p.rotation[2]);
  }
}

void Waypoint::BringUpToMaxZDepth(Lane lane, int32_t laneLocations) {
  engine::Transform& ref = RetrieveTransform(lane);
  // Both vectors are copied before the loop, since moving the waypoint can carry along the lane
  // point they come from.
  const engine::Vector3 refPos = ref.position();
  const engine::Vector3 refRight = ref.right();
  struct Item {
    engine::Transform* t;
    int32_t bit;
  };
  const Item items[3] = {{m_LeftLane, LaneLocations::L}, {&transform(), LaneLocations::M}, {m_RightLane, LaneLocations::R}};
  for (const Item& it : items) {
    // A set bit means the lane stays put. With the cross line at z 10 along x, a left point at x
    // -5, z 4 that faces along z and has no bit set goes to x -5, z 10.
    if (!it.t || (laneLocations & it.bit) != 0) continue;
    const engine::Vector3 p = MathOps::IntersectPointLineLine(refPos, refRight, it.t->position(), it.t->forward());
    it.t->setPosition(p);
  }
}

}  // namespace game
