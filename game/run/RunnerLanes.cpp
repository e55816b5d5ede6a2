/*
 * Carries the runner along the chain of waypoints and across its lanes. UpdateWaypoints passes
 * m_WaypointCur, makes it m_WaypointPrev and takes the next one from the PlatformManager. A swipe
 * goes through ChangeLane, which may start a lane change that UpdateLaneChangeMovement walks off
 * frame by frame, or a hard turn that ConstrainLaneTurn bends onto the new path. Sideways
 * distances are measured on the ground plane to a lane's line, which runs through its waypoint
 * transform along its forward. The last functions turn the same lines into ground heights and base
 * positions.
 */
#include "game/run/RunnerLanes.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/core/AudioClipFiles.h"
#include "game/core/GameEventManager.h"
#include "game/core/MathOps.h"
#include "game/run/PlatformManager.h"
#include "game/run/RunnerClips.h"
#include "game/run/RunnerCurves.h"
#include "game/run/RunnerGlide.h"

namespace game {

namespace {
using engine::Vector3;
using Lane = Waypoint::Lane;
using HG = Runner::HangGlideStates;
using A = AudioClipFiles;

constexpr double kEpsilon = 0.00001;
// Bounds the walk in ResetWaypointsBasedOnPosition, so that it ends even if the chain of waypoints
// does not.
constexpr int kMaxWaypointsPerReset = 100000;

Vector3 Flat(Vector3 v) {
  v.y = 0.0f;
  return v;
}

// A vertical or zero vector gives zero instead of a division by almost nothing; its dot product
// with any heading is then 0, which never counts as aligned.
Vector3 FlatDirection(Vector3 v) {
  v.y = 0.0f;
  const float m = v.magnitude();
  return m > 1e-5f ? v * (1.0f / m) : Vector3{};
}

Lane Step(Lane lane, int dir) { return dir < 0 ? Waypoint::IncLaneLeft(lane) : Waypoint::IncLaneRight(lane); }

bool RideFlattensLanes(const Runner& r) { return r.IsInCopterBoostState() || r.IsInEagleState(); }
}  // namespace

engine::Transform& RunnerLanes::LanePoint(Waypoint& w, Lane lane) { return w.RetrieveTransform(lane); }

float RunnerLanes::ChooseLaneChangeSpeed(const Runner& r) {
  return r.m_HangGlideState == HG::None ? r.m_SpeedOfLaneChangeDefault : r.m_SpeedOfLaneChangeHG;
}

// Compares with the height of the waypoint's lane point, not with the ground beside the runner. A
// point at 10 blocks a runner at 7.9 but not one at 8, so a high enough jump clears the way.
bool RunnerLanes::IsWaypointHigherThanRunner(const Runner& r, Lane lane) {
  if (!r.m_WaypointCur) return false;
  return LanePoint(*r.m_WaypointCur, lane).position().y > r.transform().position().y + 2.0f;
}

bool RunnerLanes::IsWaypointToLeftHigher(const Runner& r, Lane lane) {
  return r.m_WaypointCur && IsWaypointHigherThanRunner(r, Waypoint::IncLaneLeft(lane));
}

bool RunnerLanes::IsWaypointToRightHigher(const Runner& r, Lane lane) {
  return r.m_WaypointCur && IsWaypointHigherThanRunner(r, Waypoint::IncLaneRight(lane));
}

void RunnerLanes::ChangeLaneLeft(Runner& r) { ChangeLane(r, -1); }
void RunnerLanes::ChangeLaneRight(Runner& r) { ChangeLane(r, +1); }

// The order of the checks matters. A waiting hard turn takes the swipe before the edge test, so a
// runner already in the outer lane can still turn that way; once the swipe for a turn is taken,
// further swipes only make the refusal sound until the turn ends.
void RunnerLanes::ChangeLane(Runner& r, int dir) {
  if (!r.m_WaypointCur || r.m_HasSwipedForHardTurn) {
    RunnerClips::Sound(A::Path(A::ROOFTOPFOLDER, A::NOSWIPE));
    return;
  }
  if (IsWaitingForHardTurnSwipe(r)) {
    HandleHardTurnSwipe(r, dir);
    return;
  }
  const Lane edge = dir < 0 ? Lane::Left : Lane::Right;
  const bool gliding = r.m_HangGlideState != HG::None;
  if (r.m_LaneDesired == edge) {
    RunnerClips::Sound(A::Path(A::ROOFTOPFOLDER, A::NOSWIPE));
    if (!r.IsFlyingAllowingLaneChangeAnims()) return;
    if (gliding) RunnerClips::StartAnimHGBank(r, dir);
    else RunnerClips::StartAnimSideBounce(r, dir);
    return;
  }
  const Lane reference = r.m_IsDoingLaneChange ? r.m_LaneDesired : r.m_LaneCur;
  // Only a runner on foot bounces off a higher lane; a glider may move over to it.
  if (!gliding && IsWaypointHigherThanRunner(r, Step(reference, dir))) {
    RunnerClips::StartAnimSideBounce(r, dir);
    return;
  }
  const std::string* clip = &A::Path(A::ROOFTOPFOLDER, dir < 0 ? A::SWIPELEFT : A::SWIPERIGHT);
  if (r.IsFlyingAllowingLaneChangeAnims()) {
    if (gliding) {
      clip = &A::Path(A::HANGGLIDERFOLDER, dir < 0 ? A::GLIDERLEFT : A::GLIDERRIGHT);
      RunnerClips::StartAnimHGBank(r, dir);
    } else if (!r.m_IsJumping) {
      RunnerClips::StartAnimSideHop(r, dir);
    }
  }
  RunnerClips::Sound(*clip);
  r.m_LaneChangeDir = static_cast<float>(dir);
  // The lane is stepped first because the distance is measured to m_LaneDesired from where the
  // runner is now. With lanes 5 apart, a swipe back after 2 units leaves 2 to go, and a second
  // swipe the same way leaves 3 + 5 = 8.
  r.m_LaneDesired = Step(r.m_LaneDesired, dir);
  r.m_LaneChangeDist = CalcLaneChangeDist(r);
  r.m_LaneChangeDistMoved = 0.0;
  r.m_PizzaLaneChangePercentage = 0.0f;
  r.m_IsDoingLaneChange = true;
  r.m_SpeedOfLaneChange = ChooseLaneChangeSpeed(r);
}

void RunnerLanes::ForceChangeLaneLeft(Runner& r) { ForceChangeLane(r, -1); }
void RunnerLanes::ForceChangeLaneRight(Runner& r) { ForceChangeLane(r, +1); }

// Skips the tests for edge, height and hard turn, and plays no sound or clip.
void RunnerLanes::ForceChangeLane(Runner& r, int dir) {
  if (!r.m_WaypointCur) return;
  r.m_LaneChangeDir = static_cast<float>(dir);
  r.m_LaneDesired = Step(r.m_LaneDesired, dir);
  r.m_LaneChangeDist = CalcLaneChangeDist(r);
  r.m_LaneChangeDistMoved = 0.0;
  r.m_IsDoingLaneChange = true;
  r.m_SpeedOfLaneChange = ChooseLaneChangeSpeed(r);
}

// Gives the distance square to the lane's line, not to its point: a runner 30 units short of the
// point and 5 to the side gets 5. It also stores the lane's right vector, along which
// UpdateLaneChangeMovement moves. runnerToLane is runner minus lane point, so it points from the
// lane to the runner.
double RunnerLanes::CalcLaneChangeDist(Runner& r, Vector3& runnerToLane) {
  if (!r.m_WaypointCur) {
    runnerToLane = Vector3{};
    return 0.0;
  }
  const engine::Transform& t = LanePoint(*r.m_WaypointCur, r.m_LaneDesired);
  r.m_LaneChangeRightVec = t.right();
  const Vector3 p = Flat(r.transform().position());
  const Vector3 tp = Flat(t.position());
  runnerToLane = p - tp;
  return std::sqrt(static_cast<double>(MathOps::SquaredDistancePointLine(p, tp, Flat(t.forward()))));
}

double RunnerLanes::CalcLaneChangeDist(Runner& r) {
  Vector3 ignored;
  return CalcLaneChangeDist(r, ignored);
}

void RunnerLanes::UpdateLaneChangeMovement(Runner& r) {
  if (!r.m_WaypointCur) return;
  engine::Transform& me = r.transform();
  if (r.m_IsDoingLaneChange) {
    double step = static_cast<double>(r.m_CappedTimeDeltaTime) * r.m_SpeedOfLaneChange;
    // The last step is cut to land exactly on the distance: with 4.8 of 5 moved, a step of 0.5
    // becomes 0.2. The next frame then sees the distance covered and finishes the change.
    if (r.m_LaneChangeDistMoved + step > r.m_LaneChangeDist) step = r.m_LaneChangeDist - r.m_LaneChangeDistMoved;
    if (r.m_LaneChangeDistMoved >= r.m_LaneChangeDist - kEpsilon) {
      // Must come before OnFinishedLaneChange, which zeroes m_LaneChangeDir; without a direction
      // the constraint can no longer tell an overshoot.
      ConstrainLaneChange(r);
      OnFinishedLaneChange(r);
      return;
    }
    if (r.m_HangGlideState == HG::None && IsWaypointHigherThanRunner(r, r.m_LaneDesired)) {
      // The target lane rose above the runner (a scaffold): back to the lane it came from.
      const float dir = r.m_LaneChangeDir;
      r.m_DidReverseLaneChange = true;
      // The lane being left counts as the current one, and the forced change steps m_LaneDesired
      // back from it: on the way from Middle to Right it becomes Middle again, with the distance
      // measured anew from here.
      r.m_LaneCur = r.m_LaneDesired;
      if (dir < 0.0f) ForceChangeLaneRight(r);
      else ForceChangeLaneLeft(r);
      return;
    }
    me.setPosition(me.position() + r.m_LaneChangeRightVec * static_cast<float>(step * r.m_LaneChangeDir));
    r.m_LaneChangeDistMoved += step;
    if (!r.m_IgnoreConstrainLaneChange) ConstrainLaneChange(r);
    return;
  }
  SettleOntoLaneLine(r);
  if (!r.m_WaypointPrev || r.m_WaypointPrev->IsPizzaSliceVertical()) return;
  const engine::Transform& lp = LanePoint(*r.m_WaypointCur, r.m_LaneDesired);
  // Lets the slerp factors below be given per frame at 60 frames a second: 0.1 stays 0.1 there and
  // becomes 0.2 at 30. The clamps keep a long frame from turning past the target.
  const float dt60 = 60.0f * r.m_CappedTimeDeltaTime;
  switch (r.m_HangGlideState) {
    case HG::CurrentlyHangGliding:
    case HG::DivingDown:
      me.setRotation(engine::Quaternion::slerp(me.rotation(), lp.rotation(), std::clamp(12.0f * r.m_CappedTimeDeltaTime, 0.0f, 1.0f)));
      return;
    case HG::SlerpCameraBackToNormal: {
      const float t = (r.m_VelocityMax / r.m_VelocityMaxInitial) * 0.1f * dt60;
      me.setRotation(engine::Quaternion::slerp(me.rotation(), lp.rotation(), std::clamp(t, 0.0f, 1.0f)));
      // A dot product within 0.001 of 1 means the headings are less than about 2.6 degrees apart.
      if (std::fabs(Vector3::dot(lp.forward(), me.forward()) - 1.0f) < 0.001f) RunnerGlide::OnAlignedWithLane(r);
      return;
    }
    default: {
      // Only the lane's yaw is taken, which keeps the runner upright on a pitched lane.
      const engine::Quaternion target = engine::Quaternion::euler({0.0f, lp.eulerAngles().y, 0.0f});
      const float t = std::clamp(r.m_WaypointCur->m_SlerpFactor * dt60, 0.0f, 1.0f);
      me.setRotation(engine::Quaternion::slerp(me.rotation(), target, t));
      return;
    }
  }
}

// Acts only once the runner has crossed the line of the desired lane. Moving right to a line at 5,
// a runner at 4 is left alone, while one at 5.3 is pulled back by 0.3. The shift is flat, so the
// height stays; during DivingDown the change ends where it is instead.
void RunnerLanes::ConstrainLaneChange(Runner& r) {
  if (!r.m_WaypointCur) return;
  const engine::Transform& t = LanePoint(*r.m_WaypointCur, r.m_LaneDesired);
  const Vector3 p = Flat(r.transform().position());
  const Vector3 n = Flat(MathOps::NearestPointPointLine(p, Flat(t.position()), Flat(t.forward())));
  const Vector3 d = n - p;
  if (Vector3::dot(d, t.right() * r.m_LaneChangeDir) >= 0.0f) return;
  if (r.m_HangGlideState == HG::DivingDown) {
    OnFinishedLaneChange(r);
    return;
  }
  r.transform().setPosition(r.transform().position() + d);
}

void RunnerLanes::SettleOntoLaneLine(Runner& r) {
  if (!r.m_WaypointCur || !r.m_WaypointPrev || r.m_WaypointPrev->IsPizzaSlice() || r.m_IsDoingLaneChange ||
      r.m_HasSwipedForHardTurn || r.m_HangGlideState != HG::None || RideFlattensLanes(r))
    return;
  const engine::Transform& t = LanePoint(*r.m_WaypointCur, r.m_LaneDesired);
  const Vector3 p = Flat(r.transform().position());
  const Vector3 d = Flat(MathOps::NearestPointPointLine(p, Flat(t.position()), Flat(t.forward()))) - p;
  const float off = d.magnitude();
  // Also keeps the division by off below from meeting a zero.
  if (off <= static_cast<float>(kEpsilon)) return;
  const float step = std::min(off, kSettleSpeed * r.m_CappedTimeDeltaTime);
  r.transform().setPosition(r.transform().position() + d * (step / off));
}

void RunnerLanes::OnFinishedLaneChange(Runner& r) {
  if (r.IsFlyingAllowingLaneChangeAnims()) {
    if (r.m_HangGlideState == HG::None) {
      if (!r.m_IsInAir && !r.m_IsSliding) {
        if (r.m_canAttack) RunnerClips::Play(r, "WeaponDrawnLoop");
        else RunnerClips::CrossFadeAnimRun(r, 0.35f);
      }
    } else if (r.m_HangGlideState != HG::DivingDown && !r.m_IsDipping) {
      RunnerClips::Queue(r, "HGLoop");
    }
  }
  r.m_DidReverseLaneChange = false;
  r.m_IsDoingLaneChange = false;
  r.m_IgnoreConstrainLaneChange = false;
  r.m_LaneCur = r.m_LaneDesired;
  // Zero means no change under way; ForceChangeLanesInInvincibleMode then picks a side at random.
  r.m_LaneChangeDir = 0.0f;
}

void RunnerLanes::ResetLaneChange(Runner& r) {
  r.m_DidReverseLaneChange = false;
  r.m_IsDoingLaneChange = false;
  r.m_SpeedOfLaneChange = r.m_SpeedOfLaneChangeDefault;
  r.m_LaneChangeDist = 0.0;
  r.m_LaneChangeDistMoved = 0.0;
}

// Slides the runner to where its own lane now lies, for instance from 5 out to 7. The direction
// comes from the side of the line the runner is on, not from a swipe, and the overshoot constraint
// stays off until OnFinishedLaneChange clears the flag. The middle lane is left as it is.
void RunnerLanes::MoveRunnerToNewLaneWidth(Runner& r) {
  if (r.m_LaneCur == Lane::Middle) return;
  Vector3 d;
  r.m_LaneChangeDist = CalcLaneChangeDist(r, d);
  r.m_LaneChangeDistMoved = 0.0;
  r.m_SpeedOfLaneChange = 30.0f;
  r.m_IgnoreConstrainLaneChange = true;
  r.m_IsDoingLaneChange = true;
  r.m_LaneChangeDir = Vector3::dot(d, r.transform().right()) > 0.0f ? -1.0f : 1.0f;
}

bool RunnerLanes::IsWaitingForHardTurnSwipe(const Runner& r) {
  return r.m_WaypointCur && r.m_WaypointCur->m_TurnConstrain && !r.m_HasSwipedForHardTurn;
}

void RunnerLanes::UpdateWaypoints(Runner& r) {
  // On an arc toward a swiped turn's waypoint, the arc ends where the runner reaches the new
  // path's lane line, as on a straight approach the turn takes it round from there.
  const bool onArc = r.m_WaypointPrev && r.m_WaypointCur && r.m_WaypointPrev->IsPizzaSlice();
  // Tested before the arc is applied: once the line is reached, the arc must not move the runner
  // again.
  const bool turnReached = onArc && HasReachedHardTurnLine(r);
  if (onArc && !turnReached) RunnerCurves::SetPizzaSlicePositionRotation(r);
  if (turnReached) {
    if (!PassWaypoint(r, true)) return;
  } else if (!IsPassedWaypoint(r, false)) {
    return;
  }
  // The waypoint is released one step late, because as m_WaypointPrev it still serves the arc and
  // the ground height.
  if (r.m_WaypointPrev) r.m_WaypointPrev->SetIsRunnerFinished(true);
  r.m_WaypointPrev = r.m_WaypointCur;
  PlatformManager* pm = PlatformManager::The();
  r.m_WaypointCur = pm ? pm->RetrieveNextWaypoint(&r, r.m_LaneDesired) : nullptr;
  // A swipe belongs to the turn it was made at: the next turn waits for one of its own. When
  // the new path itself begins with a turn, the one under way ends first (ShouldConstrainLaneTurn).
  if (r.m_WaypointCur && r.m_WaypointCur->m_TurnConstrain && r.m_WaypointCur != r.m_WaypointHardTurn)
    r.m_HasSwipedForHardTurn = false;
  if (r.m_WaypointCur && r.m_WaypointCur->m_IsLaneWidthChange) MoveRunnerToNewLaneWidth(r);
  if (r.m_WaypointPrev && r.m_WaypointCur && r.m_WaypointPrev->IsPizzaSlice()) RunnerCurves::CalcPizzaSlices(r);
  if ((r.m_invincibilityOn || r.IsInEagleState() || r.IsInCopterBoostState()) && IsWaitingForHardTurnSwipe(r))
    ForceChangeLanesInInvincibleMode(r);
}

namespace {
// Passed means the lane point is no longer ahead along the runner's heading; an offset to the side
// does not count. With no current waypoint the answer is true, which is how the first one gets
// fetched. The passed mark makes a second test fail, so the glide triggers run at most once per
// mark, and a hard turn without its swipe holds the waypoint back.
bool PassedTest(Runner& r, bool ignoreLaneConstrainCondition, bool runTriggers, bool reached = false) {
  if (!r.m_WaypointCur) return true;
  Waypoint& w = *r.m_WaypointCur;
  if (w.GetIsPassed()) return false;
  if (RunnerLanes::IsWaitingForHardTurnSwipe(r) && !ignoreLaneConstrainCondition) return false;
  const Vector3 p = RunnerLanes::LanePoint(w, r.m_LaneDesired).position();
  if (!reached && Vector3::dot(Flat(p - r.transform().position()), Flat(r.transform().forward())) >= 0.001f) return false;
  w.SetIsPassed(true);
  if (!runTriggers) return true;
  if (w.m_TriggerType == Waypoint::Triggers::HangGlideEnd) {
    GameEventManager::TriggerHangGlideEnd();
  } else if (w.m_TriggerType == Waypoint::Triggers::HangGlideDiveDown) {
    RunnerGlide::OnDiveDownWaypoint(r);
  }
  return true;
}
}  // namespace

bool RunnerLanes::IsPassedWaypoint(Runner& r, bool ignoreLaneConstrainCondition) {
  return PassedTest(r, ignoreLaneConstrainCondition, true);
}

bool RunnerLanes::PassWaypoint(Runner& r, bool runTriggers) { return PassedTest(r, false, runTriggers, true); }

// True once the runner has crossed the new path's lane line. Take a right turn from north to east
// with the line at 100 north: its right points south, so a runner at 98 gets -2, not reached, and
// one at 101 gets +1, reached.
bool RunnerLanes::HasReachedHardTurnLine(const Runner& r) {
  if (!r.m_HasSwipedForHardTurn || !r.m_WaypointHardTurn || !r.m_WaypointCur || !r.m_WaypointCur->m_TurnConstrain ||
      r.m_WaypointCur == r.m_WaypointHardTurn)
    return false;
  const engine::Transform& t = LanePoint(*r.m_WaypointHardTurn, r.m_LaneDesired);
  const Vector3 p = Flat(r.transform().position());
  const Vector3 d = Flat(MathOps::NearestPointPointLine(p, Flat(t.position()), Flat(t.forward()))) - p;
  const Vector3 side = r.m_LaneChangeDir < 0.0f ? t.right() * -1.0f : t.right();
  return Vector3::dot(d, side) > 0.0f;
}

// The walk forward from the oldest piece passes waypoints the runner ran over long ago; their
// glide triggers already did their work then, so they are not run again.
void RunnerLanes::ResetWaypointsBasedOnPosition(Runner& r) {
  PlatformManager* pm = PlatformManager::The();
  if (!pm) return;
  pm->MoveCurPlatformToFirstPlatform();
  r.m_WaypointPrev = r.m_WaypointCur = nullptr;
  // The first round has no current waypoint and fetches the oldest. The walk then stops at the
  // first waypoint still ahead, or at one still marked as passed; hard turns do not hold it up. At
  // the end of the chain the last waypoint stays current.
  for (int i = 0; i < kMaxWaypointsPerReset; ++i) {
    if (!PassedTest(r, true, false)) break;
    Waypoint* next = pm->RetrieveNextWaypoint(&r, r.m_LaneDesired);
    if (!next) break;
    if (r.m_WaypointPrev) r.m_WaypointPrev->SetIsRunnerFinished(true);
    r.m_WaypointPrev = r.m_WaypointCur;
    r.m_WaypointCur = next;
  }
}

void RunnerLanes::HandleHardTurnSwipeLeft(Runner& r) { HandleHardTurnSwipe(r, -1); }
void RunnerLanes::HandleHardTurnSwipeRight(Runner& r) { HandleHardTurnSwipe(r, +1); }

// Needs a current waypoint, which ChangeLane has checked. A swipe to the wrong side is ignored and
// the turn goes on waiting.
void RunnerLanes::HandleHardTurnSwipe(Runner& r, int dir) {
  Waypoint& w = *r.m_WaypointCur;
  const Lane side = dir < 0 ? Lane::Left : Lane::Right;
  const Lane other = dir < 0 ? Lane::Right : Lane::Left;
  if (w.m_LaneToBeIn == other) return;
  if (r.m_IsDoingLaneChange) {
    ResetLaneChange(r);
    OnFinishedLaneChange(r);
  }
  // Set after the running change is closed, since OnFinishedLaneChange zeroes the direction that
  // the turn's line tests depend on.
  r.m_LaneChangeDir = static_cast<float>(dir);
  PlatformManager* pm = PlatformManager::The();
  if (w.m_LaneToBeIn == Lane::LeftOrRight) {
    r.m_WaypointHardTurn = pm ? pm->RetrieveFollowingWaypoint(side) : nullptr;
    if (!r.m_WaypointHardTurn) engine::Log::info("m_WaypointHardTurn == null");
    if (pm) pm->ChoosePath(side);
  } else {
    r.m_WaypointHardTurn = pm ? pm->RetrieveFollowingWaypoint() : nullptr;
  }
  // The inner lane's line is met first, so the nearest one not yet behind the runner is taken: on
  // a right turn with lines at 95, 100 and 105, a runner at 98 gets the middle lane. If all three
  // are behind, the swipe is not recorded.
  const Lane order[3] = {side, Lane::Middle, other};
  for (Lane lane : order) {
    if (IsRunnerPassedNextWaypointLocalZ(r, lane)) continue;
    r.m_LaneDesired = r.m_LaneCur = lane;
    r.m_HasSwipedForHardTurn = true;
    return;
  }
}

bool RunnerLanes::IsRunnerPassedNextWaypointLocalZ(const Runner& r, Lane lane) {
  if (!r.m_WaypointHardTurn) return false;
  const Vector3 p = LanePoint(*r.m_WaypointHardTurn, lane).position();
  return Vector3::dot(p - r.transform().position(), r.transform().forward()) < 0.0f;
}

// The headings are compared on the ground: the runner keeps itself upright, so on a ramp its
// forward never matches the pitched lane's and the turn would never end. On a curved piece
// the arc sets the heading, which matches a lane point only at the point itself: the turn is
// over once the runner follows an arc.
bool RunnerLanes::ShouldConstrainLaneTurn(Runner& r) {
  if (r.m_HasSwipedForHardTurn && r.m_WaypointCur) {
    // On a curve's arc on the way to the turn's waypoint the arc holds the runner until it meets
    // the new path's lane line (UpdateWaypoints ends the arc there): a pull onto the line meanwhile
    // would fight the arc and hold the runner still.
    if (r.m_WaypointCur->m_TurnConstrain && r.m_WaypointCur != r.m_WaypointHardTurn)
      return !(r.m_WaypointPrev && r.m_WaypointPrev->IsPizzaSlice() && r.m_WaypointPrev->m_SliceAngle > kEpsilon);
    if (r.m_WaypointPrev && r.m_WaypointPrev->IsPizzaSlice()) {
      r.m_HasSwipedForHardTurn = false;
      return false;
    }
    const float d = Vector3::dot(FlatDirection(r.transform().forward()),
                                 FlatDirection(LanePoint(*r.m_WaypointCur, r.m_LaneCur).forward()));
    if (!MathOps::AboutEqual(d, 1.0f)) return true;
    // Round the turn onto a path that opens with a turn of its own: that one now waits for its
    // swipe, or is taken at once as an invincible or riding runner takes turns.
    r.m_HasSwipedForHardTurn = false;
    if ((r.m_invincibilityOn || r.IsInEagleState() || r.IsInCopterBoostState()) && IsWaitingForHardTurnSwipe(r))
      ForceChangeLanesInInvincibleMode(r);
    return false;
  }
  r.m_HasSwipedForHardTurn = false;
  return false;
}

// Does nothing until the runner crosses the new lane's line, by the same side test as
// HasReachedHardTurnLine. From then on it is set back onto the line and its velocity points along
// the lane, at unchanged speed where the lane is level.
void RunnerLanes::ConstrainLaneTurn(Runner& r) {
  if (!r.m_WaypointHardTurn) return;
  const engine::Transform& t = LanePoint(*r.m_WaypointHardTurn, r.m_LaneDesired);
  const Vector3 p = Flat(r.transform().position());
  const Vector3 n = Flat(MathOps::NearestPointPointLine(p, Flat(t.position()), Flat(t.forward())));
  const Vector3 d = n - p;
  const Vector3 s = r.m_LaneChangeDir < 0.0f ? t.right() * -1.0f : t.right();
  if (Vector3::dot(d, s) <= 0.0f) return;
  r.transform().setPosition(r.transform().position() + d);
  r.m_Velocity = Flat(t.forward()) * r.m_Velocity.magnitude();
}

void RunnerLanes::ForceChangeLanesInInvincibleMode(Runner& r) {
  if (!r.m_WaypointCur) return;
  switch (r.m_WaypointCur->m_LaneToBeIn) {
    case Lane::LeftOrRight: {
      bool left = r.m_LaneChangeDir < 0.0f;
      // With no sideways movement to follow, either side of the fork is about equally likely.
      if (r.m_LaneChangeDir == 0.0f) left = engine::Random::range(0.0f, 100.0f) < 50.0f;
      if (left) ChangeLaneLeft(r);
      else ChangeLaneRight(r);
      return;
    }
    case Lane::Left:
      ChangeLaneLeft(r);
      return;
    case Lane::Right:
      ChangeLaneRight(r);
      return;
    default:
      return;
  }
}

// Up to the first waypoint of a ramp the runner still stands on the line of the waypoint before
// it. Returns nullptr when there is no current waypoint, so callers test that before they
// dereference.
Waypoint* RunnerLanes::GroundWaypoint(const Runner& r) {
  if (r.m_WaypointCur && r.m_WaypointCur->m_FirstInRamp && r.m_WaypointPrev) return r.m_WaypointPrev;
  return r.m_WaypointCur;
}

// Meets the lane's line with the vertical through the runner: a point at height 10 on a line
// rising 1 in 10 gives 8 for a runner 20 units before it. During a copter or eagle ride the line
// is level and the answer is 10.
float RunnerLanes::GroundHeight(const Runner& r, Waypoint& w, Lane lane) {
  const engine::Transform& lp = LanePoint(w, lane);
  Vector3 dir = lp.forward();
  if (RideFlattensLanes(r)) dir.y = 0.0f;
  return MathOps::IntersectPointLineLine(lp.position(), dir, r.transform().position(), Vector3{0.0f, -1.0f, 0.0f}).y;
}

engine::Vector3 RunnerLanes::CalcRunnerLaneBasePosition(Runner& r, Lane lane) {
  if (!r.m_WaypointCur) return Vector3{};
  const engine::Transform& lp = LanePoint(*r.m_WaypointCur, lane);
  Vector3 dir = lp.forward();
  if (RideFlattensLanes(r)) dir.y = 0.0f;
  return MathOps::NearestPointPointLine(r.transform().position(), lp.position(), dir);
}

// Unlike the runner's version this keeps the lane's slope during rides too.
engine::Vector3 RunnerLanes::CalcObjectLaneBasePosition(const Runner& r, const Vector3& p, Lane lane) {
  if (!r.m_WaypointCur) return Vector3{};
  const engine::Transform& lp = LanePoint(*r.m_WaypointCur, lane);
  return MathOps::NearestPointPointLine(p, lp.position(), lp.forward());
}

// The result is kept until m_IsBasePositionCalculated is cleared, so later moves do not show in it
// before then. In the remaining glide states, or without a waypoint, it is the runner's own
// position and is not kept.
engine::Vector3 RunnerLanes::CalcBasePosition(Runner& r) {
  if (r.m_IsBasePositionCalculated) return r.m_BasePosition;
  r.m_BasePosition = r.transform().position();
  const HG s = r.m_HangGlideState;
  const bool grounded = s == HG::StartedJumpBeforeLaunch || s == HG::DoingJumpBeforeLaunch ||
                        s == HG::CurrentlyHangGliding || s == HG::DivingDown || s == HG::SlerpCameraBackToNormal ||
                        s == HG::LerpCameraBackToNormal || s == HG::None;
  if (!r.m_WaypointCur || !grounded) return r.m_BasePosition;
  r.m_BasePosition.y = GroundHeight(r, *GroundWaypoint(r), r.m_LaneDesired);
  r.m_IsBasePositionCalculated = true;
  return r.m_BasePosition;
}

float RunnerLanes::CalcBasePositionY(Runner& r) {
  const float b = CalcBasePosition(r).y;
  const float y = r.transform().position().y;
  if (RideFlattensLanes(r)) return y;
  if (r.m_IsDying) return b;
  if (r.m_IsDoingSuperJump && r.m_IsJumping) return y;
  // Under the glide camera the value goes half of the way up: ground 10 and runner 30 give 20.
  if (r.IsInHangGlideCameraState()) return b + (y - b) * 0.5f;
  if (r.m_IsDipping) return y;
  // Takes the jump out again: a runner 6 units into a jump from 10 is at 16 and still gives 10, so
  // an ordinary jump does not move this height. The ground is the lower bound.
  return std::max(b, y - r.m_JumpPosition);
}

// Without a current waypoint there is no middle lane to measure from: the runner's own base.
engine::Vector3 RunnerLanes::CalcHalfwayCamTargetPosition(Runner& r) {
  const Vector3 base = CalcBasePosition(r);
  if (!r.m_WaypointCur) return base;
  const Vector3 m = CalcRunnerLaneBasePosition(r, Lane::Middle);
  // Keeps 80 percent of the offset from the middle lane: a runner 5 units to the side gives a
  // target 4 units to the side.
  return m + (base - m) * 0.8f;
}

}  // namespace game
