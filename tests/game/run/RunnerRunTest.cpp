// Scripted runs on small tracks: speed and distance, lane changes, jumps, slides, hard turns
// and forks, gaps and obstacles, the continue, and a run replayed from the same seed.
#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "game/run/LaneLocations.h"
#include "game/run/RunnerLanes.h"
#include "tests/game/run/RunFixture.h"

namespace {

using game::GameEventManager;
using rrtest::FlatPiece;
using rrtest::Table;
using Lane = game::Waypoint::Lane;
using State = game::GameManager::GameplayState;

const std::string kStraight = Table("Start", FlatPiece("Start", R"("Roof")") + "," + FlatPiece("Roof", R"("Roof")"));

// A wall across all three lanes, 60 units into the piece.
const std::string kWall = R"(, "deadly": [{"center": [0, 10, 60], "size": [80, 24, 6], "response": "Collide", "tag": "brick"}])";

std::string Turn(const char* type, const char* side) {
  return std::string(R"({"name": "Turn", "type": ")") + type + R"(", "length": 125, "laneWidth": 19.5,
    "waypoints": [{"z": -22, "turn": ")" + side + R"("}], "links": ["Roof"],
    "deadly": [{"center": [0, 10, 36], "size": [80, 24, 6], "response": "Collide", "tag": "brick"}]})";
}

class RunnerRun : public rrtest::RunTest {
 protected:
  // Runs until the runner is at full speed.
  void upToSpeed() { ASSERT_TRUE(runUntil([&] { return runner->m_Velocity.magnitude() >= 80.0f - 1e-3f; }, 120)); }
  // The runner's travel along +z since `z0` (before any turn).
  float travelled(float z0) const { return pos().z - z0; }
};

TEST_F(RunnerRun, ReachesItsSpeedAndCountsMetresAndScoreTicks) {
  events.watch(GameEventManager::ScoreUpdate);
  startRun(kStraight);
  EXPECT_TRUE(runUntil([&] { return runner->m_Velocity.magnitude() >= 80.0f - 1e-3f; }, 25))
      << "200 units/s^2 reach 80 within 0.4 s";
  const float z0 = pos().z, d0 = runner->m_distance;
  runFor(2.0);
  EXPECT_NEAR(runner->m_Velocity.z, 80.0f, 1e-3f);
  EXPECT_NEAR(pos().x, 0.0f, 1e-4f);
  EXPECT_NEAR(pos().y, 0.0f, 1e-4f);
  EXPECT_NEAR(runner->m_distance - d0, (pos().z - z0) * 0.15f, 1e-2f);
  EXPECT_EQ(game::PlayerData::RoundMeters(), static_cast<int>(runner->m_distance + 0.5f));
  EXPECT_EQ(events.count("ScoreUpdate"), static_cast<size_t>(runner->m_distance / 10.0f));
  EXPECT_EQ(state(), State::GamePlay_Action);
}

// A speed step in flight (the metres reach the next speed-up) keeps the arc over the ground:
// the rest of the jump runs faster along the same heights.
TEST_F(RunnerRun, AJumpPeaksAt16HalfwayAndLandsAfter90Units) {
  struct Case {
    int speedUpAtFrame;  // of the jump, or -1
    float slack;  // the speed takes a few frames to reach the new limit
  };
  for (const Case c : {Case{-1, 0.0f}, Case{12, 1.5f}, Case{40, 1.5f}}) {
    SCOPED_TRACE(c.speedUpAtFrame);
    restartWorld();
    startRun(kStraight);
    upToSpeed();
    swipe(Dir::Up);
    ASSERT_TRUE(runner->m_IsJumping);
    const float z0 = runner->m_JumpStartPos.z;
    float peak = 0.0f, peakAt = 0.0f;
    for (int frame = 0; runner->m_IsJumping || !runner->m_IsTouchingGround; ++frame) {
      if (pos().y > peak) {
        peak = pos().y;
        peakAt = travelled(z0);
      }
      if (frame == c.speedUpAtFrame) runner->IncSpeedUp();
      step();
      ASSERT_LT(travelled(z0), 120.0f) << "never landed";
    }
    const float frame = runner->m_VelocityMax / 60.0f;
    EXPECT_GE(peak, 16.0f);
    EXPECT_LT(peak, 16.5f + 0.1f * c.slack);
    EXPECT_NEAR(peakAt, 45.0f, frame + c.slack);
    EXPECT_GE(travelled(z0), 90.0f - c.slack);
    EXPECT_LT(travelled(z0), 90.0f + 2.0f * frame);
    EXPECT_NEAR(pos().y, 0.0f, 1e-4f) << "back on the lane line";
    EXPECT_FALSE(runner->m_IsFalling);
  }
}

TEST_F(RunnerRun, ASpeedUpKeepsTheJumpSpanAndHeight) {
  startRun(kStraight);
  runner->IncSpeedUp();
  EXPECT_FLOAT_EQ(runner->m_VelocityMax, 88.0f);
  EXPECT_NEAR(runner->m_JumpAcceleration, 4.0f * 16.0f * 88.0f / 90.0f, 1e-3f);
  EXPECT_NEAR(runner->m_JumpGravity, -0.5f * runner->m_JumpAcceleration * runner->m_JumpAcceleration / 16.0f, 1e-2f);
  for (int i = 0; i < 6; ++i) runner->IncSpeedUp();
  EXPECT_EQ(runner->m_SpeedUpCount, 4) << "four steps a run";
  EXPECT_NEAR(runner->m_VelocityMax, 80.0f * 1.4641f, 1e-3f);
}

TEST_F(RunnerRun, ASideSwipeMovesOneLaneAt97Point5UnitsPerSecond) {
  startRun(kStraight);
  upToSpeed();
  swipe(Dir::Right);
  EXPECT_EQ(runner->m_LaneDesired, Lane::Right);
  EXPECT_TRUE(runner->m_IsDoingLaneChange);
  int frames = 0;
  while (runner->m_IsDoingLaneChange && frames < 60) {
    step();
    ++frames;
  }
  EXPECT_EQ(frames, 12) << "19.5 units at 97.5 units/s is 0.2 s";
  EXPECT_EQ(runner->m_LaneCur, Lane::Right);
  EXPECT_NEAR(pos().x, 19.5f, 1e-3f);
  swipe(Dir::Right);
  step();
  EXPECT_EQ(runner->m_LaneDesired, Lane::Right) << "no lane past the right one";
  EXPECT_NEAR(pos().x, 19.5f, 1e-3f);
  swipe(Dir::Left);
  swipe(Dir::Left);
  runFor(0.6);
  EXPECT_EQ(runner->m_LaneCur, Lane::Left);
  EXPECT_NEAR(pos().x, -19.5f, 1e-3f);
}

TEST_F(RunnerRun, ASlideLowersTheColliderFor90Units) {
  startRun(kStraight);
  upToSpeed();
  swipe(Dir::Down);
  ASSERT_TRUE(runner->m_IsSliding);
  step();
  EXPECT_FLOAT_EQ(runner->m_collider->height(), 3.5f);
  EXPECT_FLOAT_EQ(runner->m_collider->center().y, 3.0f);
  const float z0 = runner->m_SlidePositionStart.z;
  ASSERT_TRUE(runUntil([&] { return !runner->m_IsSliding; }, 120));
  EXPECT_GT(travelled(z0), 90.0f);
  EXPECT_LT(travelled(z0), 90.0f + 2.0f * 80.0f / 60.0f);
  step();
  EXPECT_FLOAT_EQ(runner->m_collider->height(), 8.0f);
  EXPECT_FLOAT_EQ(runner->m_collider->center().y, 4.0f);
  EXPECT_EQ(game::PlayerData::RoundPlayerSlides(), 1);
}

TEST_F(RunnerRun, AJumpDuringASlideEndsTheSlide) {
  startRun(kStraight);
  upToSpeed();
  swipe(Dir::Down);
  step();
  swipe(Dir::Up);
  EXPECT_TRUE(runner->m_IsJumping);
  EXPECT_FALSE(runner->m_IsSliding);
}

struct TurnCase {
  const char* type;
  const char* side;
  rrtest::RunTest::Dir swipe;
  float headingX;  // the new forward's x
};

TEST_F(RunnerRun, HardTurnsAndBothSidesOfAForkAreTakenBySwipe) {
  const TurnCase cases[] = {{"HardLeft", "Left", rrtest::RunTest::Dir::Left, -1.0f},
                            {"HardRight", "Right", rrtest::RunTest::Dir::Right, 1.0f},
                            {"LeftAndRight", "LeftOrRight", rrtest::RunTest::Dir::Left, -1.0f},
                            {"LeftAndRight", "LeftOrRight", rrtest::RunTest::Dir::Right, 1.0f}};
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " swiped " + (c.swipe == Dir::Left ? "left" : "right"));
    restartWorld();
    startRun(Table("Start", FlatPiece("Start", R"("Turn")") + "," + Turn(c.type, c.side) + "," +
                                FlatPiece("Roof", R"("Roof")")));
    ASSERT_TRUE(runUntil([&] { return game::RunnerLanes::IsWaitingForHardTurnSwipe(*runner); }, 300));
    swipe(c.swipe);
    EXPECT_TRUE(runner->m_HasSwipedForHardTurn);
    runFor(2.0);
    EXPECT_EQ(state(), State::GamePlay_Action) << "the turn was taken, not the wall";
    EXPECT_NEAR(runner->transform().forward().x, c.headingX, 1e-3f);
    const engine::Vector3 base = runner->CalcRunnerLaneBasePosition(runner->m_LaneCur);
    EXPECT_NEAR(std::hypot(base.x - pos().x, base.z - pos().z), 0.0f, 0.05f) << "on a lane line of the new path";
    EXPECT_NEAR(runner->m_Velocity.magnitude(), 80.0f, 1e-2f);
  }
}

// A turn whose new path starts with a ramp or a curve, then a second turn. The runner stays
// upright on a ramp and follows the arc's tangent on a curve, so its heading never matches
// the lane points' exactly there: the first turn must end all the same, lane swipes work
// again, and the second turn waits for a swipe of its own instead of being run into.
TEST_F(RunnerRun, AfterATurnOntoARampOrACurveTheNextTurnWaitsForItsOwnSwipe) {
  auto turn = [](const char* name, const char* type, const char* side, const char* link) {
    return std::string(R"({"name": ")") + name + R"(", "type": ")" + type + R"(", "length": 125, "laneWidth": 19.5,
      "waypoints": [{"z": -22, "turn": ")" + side + R"("}], "links": [")" + link + R"("],
      "deadly": [{"center": [0, 10, 36], "size": [80, 24, 6], "response": "Collide", "tag": "brick"}]})";
  };
  const struct {
    const char* name;
    std::string shape;
    bool laneChange;  // uphill, the next lane point stands over 2 units above and bounces it back
  } between[] = {
      {"ramp down", R"("type": "Ramp", "pitch": 8, "waypoints": [{"z": 0, "rampStart": true}, {"z": 31.25}, {"z": 62.5}, {"z": 93.75}])", true},
      {"ramp up", R"("type": "Ramp", "pitch": -8, "waypoints": [{"z": 0, "rampStart": true}, {"z": 31.25}, {"z": 62.5}, {"z": 93.75}])", false},
      {"curve left", R"("type": "PizzaSlice", "yaw": -20, "curve": "Left", "waypoints": [{"z": 0}, {"z": 34.9}, {"z": 69.8}, {"z": 104.7}, {"z": 139.6}])", true},
      {"curve right", R"("type": "PizzaSlice", "yaw": 20, "curve": "Right", "waypoints": [{"z": 0}, {"z": 34.9}, {"z": 69.8}, {"z": 104.7}, {"z": 139.6}])", true}};
  for (const auto& b : between) {
    SCOPED_TRACE(b.name);
    restartWorld();
    const std::string middle = R"({"name": "Middle", "length": 125, "laneWidth": 19.5, "links": ["TurnB"], )" + b.shape + "}";
    startRun(Table("Start", FlatPiece("Start", R"("TurnA")") + "," + turn("TurnA", "HardLeft", "Left", "Middle") + "," +
                                middle + "," + turn("TurnB", "HardLeft", "Left", "Roof") + "," +
                                FlatPiece("Roof", R"("Roof")")));
    ASSERT_TRUE(runUntil([&] { return game::RunnerLanes::IsWaitingForHardTurnSwipe(*runner); }, 300));
    swipe(Dir::Left);
    auto onMiddle = [&] {
      const game::Waypoint* w = runner->m_WaypointCur;
      return w && w->sceneObject().parent()->name() == "Middle" && w->sceneObject().name() == "Waypoint2";
    };
    ASSERT_TRUE(runUntil(onMiddle, 300));
    EXPECT_FALSE(runner->m_HasSwipedForHardTurn) << "the first turn is over";
    swipe(Dir::Right);
    if (b.laneChange) {
      EXPECT_TRUE(runner->m_IsDoingLaneChange) << "a lane swipe is taken";
    }
    ASSERT_TRUE(runUntil([&] { return game::RunnerLanes::IsWaitingForHardTurnSwipe(*runner); }, 300))
        << "the second turn waits for its swipe";
    swipe(Dir::Left);
    runFor(2.0);
    EXPECT_EQ(state(), State::GamePlay_Action) << "the second turn was taken, not its wall";
    EXPECT_LT(runner->transform().forward().z, -0.9f) << "two left turns: heading back";
  }
}

// Two turn pieces back to back: the second turn's waypoint comes up before the runner has
// come round the first, which must still end on the new path; the second then waits for a
// swipe of its own.
TEST_F(RunnerRun, BackToBackTurnsAreEachTakenByTheirOwnSwipe) {
  const struct {
    const char *first, *second;
    Dir swipeA, swipeB;
    float headingX, headingZ;
  } cases[] = {{"HardLeft", "HardRight", Dir::Left, Dir::Right, 0.0f, 1.0f},
               {"HardLeft", "HardLeft", Dir::Left, Dir::Left, 0.0f, -1.0f},
               {"HardRight", "HardRight", Dir::Right, Dir::Right, 0.0f, -1.0f}};
  auto turn = [](const char* name, const char* type, const char* link) {
    const char* side = std::string(type) == "HardLeft" ? "Left" : "Right";
    return std::string(R"({"name": ")") + name + R"(", "type": ")" + type + R"(", "length": 125, "laneWidth": 19.5,
      "waypoints": [{"z": -22, "turn": ")" + side + R"("}], "links": [")" + link + R"("],
      "deadly": [{"center": [0, 10, 36], "size": [80, 24, 6], "response": "Collide", "tag": "brick"}]})";
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " then " + c.second);
    restartWorld();
    startRun(Table("Start", FlatPiece("Start", R"("TurnA")") + "," + turn("TurnA", c.first, "TurnB") + "," +
                                turn("TurnB", c.second, "Roof") + "," + FlatPiece("Roof", R"("Roof")")));
    ASSERT_TRUE(runUntil([&] { return game::RunnerLanes::IsWaitingForHardTurnSwipe(*runner); }, 300));
    swipe(c.swipeA);
    ASSERT_TRUE(runUntil([&] { return game::RunnerLanes::IsWaitingForHardTurnSwipe(*runner) || runner->m_IsDying; }, 300))
        << "the second turn waits for its swipe";
    ASSERT_FALSE(runner->m_IsDying) << "the first turn was taken, not its wall";
    swipe(c.swipeB);
    runFor(2.0);
    EXPECT_EQ(state(), State::GamePlay_Action) << "the second turn was taken, not its wall";
    EXPECT_NEAR(runner->transform().forward().x, c.headingX, 1e-3f);
    EXPECT_NEAR(runner->transform().forward().z, c.headingZ, 1e-3f);
    const engine::Vector3 base = runner->CalcRunnerLaneBasePosition(runner->m_LaneCur);
    EXPECT_NEAR(std::hypot(base.x - pos().x, base.z - pos().z), 0.0f, 0.05f) << "on a lane line of the last path";
  }
}

// The world is moved under the runner as when it is brought back past the boundary: the wall
// ahead moves with its piece and must not sweep the way from its old place through the runner.
TEST_F(RunnerRun, BringingTheWorldBackPassesNoObstacleThroughTheRunner) {
  startRun(Table("Start", FlatPiece("Start", R"("Wall")") + "," + FlatPiece("Wall", R"("Roof")", kWall) + "," +
                              FlatPiece("Roof", R"("Roof")")));
  step(30);
  ASSERT_LT(pos().z, 125.0f) << "the wall is still ahead";
  // The runner's own step at the boundary, by a shift that leaves it short of the next one.
  runner->transform().setPosition(pos() + engine::Vector3{0.0f, 0.0f, 9000.0f});
  runner->m_collider->resetSweep();
  pm->MinusOffMaxWorldBoundary(0.0f, -9000.0f);
  step(3);
  EXPECT_FALSE(runner->m_IsDying);
  EXPECT_EQ(state(), State::GamePlay_Action);
  ASSERT_TRUE(runUntil([&] { return runner->m_IsDying; }, 300)) << "the wall still stands where it should";
  EXPECT_NEAR(pos().z, 9000.0f + 125.0f + 60.0f - 3.0f - 1.5f, 2.0f);
}

TEST_F(RunnerRun, OnACurvedPieceTheRunnerKeepsToTheArcAndLeavesItTurned) {
  for (float yaw : {-20.0f, 20.0f}) {
    SCOPED_TRACE(yaw);
    restartWorld();
    const std::string curve = std::string(R"({"name": "Curve", "type": "PizzaSlice", "length": 125, "laneWidth": 19.5,
      "waypoints": [{"z": 0}, {"z": 34.9}, {"z": 69.8}, {"z": 104.7}, {"z": 139.6}], "links": ["Roof"], "yaw": )") +
                              std::to_string(yaw) + R"(, "curve": ")" + (yaw < 0 ? "Left" : "Right") + R"("})";
    startRun(Table("Start", FlatPiece("Start", R"("Curve")") + "," + curve + "," + FlatPiece("Roof", R"("Roof")")));
    int onArc = 0;
    float radiusMin = 1e9f, radiusMax = 0.0f;
    for (int i = 0; i < 400; ++i) {
      step();
      if (runner->m_WaypointPrev && runner->m_WaypointPrev->IsPizzaSlice() && runner->m_WaypointCur) {
        const engine::Vector3 c = runner->m_WaypointPrev->GetPizzaCenter(Lane::Middle);
        const float radius = std::hypot(pos().x - c.x, pos().z - c.z);
        radiusMin = std::min(radiusMin, radius);
        radiusMax = std::max(radiusMax, radius);
        ++onArc;
      }
    }
    EXPECT_GT(onArc, 60);
    EXPECT_LT(radiusMax - radiusMin, 0.05f) << "a steady radius on the arc";
    EXPECT_NEAR(std::atan2(runner->transform().forward().x, runner->transform().forward().z) * 57.29578f, yaw, 0.5f);
    EXPECT_NEAR(runner->m_Velocity.magnitude(), 80.0f, 1e-2f);
    EXPECT_EQ(state(), State::GamePlay_Action);
  }
}

// A curve straight into a hard turn (the real kit's CurveLeft and TurnRight), the new path
// straight or bent a few degrees: the turn waits for its swipe from the curve's last waypoint
// on, while the runner is still on the arc. Swiped early or late, in any lane, at any speed,
// the runner keeps to its arc without a jump sideways (the swipe names the lane it will take
// round the turn) and leaves the arc where it meets the new path's lane line (a bent path's
// lines lean back over the arc), neither held there nor pulled back, round onto the new path.
TEST_F(RunnerRun, AHardTurnRightAfterACurveIsTakenWhereverItIsSwiped) {
  const std::string curve = R"({"name": "Curve", "type": "PizzaSlice", "length": 125, "laneWidth": 19.5,
    "waypoints": [{"z": 0}, {"z": 34.9}, {"z": 69.8}, {"z": 104.7}, {"z": 139.6}], "links": ["Turn"], "yaw": -20, "curve": "Left"})";
  auto turn = [](const char* next) {
    return std::string(R"({"name": "Turn", "type": "HardRight", "length": 125, "laneWidth": 19.5, "pivot": 31,
      "waypoints": [{"z": 9, "turn": "Right"}], "links": [")") + next + R"("],
      "deadly": [{"center": [0, 10, 67], "size": [80, 24, 6], "response": "Collide", "tag": "brick"}]})";
  };
  const std::string bend = R"({"name": "Bend", "type": "Rotate", "length": 125, "laneWidth": 19.5,
    "waypoints": [{"z": 0}, {"z": 31.25}, {"z": 62.5}, {"z": 93.75}], "yaw": -8, "links": ["Roof"]})";
  const std::string straightOn = Table("Start", FlatPiece("Start", R"("Curve")") + "," + curve + "," + turn("Roof") + "," +
                                                    FlatPiece("Roof", R"("Roof")"));
  const std::string bentOn = Table("Start", FlatPiece("Start", R"("Curve")") + "," + curve + "," + turn("Bend") + "," + bend +
                                                "," + FlatPiece("Roof", R"("Roof")"));
  const struct {
    bool bent;         // the new path opens with a bend
    Dir lane;          // the lane taken before the curve, or Up for the middle one
    int framesLate;    // after the turn begins to wait for its swipe
    float worldShift;  // the whole world moved this far along x first
    int speedUps;
  } cases[] = {{false, Dir::Up, 0, 0.0f, 0},    {false, Dir::Up, 8, 0.0f, 0},     {false, Dir::Left, 0, 0.0f, 0},
               {false, Dir::Right, 4, 0.0f, 0}, {false, Dir::Up, 0, 2500.0f, 0},  {false, Dir::Up, 8, -2500.0f, 0},
               {false, Dir::Up, 0, 0.0f, 4},    {false, Dir::Left, 0, 0.0f, 4},   {true, Dir::Up, 0, 0.0f, 0},
               {true, Dir::Up, 0, 0.0f, 1},     {true, Dir::Left, 8, 2500.0f, 2}, {true, Dir::Right, 0, 0.0f, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.bent ? "bent" : "straight") + ", " + std::to_string(static_cast<int>(c.lane)) + " lane, " +
                 std::to_string(c.framesLate) + " frames late, world at " + std::to_string(c.worldShift) + ", " +
                 std::to_string(c.speedUps) + " speed-ups");
    restartWorld();
    startRun(c.bent ? bentOn : straightOn);
    for (int i = 0; i < c.speedUps; ++i) runner->IncSpeedUp();
    if (c.worldShift != 0.0f) {
      runner->transform().setPosition(pos() + engine::Vector3{c.worldShift, 0.0f, 0.0f});
      runner->m_collider->resetSweep();
      pm->MinusOffMaxWorldBoundary(-c.worldShift, 0.0f);
    }
    if (c.lane != Dir::Up) swipe(c.lane);
    ASSERT_TRUE(runUntil([&] { return game::RunnerLanes::IsWaitingForHardTurnSwipe(*runner) || runner->m_IsDying; }, 400));
    ASSERT_FALSE(runner->m_IsDying);
    step(c.framesLate);
    const engine::Vector3 before = pos();
    swipe(Dir::Right);
    EXPECT_TRUE(runner->m_HasSwipedForHardTurn);
    // Two frames of the swipe: no more than the run's own travel.
    const float perFrame = runner->VelocityMax() / 60.0f;
    EXPECT_LT(std::hypot(pos().x - before.x, pos().z - before.z), 2.0f * perFrame + 0.5f) << "no jump sideways";
    engine::Vector3 last = pos();
    float longestStep = 0.0f;
    for (int i = 0; i < 120; ++i) {
      step();
      longestStep = std::max(longestStep, std::hypot(pos().x - last.x, pos().z - last.z));
      last = pos();
    }
    EXPECT_LT(longestStep, perFrame + 0.5f);
    EXPECT_EQ(state(), State::GamePlay_Action) << "the turn was taken, not the wall";
    EXPECT_NEAR(std::atan2(runner->transform().forward().x, runner->transform().forward().z) * 57.29578f, c.bent ? 62.0f : 70.0f,
                0.5f)
        << "round the turn";
    EXPECT_GT(std::hypot(pos().x - before.x, pos().z - before.z), 100.0f) << "and on along the new path";
  }
}

// A lane change under way where a curve begins or ends moves by the arc's rule on the curve
// and by the lane lines off it: wherever it starts, it ends on the new lane's line.
TEST_F(RunnerRun, ALaneChangeAcrossTheEndsOfACurveEndsOnTheNewLane) {
  const std::string curve = R"({"name": "Curve", "type": "PizzaSlice", "length": 125, "laneWidth": 19.5,
    "waypoints": [{"z": 0}, {"z": 34.9}, {"z": 69.8}, {"z": 104.7}, {"z": 139.6}], "links": ["Roof"], "yaw": -20, "curve": "Left"})";
  const std::string table = Table("Start", FlatPiece("Start", R"("Curve")") + "," + curve + "," + FlatPiece("Roof", R"("Roof")"));
  for (Dir d : {Dir::Left, Dir::Right})
    for (int after = 0; after <= 132; after += 12) {
      SCOPED_TRACE(std::string(d == Dir::Left ? "left" : "right") + " swipe " + std::to_string(after) + " frames after 110 units");
      restartWorld();
      startRun(table);
      ASSERT_TRUE(runUntil([&] { return pos().z >= 110.0f; }, 300));
      step(after);
      swipe(d);
      const Lane want = d == Dir::Left ? Lane::Left : Lane::Right;
      ASSERT_EQ(runner->m_LaneDesired, want);
      auto onRoof = [&] {
        const game::Waypoint* w = runner->m_WaypointCur;
        return w && w->sceneObject().parent()->name() == "Roof" && !runner->m_WaypointPrev->IsPizzaSlice();
      };
      ASSERT_TRUE(runUntil(onRoof, 400));
      step(30);
      EXPECT_FALSE(runner->m_IsDoingLaneChange);
      EXPECT_EQ(runner->m_LaneCur, want);
      const engine::Vector3 base = runner->CalcRunnerLaneBasePosition(want);
      EXPECT_NEAR(std::hypot(base.x - pos().x, base.z - pos().z), 0.0f, 0.01f) << "on the new lane's line";
    }
}

// A piece turned a few degrees from the last one: the runner turns toward the new heading
// before the bend and comes out of it on its own lane's line, not beside it.
TEST_F(RunnerRun, ThroughABendTheRunnerKeepsToItsLane) {
  for (float yaw : {8.0f, -8.0f})
    for (Dir lane : {Dir::Left, Dir::Up, Dir::Right}) {
      SCOPED_TRACE(std::to_string(yaw) + (lane == Dir::Left ? " left" : lane == Dir::Right ? " right" : " middle"));
      restartWorld();
      const std::string bend = R"({"name": "Bend", "type": "Rotate", "length": 125, "laneWidth": 19.5, "yaw": )" +
                               std::to_string(yaw) + R"(, "waypoints": [{"z": 0}, {"z": 31.25}, {"z": 62.5}, {"z": 93.75}], "links": ["Roof"]})";
      startRun(Table("Start", FlatPiece("Start", R"("Bend")") + "," + bend + "," + FlatPiece("Roof", R"("Roof")")));
      upToSpeed();
      if (lane != Dir::Up) swipe(lane);
      auto at = [&](const char* piece, const char* waypoint) {
        return [this, piece, waypoint] {
          const game::Waypoint* w = runner->m_WaypointCur;
          return w && w->sceneObject().parent()->name() == piece && w->sceneObject().name() == waypoint;
        };
      };
      for (auto [piece, waypoint] : {std::pair{"Bend", "Waypoint2"}, std::pair{"Roof", "Waypoint1"}}) {
        ASSERT_TRUE(runUntil(at(piece, waypoint), 300)) << piece;
        const engine::Vector3 base = runner->CalcRunnerLaneBasePosition(runner->m_LaneCur);
        EXPECT_NEAR(std::hypot(base.x - pos().x, base.z - pos().z), 0.0f, 0.01f) << "on the lane's line, at " << piece;
      }
      EXPECT_NEAR(std::atan2(runner->transform().forward().x, runner->transform().forward().z) * 57.29578f, yaw, 0.05f);
      EXPECT_EQ(state(), State::GamePlay_Action);
    }
}

TEST_F(RunnerRun, WithoutASwipeTheTurnsWallEndsTheRun) {
  events.watch(GameEventManager::GameOver);
  startRun(Table("Start", FlatPiece("Start", R"("Turn")") + "," + Turn("HardLeft", "Left") + "," +
                              FlatPiece("Roof", R"("Roof")")));
  ASSERT_TRUE(runUntil([&] { return state() == State::GameOver_ContinueMenu; }, 600));
  EXPECT_EQ(events.count("GameOver"), 1u);
  EXPECT_TRUE(runner->m_IsDying);
}

TEST_F(RunnerRun, AnObstacleEndsTheRunInTheFrameOfTheHit) {
  startRun(Table("Start", FlatPiece("Start", R"("Wall")") + "," + FlatPiece("Wall", R"("Roof")", kWall) + "," +
                              FlatPiece("Roof", R"("Roof")")));
  for (auto* e : {&GameEventManager::GameOver, &GameEventManager::InvincibilityOff, &GameEventManager::PowerUpMagnetOff})
    events.watch(*e);
  ASSERT_TRUE(runUntil([&] { return runner->m_IsDying; }, 600));
  EXPECT_EQ(state(), State::GameOver_ContinueMenu) << "same frame";
  EXPECT_EQ(events.names(), (std::vector<std::string>{"InvincibilityOff", "PowerUpMagnetOff", "GameOver"}))
      << "the runner's game-over listener ends the power-ups as the game over is announced";
  EXPECT_NEAR(pos().z, 125.0f + 57.0f - 1.5f, 2.0f) << "stopped at the wall's face";
}

TEST_F(RunnerRun, AContinuePutsTheRunner60UnitsBackAndItBouncesWhileInvincible) {
  events.watch(GameEventManager::GameOver);
  startRun(Table("Start", FlatPiece("Start", R"("Wall")") + "," + FlatPiece("Wall", R"("Roof")", kWall) + "," +
                              FlatPiece("Roof", R"("Roof")")));
  ASSERT_TRUE(runUntil([&] { return runner->m_IsDying; }, 600));
  const engine::Vector3 death = pos();
  GameEventManager::TriggerGameContinue();
  EXPECT_EQ(state(), State::GamePlay_Action);
  EXPECT_FALSE(runner->m_IsDying);
  EXPECT_TRUE(runner->m_invincibilityOn) << "the temporary invincibility of a continue";
  EXPECT_NEAR(pos().z, death.z - 60.0f, 1e-3f);
  EXPECT_NEAR(pos().x, 0.0f, 1e-3f);
  EXPECT_NEAR(pos().y, 0.0f, 1e-3f);
  ASSERT_TRUE(runUntil([&] { return runner->m_IsBouncing; }, 120)) << "invincible: the wall bounces it";
  EXPECT_LT(runner->m_Velocity.z, 0.0f);
  EXPECT_EQ(game::PlayerData::RoundBouncesWhileInvincible(), 1);
  EXPECT_EQ(events.count("GameOver"), 1u);
  runFor(4.5);
  EXPECT_FALSE(runner->m_invincibilityOn);
  EXPECT_EQ(events.count("GameOver"), 2u) << "once the invincibility is over the wall ends the run";
}

// A volume whose top is level with the runner's soles (the face of a deck landed on right at
// its edge) is stood on; one reaching above the soles is run into; a gap's volume takes the
// runner down whatever its height.
TEST_F(RunnerRun, AVolumeLevelWithTheSolesIsStoodOnAndOneAboveThemIsHit) {
  const struct {
    float top;
    const char* response;
    bool dies;
  } cases[] = {{0.0f, "Collide", false}, {0.3f, "Collide", true}, {0.0f, "Fall", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.response) + " " + std::to_string(c.top));
    restartWorld();
    const std::string face = R"(, "deadly": [{"center": [0, )" + std::to_string(c.top - 5.0f) + R"(, 60], "size": [80, 10, 2], "response": ")" +
                             c.response + R"(", "tag": "metal"}])";
    startRun(Table("Start", FlatPiece("Start", R"("Face")") + "," + FlatPiece("Face", R"("Roof")", face) + "," +
                                FlatPiece("Roof", R"("Roof")")));
    ASSERT_TRUE(runUntil([&] { return pos().z > 125.0f + 80.0f || runner->m_IsDying; }, 600));
    EXPECT_EQ(runner->m_IsDying, c.dies);
  }
}

// An obstacle in the middle lane at the very start of its piece: 60 units back is on the piece
// before, but the continue still puts the runner in a lane the obstacle leaves free, and the
// run goes on past it.
TEST_F(RunnerRun, AContinueStartsInALaneTheObstacleThatEndedTheRunLeavesFree) {
  const std::string block = R"(, "deadly": [{"center": [0, 5, 3], "size": [10, 10, 4], "response": "Collide", "tag": "wooden"}])";
  startRun(Table("Start", FlatPiece("Start", R"("Block")") + "," + FlatPiece("Block", R"("Roof")", block) + "," +
                              FlatPiece("Roof", R"("Roof")")));
  // What an obstacle sequence marks on the piece's waypoints: every lane but the middle one.
  for (size_t i = 0; i < pm->sceneObject().childCount(); ++i) {
    engine::SceneObject& piece = *pm->sceneObject().child(i);
    if (piece.name() != "Block") continue;
    std::vector<game::Waypoint*> ws;
    piece.getComponentsInChildren(ws);
    for (game::Waypoint* w : ws) w->m_LaneForPlacementOnDeath = ~game::LaneLocations::M;
  }
  ASSERT_TRUE(runUntil([&] { return runner->m_IsDying; }, 600));
  const engine::Vector3 death = pos();
  EXPECT_NEAR(death.z, 125.0f + 1.0f - 1.5f, 2.0f) << "at the obstacle's face";
  GameEventManager::TriggerGameContinue();
  EXPECT_EQ(runner->m_LaneCur, Lane::Left) << "the middle lane is taken, the left one comes next";
  EXPECT_NEAR(pos().x, -19.5f, 1e-3f);
  EXPECT_NEAR(pos().z, death.z - 60.0f, 1e-3f);
  runFor(5.0);
  EXPECT_EQ(state(), State::GamePlay_Action) << "past the obstacle, after the invincibility too";
  EXPECT_GT(pos().z, 250.0f);
}

TEST_F(RunnerRun, AGapTakesTheRunnerDownAndTheRunEndsAfterTheDeathSequence) {
  events.watch(GameEventManager::GameOver);
  const std::string gap = R"(, "deadly": [{"center": [0, -7, 65], "size": [70, 16, 40], "response": "Fall"}])";
  startRun(Table("Start", FlatPiece("Start", R"("Gap")") + "," + FlatPiece("Gap", R"("Roof")", gap) + "," +
                              FlatPiece("Roof", R"("Roof")")));
  ASSERT_TRUE(runUntil([&] { return runner->m_IsDying; }, 600));
  EXPECT_TRUE(runner->m_IsInDeathFallingState);
  EXPECT_EQ(state(), State::GamePlay_Action) << "a fall plays out before the run ends";
  const double t0 = engine::Time::timeAsDouble();
  ASSERT_TRUE(runUntil([&] { return state() == State::GameOver_ContinueMenu; }, 60 * 12));
  EXPECT_NEAR(engine::Time::timeAsDouble() - t0, 10.0, 0.2) << "3 s falling, 7 s rising";
  EXPECT_EQ(events.count("GameOver"), 1u);
}

TEST_F(RunnerRun, ASwipeInTheMenusDoesNotCarryIntoTheRun) {
  buildRun(kStraight);
  swipe(Dir::Right);
  step();
  EXPECT_TRUE(runner->m_changeLaneRightOnUpdate) << "made while no run was on";
  beginRun();
  runFor(0.5);
  EXPECT_EQ(runner->m_LaneDesired, Lane::Middle);
  EXPECT_NEAR(pos().x, 0.0f, 1e-4f);
}

TEST_F(RunnerRun, SteepDownhillRampsAreRunDownWithoutFalling) {
  for (int pitch : {8, -8}) {
    SCOPED_TRACE(pitch);
    restartWorld();
    const std::string ramp = R"({"name": "Ramp", "type": "Ramp", "length": 125, "laneWidth": 19.5, "pitch": )" +
                             std::to_string(pitch) + R"(, "waypoints": [{"z": 0, "rampStart": true}, {"z": 31.25},
      {"z": 62.5}, {"z": 93.75}], "links": ["Roof"]})";
    startRun(Table("Start", FlatPiece("Start", R"("Ramp")") + "," + ramp + "," + FlatPiece("Roof", R"("Roof")")));
    // Falls while the ground under the runner is the ramp's own (the step at the ramp's far
    // end, where the next roof starts lower, is a real drop of a frame or two).
    int fallingOnRamp = 0, falls = 0;
    bool wasFalling = false;
    for (int i = 0; i < 300; ++i) {
      step();
      const game::Waypoint* ground = game::RunnerLanes::GroundWaypoint(*runner);
      const bool onRamp = ground && ground->sceneObject().parent() && ground->sceneObject().parent()->name() == "Ramp";
      if (runner->m_IsFalling && onRamp) ++fallingOnRamp;
      if (runner->m_IsFalling && !wasFalling) ++falls;
      wasFalling = runner->m_IsFalling;
    }
    EXPECT_EQ(fallingOnRamp, 0);
    EXPECT_LE(falls, 1);
    EXPECT_GT(std::fabs(pos().y), 5.0f) << "the ramp changed the height";
    EXPECT_EQ(state(), State::GamePlay_Action);
  }
}

TEST_F(RunnerRun, TheCameraKeepsTheRunnerInTheLowerThirdWithTheLanesAheadInView) {
  startRun(kStraight);
  runFor(1.5);
  engine::Camera* cam = game::ZorvinCamera::TheCamera();
  ASSERT_NE(cam, nullptr);
  const float h = static_cast<float>(engine::Screen::height());
  const engine::Vector3 feet = cam->worldToScreenPoint(pos());
  const engine::Vector3 head = cam->worldToScreenPoint(pos() + engine::Vector3{0, 8, 0});
  const engine::Vector3 ahead = cam->worldToScreenPoint(pos() + engine::Vector3{0, 0, 300});
  const engine::Vector3 leftAhead = cam->worldToScreenPoint(pos() + engine::Vector3{-19.5f, 0, 150});
  EXPECT_NEAR(feet.x, 270.0f, 1.0f);
  EXPECT_GT(feet.y, 0.05f * h);
  EXPECT_LT(head.y, h / 3.0f + 0.05f * h) << "the runner stands in the lower third";
  EXPECT_GT(ahead.y, head.y);
  EXPECT_LT(ahead.y, 0.8f * h) << "the track ahead is on the screen";
  EXPECT_GT(leftAhead.x, 0.0f);
  EXPECT_GT(ahead.z, 0.0f);
}

TEST_F(RunnerRun, TheSameSeedAndScriptGiveTheSameRun) {
  const std::string table = Table("Start", FlatPiece("Start", R"("A", "B", "Gap")") + "," +
                                               FlatPiece("A", R"("A", "B", "Gap")") + "," +
                                               FlatPiece("B", R"("A", "Gap")") + "," +
                                               FlatPiece("Gap", R"("A", "B")",
                                                         R"(, "deadly": [{"center": [0, -7, 65], "size": [70, 16, 40], "response": "Fall"}])"));
  auto play = [&] {
    seedRandom(42);
    startRun(table);
    std::vector<float> out;
    for (int i = 0; i < 600; ++i) {
      if (i % 97 == 40) swipe(i % 2 ? Dir::Left : Dir::Right);
      if (i % 53 == 20) swipe(Dir::Up);
      step();
      if (i % 60 == 0) {
        out.push_back(pos().x);
        out.push_back(pos().y);
        out.push_back(pos().z);
      }
    }
    out.push_back(runner->m_distance);
    out.push_back(static_cast<float>(runner->m_IsDying));
    return out;
  };
  const std::vector<float> first = play();
  restartWorld();
  const std::vector<float> second = play();
  EXPECT_EQ(first, second);
}

}  // namespace
