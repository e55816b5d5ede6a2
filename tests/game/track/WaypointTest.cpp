/*
 * Checks lane stepping, lane masks, per-lane values, resetting and depth alignment for waypoints.
 * The first two tests call static functions and build no waypoint. The others start from make(),
 * which hangs a waypoint under a piece root and two lane points under the waypoint, whose own
 * transform serves as the middle lane. It also captures that placement, and a reset returns to
 * whatever was captured last.
 */
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "game/run/LaneLocations.h"
#include "game/run/Waypoint.h"
#include "tests/game/track/TrackFixture.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using game::LaneLocations;
using game::Waypoint;
using Lane = Waypoint::Lane;

class WaypointTest : public rrtest::TrackTest {
 protected:
  // A waypoint at (0, 0, 10) with lane points 19.5 to each side, under a piece root.
  Waypoint& make() {
    auto& root = engine::SceneObject::create("Piece");
    auto& wo = engine::SceneObject::create("Waypoint", &root);
    wo.transform().setLocalPosition({0, 0, 10});
    Waypoint& w = wo.addComponent<Waypoint>();
    auto& l = engine::SceneObject::create("L", &wo);
    auto& r = engine::SceneObject::create("R", &wo);
    l.transform().setLocalPosition({-19.5f, 0, 0});
    r.transform().setLocalPosition({19.5f, 0, 0});
    w.m_LeftLane = &l.transform();
    w.m_RightLane = &r.transform();
    // Captured only once the lane points are in place, because ResetWaypoint has to bring back
    // their positions as well as the waypoint's.
    w.CaptureOriginalPlacement();
    return w;
  }
};

TEST_F(WaypointTest, LaneStepsStopAtTheEdges) {
  const struct {
    Lane in, left, right;
  } cases[] = {
      {Lane::Left, Lane::Left, Lane::Middle},
      {Lane::Middle, Lane::Left, Lane::Right},
      {Lane::Right, Lane::Middle, Lane::Right},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Waypoint::IncLaneLeft(c.in), c.left) << Waypoint::LaneName(c.in);
    EXPECT_EQ(Waypoint::IncLaneRight(c.in), c.right) << Waypoint::LaneName(c.in);
  }
}

TEST_F(WaypointTest, LaneFlagsFromLanesAndFootprints) {
  using LT = game::ObstacleSelector::LaneType;
  EXPECT_EQ(LaneLocations::ToLaneLocations(Lane::Left), LaneLocations::L);
  EXPECT_EQ(LaneLocations::ToLaneLocations(Lane::AllOk), LaneLocations::None);
  // A plain integer is read as a lane number and not as a mask: 1 gives R, while 7, the mask of
  // all three lanes in the table below, gives None.
  EXPECT_EQ(LaneLocations::ToLaneLocations(1), LaneLocations::R);
  EXPECT_EQ(LaneLocations::ToLaneLocations(7), LaneLocations::None);
  const struct {
    LT type;
    int32_t bits;
  } cases[] = {{LT::ThreeLane, 7}, {LT::LM, 3}, {LT::LR, 5}, {LT::MR, 6}, {LT::L, 1}, {LT::M, 2},
               {LT::R, 4},         {LT::TwoLaneL, 0}, {LT::TwoLaneR, 0}, {LT::MultiLaner, 0}};
  for (const auto& c : cases) EXPECT_EQ(LaneLocations::ToLaneLocations(c.type), c.bits) << static_cast<int>(c.type);
}

TEST_F(WaypointTest, TransformsAndPerLaneValuesRefuseOtherLanes) {
  Waypoint& w = make();
  EXPECT_EQ(&w.RetrieveTransform(Lane::Left), w.m_LeftLane);
  EXPECT_EQ(&w.RetrieveTransform(Lane::Right), w.m_RightLane);
  // None and AllOk have no lane point of their own, so the waypoint's transform stands in for
  // them.
  EXPECT_EQ(&w.RetrieveTransform(Lane::None), &w.transform());
  EXPECT_EQ(&w.RetrieveTransform(Lane::AllOk), &w.transform());
  w.SetSliceVec(Lane::Right, {1, 2, 3});
  EXPECT_EQ(w.GetSliceVec(Lane::Right), (Vector3{1, 2, 3}));
  EXPECT_EQ(w.GetSliceVec(Lane::None), Vector3{});
  EXPECT_TRUE(log.contains("GetSliceVec() called on Lane - None Which is Invalid"));
  w.SetPizzaCenter(Lane::AllOk, {5, 5, 5});
  EXPECT_TRUE(log.contains("SetPizzaCenter() called on Lane - AllOk Which is Invalid"));
  // The refused write must not have landed in a real lane.
  for (Lane l : {Lane::Left, Lane::Middle, Lane::Right}) EXPECT_EQ(w.GetPizzaCenter(l), Vector3{});
}

// A piece that turned a waypoint along a curve and lifted it onto a scaffold gets it back as
// authored, facing the way it was built.
TEST_F(WaypointTest, AResetPutsTheAuthoredPlacementBack) {
  Waypoint& w = make();
  const Quaternion along = Quaternion::angleAxis(20.0f, Vector3::up());
  w.transform().setLocalRotation(along);
  // Replaces the capture from make(), so the reset has to return to the 20 degree turn and not to
  // the unrotated start.
  w.CaptureOriginalPlacement();
  // Kept in world space, so the later comparison depends on both the waypoint's rotation and the
  // lane point's own offset.
  const Vector3 left = w.m_LeftLane->position();
  w.m_LaneForPlacementOnDeath = 5;
  w.m_IsPassed = w.m_IsRunnerFinished = true;
  w.transform().setLocalPosition({3, 8, 1});
  w.transform().setLocalRotation(Quaternion::identity());
  w.m_LeftLane->setLocalPosition({-4, 9, 0});
  w.ResetWaypoint();
  rrtest::expectNear(w.transform().localPosition(), {0, 0, 10});
  rrtest::expectSameRotation(w.transform().localRotation(), along);
  rrtest::expectNear(w.m_LeftLane->position(), left);
  EXPECT_FALSE(w.m_IsPassed || w.m_IsRunnerFinished);
  EXPECT_EQ(w.m_LaneForPlacementOnDeath, 0);
}

TEST_F(WaypointTest, LinesUpTheFreeLanesWithTheReferenceLane) {
  const struct {
    Lane lane;
    int32_t fixed;
    float leftZ, middleZ, rightZ;
  } cases[] = {
      {Lane::Middle, LaneLocations::LMR, 4, 10, 16},
      {Lane::Left, LaneLocations::L, 4, 4, 4},
      {Lane::Right, LaneLocations::LR, 4, 16, 16},
  };
  // Lanes start at depths 4, 10 and 16. Those flagged in `fixed` stay, the others take the depth
  // of `lane`. With Right and LR only the middle moves, from 10 to 16.
  for (const auto& c : cases) {
    Waypoint& w = make();
    // The lane points stand at different depths; the lane line cross runs along x.
    for (engine::Transform* t : {w.m_LeftLane, w.m_RightLane}) t->setParent(&w.transform().parent()->sceneObject().transform(), true);
    // The lane points now hang from the piece root, so moving the waypoint cannot carry them
    // along.
    w.m_LeftLane->setPosition({-19.5f, 0, 4});
    w.m_RightLane->setPosition({19.5f, 0, 16});
    w.BringUpToMaxZDepth(c.lane, c.fixed);
    EXPECT_NEAR(w.m_LeftLane->position().z, c.leftZ, 1e-3f) << Waypoint::LaneName(c.lane);
    EXPECT_NEAR(w.transform().position().z, c.middleZ, 1e-3f) << Waypoint::LaneName(c.lane);
    EXPECT_NEAR(w.m_RightLane->position().z, c.rightZ, 1e-3f) << Waypoint::LaneName(c.lane);
    EXPECT_NEAR(w.m_LeftLane->position().x, -19.5f, 1e-3f);
  }
}

}  // namespace
