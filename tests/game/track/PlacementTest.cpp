#include <cmath>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/render/Model.h"
#include "game/core/GameEventManager.h"
#include "game/progression/PlayerData.h"
#include "tests/game/track/TrackFixture.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using game::Platform;
using game::PlatformManager;
using game::Waypoint;

// One piece of each shape the path reacts to; "Flat" starts the run and links only to itself.
const char* kShapes = R"([
  {"name": "Flat", "type": "StraightAway", "length": 125, "waypoints": [{"z": 0}, {"z": 62.5}], "links": ["Flat"]},
  {"name": "Left", "type": "HardLeft", "length": 125, "waypoints": [{"z": -22, "turn": "Left"}]},
  {"name": "Right", "type": "HardRight", "length": 100, "waypoints": [{"z": -22, "turn": "Right"}]},
  {"name": "Junction", "type": "HardLeft", "length": 125, "pivot": 31, "waypoints": [{"z": 9, "turn": "Left"}]},
  {"name": "Bend", "type": "Rotate", "length": 125, "yaw": 10, "pitch": 0, "waypoints": [{"z": 0}]},
  {"name": "Down", "type": "Ramp", "length": 125, "pitch": 4, "waypoints": [{"z": 0, "rampStart": true}, {"z": 60}]},
  {"name": "Curve", "type": "PizzaSlice", "length": 125, "yaw": 20, "curve": "Right",
   "waypoints": [{"z": 0}, {"z": 87.2}]},
  {"name": "Fork", "type": "LeftAndRight", "length": 125, "waypoints": [{"z": -22, "turn": "LeftOrRight"}],
   "links": ["Flat"]}
])";

class PlacementTest : public rrtest::TrackTest {
 protected:
  PlatformManager& start(int count = 2) {
    kit = kitOf(kShapes);
    EXPECT_TRUE(kit.errors.empty()) << (kit.errors.empty() ? "" : kit.errors.front());
    auto& m = startTrack(kit, count);
    m.m_MinStraightAwayCount = 1;
    return m;
  }
  // Forces `names` to be placed next, in this order.
  void force(PlatformManager& m, std::vector<std::string> names) {
    std::vector<Platform*> t;
    for (auto it = names.rbegin(); it != names.rend(); ++it) t.push_back(templateOf(*it));
    m.ForceNextPlatforms(t);
  }
  void pushAll(PlatformManager& m, size_t n) {
    for (size_t i = 0; i < n; ++i) m.ForkPush();
  }
  static float yaw(const Quaternion& q) {
    float y = q.eulerAngles().y;
    return y > 180.0f ? y - 360.0f : y;
  }
  game::TrackKit::Result kit;
};

TEST_F(PlacementTest, EachShapeMovesThePathItsOwnWay) {
  const float d2r = engine::Mathf::Deg2Rad;
  const struct {
    const char* piece;
    Vector3 advance;  // from where the piece went in, in the frame of a path heading +z
    float yawAfter;
  } cases[] = {
      {"Flat", {0, 0, 125}, 0},
      {"Left", {-125, 0, 0}, -90},
      {"Right", {100, 0, 0}, 90},
      {"Junction", {-125, 0, 31}, -90},  // turns in the middle of its junction
      {"Bend", {125 * std::sin(10 * d2r), 0, 125 * std::cos(10 * d2r)}, 10},
      {"Down", {0, -125 * std::sin(4 * d2r), 125 * std::cos(4 * d2r)}, 0},
      {"Curve", {500 - 500 * std::cos(20 * d2r), 0, 500 * std::sin(20 * d2r)}, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.piece);
    auto& m = start();
    const Vector3 from = m.m_MainPath.m_NextPosition;
    force(m, {c.piece});
    m.ForkPush();
    rrtest::expectNear(m.m_MainPath.m_NextPosition - from, c.advance, 1e-2f);
    EXPECT_NEAR(yaw(m.m_MainPath.m_Rotation), c.yawAfter, 1e-2f);
    EXPECT_NEAR(m.m_MainPath.m_Rotation.eulerAngles().x, 0.0f, 1e-2f);  // level again
    engine::SceneObject::destroy(&m.sceneObject());
    engine::SceneObject::destroy(runnerObj);
    step();
  }
}

TEST_F(PlacementTest, ALeftAndARightTurnGiveTheHeadingBack) {
  auto& m = start();
  force(m, {"Left", "Right"});
  pushAll(m, 2);
  EXPECT_NEAR(yaw(m.m_MainPath.m_Rotation), 0.0f, 1e-3f);
}

// The next piece starts where the curve ends, facing along the arc there.
TEST_F(PlacementTest, ACurveHandsOnItsExitTangentAndItsCentre) {
  auto& m = start();
  force(m, {"Curve", "Flat"});
  pushAll(m, 2);
  const Platform* curve = m.m_PlatformList.Last()->Previous->Value;
  const Platform* after = m.m_PlatformList.Last()->Value;
  const Waypoint& first = *curve->m_Waypoints.front();
  rrtest::expectNear(first.GetPizzaCenter(Waypoint::Lane::Middle), first.transform().position() + Vector3{500, 0, 0}, 1e-2f);
  const Waypoint& last = *curve->m_Waypoints.back();
  rrtest::expectSameRotation(after->transform().rotation(), Quaternion::angleAxis(20.0f, Vector3::up()), 1e-2f);
  // The curve's own waypoints face along the arc on this use and the next.
  rrtest::expectSameRotation(last.transform().rotation(), Quaternion::angleAxis(10.0f, Vector3::up()), 0.05f);
}

TEST_F(PlacementTest, RecentringMovesPiecesPathsAndCurveCentresTogether) {
  auto& m = start(4);
  force(m, {"Curve"});
  m.ForkPush();
  const Platform* last = m.m_PlatformList.Last()->Value;
  const Vector3 piece = last->transform().position();
  const Vector3 centre = last->m_Waypoints.front()->GetPizzaCenter(Waypoint::Lane::Left);
  const Vector3 path = m.m_MainPath.m_NextPosition;
  m.MinusOffMaxWorldBoundary(10000.0f, 0.0f);
  rrtest::expectNear(last->transform().position(), piece - Vector3{10000, 0, 0}, 1e-2f);
  rrtest::expectNear(last->m_Waypoints.front()->GetPizzaCenter(Waypoint::Lane::Left), centre - Vector3{10000, 0, 0}, 1e-2f);
  rrtest::expectNear(m.m_MainPath.m_NextPosition, path - Vector3{10000, 0, 0}, 1e-2f);
  m.ForkPush();
  rrtest::expectNear(m.m_PlatformList.Last()->Value->transform().position(), path - Vector3{10000, 0, 0}, 1e-2f);
}

TEST_F(PlacementTest, AForkGrowsBothSidesAndDropsTheOneNotTaken) {
  auto& m = start(2);
  force(m, {"Fork"});
  m.ForkPush();
  ASSERT_TRUE(m.IsForking());
  pushAll(m, 3);
  ASSERT_EQ(m.m_LeftList.size(), 3u);
  ASSERT_EQ(m.m_RightList.size(), 3u);
  // Left and right alternate after the fork piece, left first.
  auto* n = m.m_PlatformList.Last();
  for (int i = 2; i >= 0; --i) {
    EXPECT_EQ(n, m.m_RightList[static_cast<size_t>(i)]);
    n = n->Previous;
    EXPECT_EQ(n, m.m_LeftList[static_cast<size_t>(i)]);
    n = n->Previous;
  }
  const Vector3 rightEnd = m.m_VeerPathRight.m_NextPosition;
  Waypoint* first = m.RetrieveFollowingWaypoint(Waypoint::Lane::Right);
  EXPECT_EQ(first, m.m_RightList.front()->Value->m_Waypoints.front());
  const size_t live = m.m_PlatformList.Count();
  m.ChoosePath(Waypoint::Lane::Right);
  EXPECT_FALSE(m.IsForking());
  EXPECT_EQ(m.m_DestroyList.size(), 3u);
  EXPECT_EQ(m.m_PlatformList.Count(), live);  // three new pieces on the right side's path
  rrtest::expectNear(m.m_PlatformList.Last()->Previous->Previous->Value->transform().position(), rightEnd, 1e-2f);
  // No second fork while one is open; forks are allowed again once the runner leaves it.
  EXPECT_FALSE(m.m_AllowLeftAndRights);
}

TEST_F(PlacementTest, TheRunnerLeavesAForkOntoTheSideItChose) {
  auto& m = start(2);
  force(m, {"Fork"});
  pushAll(m, 3);
  // The runner stands on the fork piece.
  while (m.RetrievePlatformCur()->m_PlatformType != Platform::PlatformType::LeftAndRight) {
    for (Waypoint* w : m.RetrievePlatformCur()->m_Waypoints) w->m_IsPassed = true;
    m.RetrieveNextWaypoint();
  }
  Platform* leftFirst = m.m_LeftList.front()->Value;
  m.ChoosePath(Waypoint::Lane::Left);
  m.RetrievePlatformCur()->m_Waypoints.front()->m_IsPassed = true;
  EXPECT_EQ(m.RetrieveNextWaypoint(), leftFirst->m_Waypoints.front());
  EXPECT_EQ(m.RetrievePlatformCur(), leftFirst);
  EXPECT_TRUE(m.m_AllowLeftAndRights);
}

TEST_F(PlacementTest, QueuesPlaceTheirLastEntryFirst) {
  auto& m = start(1);
  rrtest::EventLog events;
  events.watch(game::GameEventManager::HangGlideEndPlatformEvents);
  using Tuple = game::PlatformSequence::PlatformTuple;
  Tuple a{templateOf("Left"), {}, false, 1, game::TriggerIndeces::None, false};
  Tuple b{templateOf("Right"), {}, false, 3, game::TriggerIndeces::HangGlideEndPlatformIndex, false};
  m.ForceNextPlatformSequence({a, b});
  pushAll(m, 5);
  std::vector<std::string> names;
  for (auto* n = m.m_PlatformList.First()->Next; n; n = n->Next) names.push_back(n->Value->sceneObject().name());
  // After the sequence a piece with no links of its own is followed by itself.
  EXPECT_EQ(names, (std::vector<std::string>{"Right", "Right", "Right", "Left", "Left"}));
  EXPECT_EQ(events.count("HangGlideEndPlatformEvents"), 1u);
  force(m, {"Left", "Right"});
  pushAll(m, 2);
  EXPECT_EQ(m.m_PlatformList.Last()->Previous->Value->sceneObject().name(), "Left");
  EXPECT_EQ(m.m_PlatformList.Last()->Value->sceneObject().name(), "Right");
  events.clear();
}

TEST_F(PlacementTest, AGroupEntryPicksByToyDuckLevel) {
  const struct {
    int level;
    const char* placed;
  } cases[] = {{-1, "Left"}, {0, "Left"}, {1, "Right"}, {2, "Bend"}};
  for (const auto& c : cases) {
    auto& m = start(1);
    game::PlayerData::m_luloUpgradeLevel = c.level;
    using Tuple = game::PlatformSequence::PlatformTuple;
    Tuple t{templateOf("Flat"), {templateOf("Left"), templateOf("Right"), templateOf("Bend")}, true, 1,
            game::TriggerIndeces::None, false};
    m.ForceNextPlatformSequence({t});
    m.ForkPush();
    EXPECT_EQ(m.m_PlatformList.Last()->Value->sceneObject().name(), c.placed) << c.level;
    engine::SceneObject::destroy(&m.sceneObject());
    engine::SceneObject::destroy(runnerObj);
    step();
  }
}

// A short list cannot hold the whole eagle token line; the pieces it lacks get it later.
// What a placed piece of the game's own kit covers, seen from above: the boxes of its model
// (the street far below aside, which all pieces share), in world space.
struct Footprint {
  struct Box {
    float x0, x1, z0, z1;
    float top;
    std::string part;
  };
  std::vector<Box> boxes;
  std::string piece;

  static Footprint of(const Platform& p) {
    Footprint f;
    f.piece = p.sceneObject().name();
    const auto model = engine::Model::load("Models/Pieces/" + Platform::TemplateName(p.sceneObject()));
    EXPECT_FALSE(model->empty()) << f.piece;
    const engine::Transform& t = p.transform();
    for (const engine::ModelPart& part : model->recipe().parts) {
      const float top = part.position.y + part.size.y * 0.5f;
      if (!part.parent.empty() || top < -140.0f) continue;
      Box b{1e9f, -1e9f, 1e9f, -1e9f, top, part.name};
      for (float sx : {-0.5f, 0.5f})
        for (float sz : {-0.5f, 0.5f}) {
          const Vector3 c = t.position() + t.rotation() * (part.position + Vector3{part.size.x * sx, 0, part.size.z * sz});
          b.x0 = std::min(b.x0, c.x), b.x1 = std::max(b.x1, c.x);
          b.z0 = std::min(b.z0, c.z), b.z1 = std::max(b.z1, c.z);
        }
      f.boxes.push_back(b);
    }
    return f;
  }
  // The first box of this piece that overlaps one of `other` by more than touching (a roof's
  // cornice overhangs its building by half a unit).
  std::string overlapWith(const Footprint& other) const {
    const float e = 0.55f;
    for (const Box& a : boxes)
      for (const Box& b : other.boxes)
        if (a.x0 < b.x1 - e && b.x0 < a.x1 - e && a.z0 < b.z1 - e && b.z0 < a.z1 - e)
          return piece + "/" + a.part + " overlaps " + other.piece + "/" + b.part;
    return "";
  }
  // The part under the point, "" if none; `roofOnly` counts only surfaces at roof height.
  std::string under(const Vector3& p, bool roofOnly) const {
    for (const Box& b : boxes)
      if ((!roofOnly || std::fabs(b.top) < 0.5f) && p.x > b.x0 && p.x < b.x1 && p.z > b.z0 && p.z < b.z1) return b.part;
    return "";
  }
};

// At a hard turn or a fork the pieces stand side by side without crossing: the junction
// begins where the roof before it ends, and every lane leaving it runs over the junction's
// own roof, never over the roof, parapet or building of the piece before.
TEST_F(PlacementTest, TurnsAndForksSitBesideTheirNeighboursWithoutCrossing) {
  const auto kit = gameKit();
  ASSERT_TRUE(kit.errors.empty()) << kit.errors.front();
  for (const char* turn : {"TurnLeft", "TurnRight", "Fork"}) {
    SCOPED_TRACE(turn);
    auto& m = startTrack(kit, 2);
    m.m_MinStraightAwayCount = 1;
    force(m, {"RoofPlainA", turn, "RoofPlainA"});
    pushAll(m, 3);
    std::vector<Platform*> after;  // the pieces leaving the junction (two at a fork)
    auto* n = m.m_PlatformList.Last();
    while (n && n->Value->sceneObject().name() != turn) after.push_back(n->Value), n = n->Previous;
    ASSERT_TRUE(n && n->Previous);
    ASSERT_EQ(after.size(), std::string(turn) == "Fork" ? 2u : 1u);
    Platform& junction = *n->Value;
    const Footprint before = Footprint::of(*n->Previous->Value), here = Footprint::of(junction);
    std::vector<Footprint> next;
    for (Platform* p : after) next.push_back(Footprint::of(*p));

    for (const std::string& o : {here.overlapWith(before), next[0].overlapWith(before), next.back().overlapWith(before)})
      EXPECT_EQ(o, "");
    for (const Footprint& f : next) EXPECT_EQ(f.overlapWith(here), "");
    if (next.size() > 1) {
      EXPECT_EQ(next[0].overlapWith(next[1]), "");
    }

    // The lanes in meet the lanes out where the runner turns; from there to the next piece
    // the runner runs on the junction.
    std::string offTheJunction;
    Waypoint& in = *junction.m_Waypoints.front();
    for (Platform* p : after) {
      Waypoint& out = *p->m_Waypoints.front();
      for (Waypoint::Lane laneIn : {Waypoint::Lane::Left, Waypoint::Lane::Middle, Waypoint::Lane::Right})
        for (Waypoint::Lane laneOut : {Waypoint::Lane::Left, Waypoint::Lane::Middle, Waypoint::Lane::Right}) {
          const engine::Transform& a = in.RetrieveTransform(laneIn);
          const engine::Transform& b = out.RetrieveTransform(laneOut);
          // Where the line out crosses the line in (they are square to each other).
          const Vector3 da = a.forward(), db = b.forward();
          const Vector3 w = b.position() - a.position();
          const Vector3 corner = a.position() + da * ((w.x * db.z - w.z * db.x) / (da.x * db.z - da.z * db.x));
          for (int i = 0; i <= 10 && offTheJunction.empty(); ++i) {
            const Vector3 q = corner + (b.position() - corner) * (static_cast<float>(i) / 10.0f) - db * 0.5f;
            const std::string crossed = before.under(q, false);
            if (!crossed.empty() || here.under(q, true).empty())
              offTheJunction = "from lane " + std::string(Waypoint::LaneName(laneIn)) + " to lane " +
                               std::string(Waypoint::LaneName(laneOut)) + " at step " + std::to_string(i) +
                               (crossed.empty() ? ": off the junction's roof" : ": over " + before.piece + "/" + crossed);
          }
        }
    }
    EXPECT_EQ(offTheJunction, "");
    engine::SceneObject::destroy(&m.sceneObject());
    engine::SceneObject::destroy(runnerObj);
    step();
  }
}

TEST_F(PlacementTest, AnEagleLineLongerThanTheListIsHandedOnToLaterPieces) {
  auto& m = start(7);
  m.m_EagleTokenSpawnPlatformCount = 0;
  m.InstantiateEagleTokens(4, 12);
  EXPECT_EQ(m.m_EagleTokenSpawnPlatformCount, 5);
}

TEST_F(PlacementTest, EveryIntroAfterTheFirstRebuildsTheTrack) {
  auto& m = start(3);
  rrtest::EventLog events;
  events.watch(game::GameEventManager::MoveToNextPlatformEvents);
  Platform* oldFirst = m.m_PlatformList.First()->Value;
  oldFirst->m_Waypoints.front()->m_IsPassed = true;
  m.m_PlatformsLoadedForTheFirstTime = false;
  game::GameEventManager::TriggerGameIntro();
  EXPECT_EQ(m.m_PlatformList.Count(), 3u);
  EXPECT_EQ(events.count("MoveToNextPlatformEvents"), 1u);
  EXPECT_FALSE(m.m_PlatformList.First()->Value->m_Waypoints.front()->m_IsPassed);
  events.clear();
}

}  // namespace
