// Falling doors met by the real runner on a flat hall: each door drops when the runner
// crosses its own lane's trigger, and it kills only where it is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/TemplateLibrary.h"
#include "engine/core/Transform.h"
#include "game/content/ContentTemplates.h"
#include "game/run/Platform.h"
#include "game/content/EvilInteriorFallingDoors.h"
#include "game/content/Obstacle.h"

#include "tests/game/content/ContentFixture.h"
#include "tests/game/run/RunFixture.h"
#include "tests/support/Autopilot.h"

namespace {

using Dir = rrtest::RunTest::Dir;

struct Door {
  int piece;  // of the streamed pieces in the order the runner meets them
  int lane;   // -1, 0, 1
  float z;    // along the piece
};

class FallingDoorsRun : public rrtest::RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    rrtest::resetContentStatics();
    game::PlayerData::m_ShouldNotShowTutorial = true;  // the tutorial would lock the moves
    useGameResources();
    game::ContentTemplates::BuildGameplay();
    // The hall is no piece of the game's kit, so only the doors' own lines matter here.
    for (const auto& line : game::ContentTemplates::Problems()) EXPECT_EQ(line.find("FallingDoors"), std::string::npos) << line;
    startRun(rrtest::Table("Hall", rrtest::FlatPiece("Hall", "\"Hall\"")));
    step();
  }
  void TearDown() override {
    RunTest::TearDown();
    rrtest::resetContentStatics();
  }
  // Places the doors; their world depths.
  std::vector<float> place(const std::vector<Door>& doors) {
    std::vector<engine::SceneObject*> pieces;
    for (size_t i = 0; i < pm->sceneObject().childCount(); ++i) pieces.push_back(pm->sceneObject().child(i));
    std::sort(pieces.begin(), pieces.end(),
              [](auto* a, auto* b) { return a->transform().position().z < b->transform().position().z; });
    auto& tmpl = *engine::TemplateLibrary::get("FallingDoors")->getComponent<game::Obstacle>();
    std::vector<float> depths;
    for (const Door& d : doors) {
      EXPECT_LT(static_cast<size_t>(d.piece), pieces.size());
      engine::SceneObject& piece = *pieces[static_cast<size_t>(d.piece)];
      game::Obstacle* o = game::Obstacle::SpawnInOneLane(tmpl, piece.transform(),
                                                        piece.getComponent<game::Platform>()->m_LaneOffset, d.lane, 0.0f, d.z);
      EXPECT_NE(o, nullptr);
      placed.push_back(o);
      depths.push_back(o->transform().position().z);
    }
    return depths;
  }
  // How high the leaf of a placed door hangs above the floor.
  float leafHeight(size_t i) const { return placed[i]->transform().findDeep("door")->position().y; }
  // Runs until the runner dies or is `past` beyond `z`; whether it lives.
  bool runPast(float z, float past = 20.0f) {
    runUntil([&] { return runner->IsInDeathState() || pos().z > z + past; }, 60 * 10);
    return !runner->IsInDeathState();
  }

  std::vector<game::Obstacle*> placed;
};

// Three doors across the hall: the runner meets the middle one, which falls; the two beside
// it stay open until someone runs through their own triggers.
TEST_F(FallingDoorsRun, ARowOfThreeDoorsFallsLaneByLaneAndKillsOnlyWhereALeafHangs) {
  struct Case {
    const char* name;
    std::optional<Dir> move;  // made 40 before the doors, past the middle door's trigger
    bool lives;
    int laneAfter;
    bool leftFellToo = false;  // someone ran through the left door's trigger before
  };
  const Case cases[] = {
      {"slides under the fallen middle door", Dir::Down, true, 0},
      {"runs on upright into the fallen middle door", std::nullopt, false, 0},
      {"swerves into the open left doorway", Dir::Left, true, -1},
      {"swerves into the open right doorway", Dir::Right, true, 1},
      {"swerves upright into the left doorway after its door fell", Dir::Left, false, -1, true},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!first) {
      TearDown();
      SetUp();
    }
    first = false;
    placed.clear();
    const float z = place({{2, -1, 60.0f}, {2, 0, 60.0f}, {2, 1, 60.0f}})[1];
    step();  // the placed doors open
    if (c.leftFellToo) static_cast<game::EvilInteriorFallingDoors*>(placed[0])->TriggerFallAnim();
    ASSERT_TRUE(runUntil([&] { return pos().z > z - 40.0f; }, 60 * 10));
    EXPECT_NEAR(leafHeight(1), 9.25f, 0.5f) << "the middle door has fallen across the lane";
    EXPECT_GT(leafHeight(2), 16.0f) << "the door beside it is still open";
    if (c.move) swipe(*c.move);
    EXPECT_EQ(runPast(z), c.lives);
    if (c.lives) {
      EXPECT_EQ(static_cast<int>(runner->m_LaneDesired), c.laneAfter);
    }
  }
}

// Rows of three doors on one piece after another, and doors close together in one lane:
// the autopilot finds its way past each as it falls.
TEST_F(FallingDoorsRun, TheAutopilotGetsPastDoorsThatFallOneAfterAnother) {
  const std::vector<std::vector<Door>> layouts = {
      {{1, 0, 0.0f}, {1, -1, 0.0f}, {1, 1, 0.0f}, {2, -1, 0.0f}, {2, 0, 0.0f}, {2, 1, 0.0f}, {3, -1, 0.0f}, {3, 0, 0.0f},
       {3, 1, 0.0f}},
      {{2, 0, 0.0f}, {2, 0, 40.0f}, {2, 0, 80.0f}},
  };
  bool first = true;
  for (const auto& layout : layouts) {
    if (!first) {
      TearDown();
      SetUp();
    }
    first = false;
    placed.clear();
    const std::vector<float> depths = place(layout);
    rrtest::Autopilot pilot;
    for (int i = 0; i < 60 * 15 && !runner->IsInDeathState() && pos().z < depths.back() + 20.0f; ++i) {
      pilot.beforeFrame();
      step();
    }
    EXPECT_FALSE(runner->IsInDeathState()) << "died at " << pos().z << ", the doors from " << depths.front();
    EXPECT_GT(pos().z, depths.back());
    EXPECT_NEAR(leafHeight(0), 9.25f, 0.5f) << "the first door in the runner's lane never fell";
  }
}

}  // namespace
