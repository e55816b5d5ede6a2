/*
 * Holds the runner on a circular arc between two waypoints. CalcPizzaSlices must run first for the
 * pair: it stores a centre and slice vectors for each lane, and the angle of the whole curve on
 * the previous waypoint. SetPizzaSlicePositionRotation then reads these to place and turn the
 * runner, taking the lane from ArcLane and the sideways offset from CalcPizzaLaneChangeDist.
 */
#include "game/run/RunnerCurves.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Transform.h"
#include "game/core/MathOps.h"
#include "game/run/RunnerLanes.h"

namespace game {

namespace {
using engine::Vector3;
using Lane = Waypoint::Lane;
using Kind = Waypoint::PizzaSliceType;
constexpr float kEpsilon = 0.00001f;
}  // namespace

// The cosine is clamped because rounding can push it just past 1, where acos gives NaN.
float RunnerCurves::AngleBetween(const Vector3& a, const Vector3& b) {
  const double root = std::sqrt(static_cast<double>(Vector3::dot(a, a)) * static_cast<double>(Vector3::dot(b, b)));
  if (root < 1e-15) return 0.0f;
  const double c = std::clamp(static_cast<double>(Vector3::dot(a, b)) / root, -1.0, 1.0);
  return static_cast<float>(std::acos(c) * 57.29578);
}

void RunnerCurves::CalcPizzaSlices(Runner& r) {
  CalcPizzaSlice(r, Lane::Left);
  CalcPizzaSlice(r, Lane::Middle);
  CalcPizzaSlice(r, Lane::Right);
  // Needs the middle slice vectors of both waypoints, so it comes after the three lanes.
  r.m_WaypointPrev->m_SliceAngle =
      AngleBetween(r.m_WaypointPrev->GetSliceVec(Lane::Middle), r.m_WaypointCur->GetSliceVec(Lane::Middle));
}

void RunnerCurves::CalcPizzaSlice(Runner& r, Lane lane) {
  Waypoint& prev = *r.m_WaypointPrev;
  Waypoint& cur = *r.m_WaypointCur;
  const engine::Transform& a = RunnerLanes::LanePoint(cur, lane);
  const engine::Transform& b = RunnerLanes::LanePoint(prev, lane);
  Vector3 c;
  // Both ends use the previous waypoint's kind, so the two lines run across the same curve and
  // meet at its centre.
  auto axis = [&](const engine::Transform& t) {
    switch (prev.m_PizzaSlice) {
      case Kind::Left: return t.right() * -1.0f;
      case Kind::Right: return t.right();
      case Kind::Up: return t.up();
      case Kind::Down: return t.up() * -1.0f;
      default: return Vector3{};
    }
  };
  if (prev.m_PizzaSlice != Kind::None)
    c = MathOps::IntersectPointLineLine(a.position(), axis(a), b.position(), axis(b));
  prev.SetPizzaCenter(lane, c);
  cur.SetPizzaCenter(lane, c);
  cur.SetSliceVec(lane, a.position() - c);
  prev.SetSliceVec(lane, b.position() - c);
}

// A swipe for a hard turn names the lane the runner will take round the turn at once; until
// the arc ends the runner stays on the arc it is running on, the one nearest to it.
Waypoint::Lane RunnerCurves::ArcLane(const Runner& r) {
  if (!r.m_HasSwipedForHardTurn || r.m_IsDoingLaneChange) return r.m_LaneCur;
  Waypoint& p = *r.m_WaypointPrev;
  Waypoint& n = *r.m_WaypointCur;
  Lane best = r.m_LaneCur;
  float bestOff = std::numeric_limits<float>::max();
  for (Lane l : {Lane::Left, Lane::Middle, Lane::Right}) {
    const Vector3 c = p.GetPizzaCenter(l);
    const Vector3 s0 = p.GetSliceVec(l);
    const Vector3 v = r.transform().position() - c;
    // Divides by the curve's angle, which SetPizzaSlicePositionRotation has checked before it
    // calls here.
    const float a = std::clamp(AngleBetween(v, s0) / p.m_SliceAngle, 0.0f, 1.0f);
    const float radius = s0.magnitude() + (n.GetSliceVec(l).magnitude() - s0.magnitude()) * a;
    const float off = std::fabs(v.magnitude() - radius);
    // The strict comparison lets the earlier lane win a tie, in the order left, middle, right.
    if (off < bestOff) {
      bestOff = off;
      best = l;
    }
  }
  return best;
}

void RunnerCurves::SetPizzaSlicePositionRotation(Runner& r) {
  Waypoint& p = *r.m_WaypointPrev;
  Waypoint& n = *r.m_WaypointCur;
  // A curve of no angle (parallel slices) has no arc to follow: the lane lines hold.
  if (!(p.m_SliceAngle > kEpsilon)) return;
  const Lane l = ArcLane(r);
  engine::Transform& me = r.transform();
  const Vector3 c = p.GetPizzaCenter(l);
  const Vector3 s0 = p.GetSliceVec(l);
  const Vector3 s1 = n.GetSliceVec(l);
  const Vector3 v = me.position() - c;
  const float a = AngleBetween(v, s0);
  // The radius blends from one end to the other by the angle covered: with ends of 40 and 44 on a
  // 90 degree curve, 45 degrees in gives 42.
  float radius = s0.magnitude() + (s1.magnitude() - s0.magnitude()) * (a / p.m_SliceAngle);
  const bool horizontal = p.m_PizzaSlice == Kind::Left || p.m_PizzaSlice == Kind::Right;
  // This call advances the lane change, so it may run only once a frame. The lane was picked
  // before it, so the finishing frame still uses the old lane's arc plus the full offset.
  if (r.m_IsDoingLaneChange && horizontal) radius += CalcPizzaLaneChangeDist(r);
  if (r.m_IsJumping) {
    // The centre lies above the runner on Down and below it on Up: at radius 50 a jump of 3 gives
    // 47 or 53.
    if (p.m_PizzaSlice == Kind::Down) radius -= r.m_JumpPosition;
    else if (p.m_PizzaSlice == Kind::Up) radius += r.m_JumpPosition;
  }
  if (r.m_IsDipping) {
    if (p.m_PizzaSlice == Kind::Down) radius -= r.m_DipPosition;
    else if (p.m_PizzaSlice == Kind::Up) radius += r.m_DipPosition;
  }
  // A runner exactly on the centre has no direction; the zero vector then also leaves its rotation
  // unchanged below.
  const Vector3 nv = v.magnitude() <= kEpsilon ? Vector3{} : v.normalized();
  me.setPosition(c + nv * radius);
  const engine::Transform& lp = RunnerLanes::LanePoint(p, l);
  Vector3 f;
  if (horizontal) {
    const Vector3 np = p.m_PizzaSlice == Kind::Left ? nv * -1.0f : nv;
    f = Vector3::cross(lp.up(), np);
  } else if (p.m_PizzaSlice == Kind::Up) {
    f = Vector3::cross(lp.right(), nv);
  } else {
    f = Vector3::cross(nv, lp.right());
  }
  if (f.magnitude() > kEpsilon) me.setRotation(engine::Quaternion::lookRotation(f, Vector3::up()));
  // Keeps the speed but points it along the new heading, so it must follow the rotation.
  r.m_Velocity = me.forward() * r.m_Velocity.magnitude();
}

float RunnerCurves::CalcPizzaLaneChangeDist(Runner& r) {
  r.m_PizzaLaneChangePercentage += static_cast<float>(r.m_HorizontalMovePercentage);
  const float pct = r.m_PizzaLaneChangePercentage;
  // The tolerance ends the change even when the summed steps stop just short of 1.
  if (pct >= 1.0f - kEpsilon) {
    r.m_IsDoingLaneChange = false;
    r.m_LaneCur = r.m_LaneDesired;
  }
  if (r.m_LaneChangeDir == 0.0f) return 0.0f;
  const Waypoint::PizzaSliceType kind = r.m_WaypointPrev->m_PizzaSlice;
  const bool inside = (kind == Kind::Left && r.m_LaneChangeDir < 0.0f) || (kind == Kind::Right && r.m_LaneChangeDir > 0.0f);
  // Capped so that an overshooting last step cannot pass the target lane: at 0.3 of a distance of
  // 4 the radius changes by 1.2, shorter toward the centre and longer away from it.
  const float d = std::min(pct, 1.0f) * static_cast<float>(r.m_LaneChangeDist);
  return inside ? -d : d;
}

}  // namespace game
