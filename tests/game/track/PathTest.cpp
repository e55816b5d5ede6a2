#include <string>
#include <vector>

#include "game/core/GameManager.h"
#include "game/run/Bezier.h"
#include "game/run/ControlPoint.h"
#include "game/run/DPath.h"
#include "game/run/EventPoint.h"
#include "game/run/PathStateMachine.h"
#include "game/run/Runner.h"
#include "game/run/Waypoint.h"
#include "tests/game/track/TrackFixture.h"

namespace {

using engine::Vector3;
using game::Bezier;
using game::DPath;
using game::EventPoint;
using game::PathStateMachine;

// An actor that steps its paths every frame and writes down what it is told.
class Actor : public engine::Cloneable<Actor, PathStateMachine> {
 public:
  void OnPathMessage(PathMessages m) override { messages.push_back(m); }
  void OnPathEvent(EventPoint* e) override { events.push_back(e->sceneObject().name()); }
  std::vector<PathMessages> messages;
  std::vector<std::string> events;

 protected:
  void onUpdate() override { PathUpdate(); }
};

class PathTest : public rrtest::TrackTest {
 protected:
  // A path of markers along +z at the given depths, with event points at curve parameters.
  DPath& path(engine::SceneObject& owner, const std::string& name, std::vector<float> zs,
              std::vector<std::pair<std::string, float>> events = {}) {
    auto& o = engine::SceneObject::create(name, &owner);
    for (float z : zs) {
      auto& cp = engine::SceneObject::create("CP", &o);
      cp.transform().setLocalPosition({0, 0, z});
      cp.addComponent<game::ControlPoint>();
    }
    for (const auto& [n, t] : events) engine::SceneObject::create(n, &o).addComponent<EventPoint>().m_Time = t;
    DPath& p = o.addComponent<DPath>();
    p.m_SecondsStartToFinish = 4.0f;
    return p;
  }
};

TEST_F(PathTest, ACurveMeasuresInItsOwnArcUnits) {
  const struct {
    std::vector<Vector3> pts;
    float total;
  } cases[] = {
      {{{0, 0, 0}, {0, 0, 15}, {0, 0, 30}}, 45.0f},               // 3 points: 3/2 of 30
      {{{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {0, 0, 30}}, 40.0f},  // a cubic: 4/3
      {{{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {40, 0, 0}}, 50.0f},
  };
  for (const auto& c : cases) {
    Bezier b(static_cast<int>(c.pts.size()), c.pts);
    EXPECT_NEAR(b.TotalLength(), c.total, 1e-2f);
    rrtest::expectNear(b.GetPosition(0.5f), (c.pts.front() + c.pts.back()) * 0.5f, 1e-3f);
    EXPECT_NEAR(b.GetTime(c.total * 0.25f), 0.25f, 0.01f);
  }
  // Coinciding points stop the curve without a division by zero.
  Bezier still(3, {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}});
  EXPECT_FLOAT_EQ(still.GetTime(0.0f), 0.0f);
}

TEST_F(PathTest, TwoPathsOfDifferentLengthsTakeTheSameTime) {
  auto& owner = engine::SceneObject::create("Owner");
  DPath& shortPath = path(owner, "Short", {0, 10, 20});
  DPath& longPath = path(owner, "Long", {0, 100, 200, 300});
  for (DPath* p : {&shortPath, &longPath}) {
    p->StartDistanceBased();
    int steps = 0;
    Vector3 pt;
    engine::Quaternion q;
    EventPoint* e = nullptr;
    while (!p->IsPathCompleted() && steps < 1000) {
      step(1, 0.1);
      p->NextPointAndRotationDistanceBased(pt, q, e);
      ++steps;
    }
    EXPECT_EQ(steps, 41) << p->sceneObject().name();  // 4 s at 0.1 s, and the step that passes the end
  }
}

// Exact positions: a cubic 0..30 on z has 40 arc units, flown in 4 s; at quarter-second
// steps the actor stands 1.875 units further each step, the event point at t = 0.5 fires once.
TEST_F(PathTest, AnActorFliesANamedPathOnExactPositionsAndReportsItOnce) {
  game::GameManager::m_currentGameplayState = game::GameManager::GameplayState::GamePlay_Action;
  auto& runner = engine::SceneObject::create("Runner");
  runner.transform().setPosition({100, 0, 0});
  runner.addComponent<game::Runner>().setEnabled(false);  // a target that stands still
  auto& a = engine::SceneObject::create("Boss");
  a.transform().setPosition({100, 5, 0});
  // The actor builds its curves when it is made, from the paths below it.
  path(a, "Enter", {0, 10, 20, 30}, {{"Event_Mid", 0.5f}, {"Event_Never", 2.0f}});
  Actor& actor = a.addComponent<Actor>();
  ASSERT_EQ(actor.m_Paths.size(), 1u);
  actor.m_TargetZorvin = runner.getComponent<game::Runner>();
  actor.RecalcOffsetToZorvin();
  rrtest::expectNear(actor.m_OffsetToZorvin, {0, 5, 0});
  step(1, 0.25);
  rrtest::expectNear(a.transform().position(), {100, 5, 0}, 1e-3f);  // following its base point
  actor.StartOnPath("Enter");
  EXPECT_TRUE(actor.IsOnPath());
  actor.SetRotationState(PathStateMachine::BossRotationState::FollowPathRotation);
  for (int k = 0; k < 16; ++k) {
    step(1, 0.25);
    rrtest::expectNear(a.transform().position(), {100, 5, 1.875f * static_cast<float>(k)}, 0.1f);
  }
  EXPECT_EQ(actor.events, std::vector<std::string>{"Event_Mid"});
  EXPECT_TRUE(actor.messages.empty());
  step(1, 0.25);  // the last point; its advance passes the end
  EXPECT_EQ(actor.messages, std::vector<PathStateMachine::PathMessages>{PathStateMachine::PathMessages::FinishedPath});
  EXPECT_FALSE(actor.IsOnPath());
  step(1, 0.25);
  rrtest::expectNear(a.transform().position(), {100, 5, 0}, 1e-3f);  // back at its base point
}

TEST_F(PathTest, APausedPathHoldsItsPointAndStillFiresItsWindow) {
  auto& owner = engine::SceneObject::create("Owner");
  DPath& p = path(owner, "P", {0, 10, 20, 30}, {{"Start", 0.02f}});
  p.StartDistanceBased();
  p.IsPaused(true);
  Vector3 a, b;
  engine::Quaternion q;
  EventPoint* e1 = nullptr;
  EventPoint* e2 = nullptr;
  step(1, 0.5);
  p.NextPointAndRotationDistanceBased(a, q, e1);
  p.NextPointAndRotationDistanceBased(b, q, e2);
  EXPECT_EQ(a, b);
  ASSERT_NE(e1, nullptr);
  EXPECT_EQ(e2, nullptr);
}

TEST_F(PathTest, EndToStartAndOutAndBackRunTheirWays) {
  auto& owner = engine::SceneObject::create("Owner");
  DPath& back = path(owner, "Back", {0, 10, 20, 30});
  back.m_CurveType = DPath::CurveType::EndToStart;
  back.StartDistanceBased();
  Vector3 pt;
  engine::Quaternion q;
  EventPoint* e = nullptr;
  back.NextPointAndRotationDistanceBased(pt, q, e);
  rrtest::expectNear(pt, {0, 0, 30}, 0.2f);
  rrtest::expectNear(q * Vector3::forward(), {0, 0, -1}, 1e-3f);

  DPath& round = path(owner, "Round", {0, 10, 20, 30}, {{"Far", 0.9f}});
  round.m_CurveType = DPath::CurveType::OutAndBack;
  round.StartDistanceBased();
  int fired = 0, steps = 0;
  while (!round.IsPathCompleted() && steps++ < 200) {
    step(1, 0.1);
    round.NextPointAndRotationDistanceBased(pt, q, e);
    if (e) ++fired;
  }
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(round.m_Direction, DPath::Direction::ComingBack);
}

}  // namespace

// A boss keeps to the track's lanes: it is placed from the middle lane's point nearest the
// runner, so the runner's lane changes under it do not carry it along.
TEST_F(PathTest, AnActorStaysOverTheMiddleLaneWhileTheRunnerChangesLanes) {
  game::GameManager::m_currentGameplayState = game::GameManager::GameplayState::GamePlay_Action;
  auto& wp = engine::SceneObject::create("Waypoint");
  wp.transform().setPosition({0, 2, 200});
  game::Waypoint& waypoint = wp.addComponent<game::Waypoint>();
  auto& runner = engine::SceneObject::create("Runner");
  game::Runner& r = runner.addComponent<game::Runner>();
  r.setEnabled(false);
  r.m_WaypointCur = &waypoint;
  auto& a = engine::SceneObject::create("Boss");
  Actor& actor = a.addComponent<Actor>();
  actor.m_TargetZorvin = &r;
  const struct {
    float runnerX, runnerY, runnerZ;
  } cases[] = {{0, 2, 10}, {-19.5f, 2, 10}, {19.5f, 2, 40}, {19.5f, 14, 40} /* in the air */};
  runner.transform().setPosition({0, 2, 0});
  a.transform().setPosition({0, 32, 60});
  actor.RecalcOffsetToZorvin();
  rrtest::expectNear(actor.m_OffsetToZorvin, {0, 30, 60});
  for (const auto& c : cases) {
    runner.transform().setPosition({c.runnerX, c.runnerY, c.runnerZ});
    step(1, 0.25);
    rrtest::expectNear(a.transform().position(), {0, 32, c.runnerZ + 60}, 1e-3f);
  }
}
