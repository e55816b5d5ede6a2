/*
 * Draws followers of a piece through RandomPrefab many times over and compares the names that turn
 * up with those the current rules leave in. SetUp turns a small JSON table into a kit of
 * templates, which the tests look up by name. The rules live in static state of Platform and
 * PlayerData, such as allowed kinds, turn counts and jump starts. A test therefore sets that state
 * before it draws, and clears what would leak into later draws.
 */
#include <set>

#include "engine/core/Random.h"
#include "game/content/ObstacleSelector.h"
#include "game/progression/PlayerData.h"
#include "tests/game/track/TrackFixture.h"

namespace {

using game::Platform;
using PT = Platform::PlatformType;

// Src reaches ten pieces, so a rule that drops a kind shows as a missing name. Two reaches just WA
// and WB, so while WB sits out its ignoreCount of 2, WA is the one possible draw. Plain has no
// links at all.
const char* kLinks = R"([
  {"name": "Src", "type": "StraightAway", "length": 125, "waypoints": [{"z": 0}],
   "links": ["Plain", "TL", "TR", "Fk", "Rmp", "Bm", "Rot", "Gp", "Brk", "Vsk"]},
  {"name": "Plain", "type": "StraightAway", "length": 125, "waypoints": [{"z": 0}]},
  {"name": "TL", "type": "HardLeft", "length": 125, "waypoints": [{"z": 0}]},
  {"name": "TR", "type": "HardRight", "length": 125, "waypoints": [{"z": 0}]},
  {"name": "Fk", "type": "LeftAndRight", "length": 125, "waypoints": [{"z": 0}]},
  {"name": "Rmp", "type": "Ramp", "length": 125, "pitch": 3, "waypoints": [{"z": 0}]},
  {"name": "Bm", "type": "BeamHopping", "length": 125, "waypoints": [{"z": 0}]},
  {"name": "Rot", "type": "Rotate", "length": 125, "yaw": 5, "waypoints": [{"z": 0}]},
  {"name": "Gp", "type": "Gap", "length": 125, "waypoints": [{"z": 0}]},
  {"name": "Brk", "type": "Break", "length": 125, "waypoints": [{"z": 0}]},
  {"name": "Vsk", "type": "VoskObstacles", "length": 125, "waypoints": [{"z": 0}]},
  {"name": "WA", "type": "StraightAway", "length": 125, "weight": 10, "waypoints": [{"z": 0}]},
  {"name": "WB", "type": "StraightAway", "length": 125, "weight": 30, "ignoreCount": 2, "waypoints": [{"z": 0}]},
  {"name": "Two", "type": "StraightAway", "length": 125, "waypoints": [{"z": 0}], "links": ["WA", "WB"]}
])";

class ChoiceTest : public rrtest::TrackTest {
 protected:
  void SetUp() override {
    TrackTest::SetUp();
    kit = kitOf(kLinks);
    ASSERT_TRUE(kit.errors.empty()) << kit.errors.front();
  }
  // Every template that 300 draws from `src` give.
  std::set<std::string> draws(const char* src, int n = 300) {
    std::set<std::string> out;
    for (int i = 0; i < n; ++i) {
      game::PlatformSequence* seq = nullptr;
      bool found = false;
      Platform* p = templateOf(src)->RandomPrefab(true, seq, found);
      // A null result is recorded under a name the table does not have, so it fails the comparison
      // of names instead of crashing here.
      out.insert(p ? p->sceneObject().name() : "sequence");
      // Two turns one way bar that way and forks from the next draw. Clearing both counts keeps
      // earlier turns from narrowing later draws.
      Platform::ResetLeftTurnCount();
      Platform::ResetRightTurnCount();
    }
    return out;
  }
  game::TrackKit::Result kit;
};

TEST_F(ChoiceTest, WhatTheGameForbidsIsNeverDrawn) {
  using Set = std::set<std::string>;
  const Set all{"Plain", "TL", "TR", "Fk", "Rmp", "Bm", "Rot", "Gp", "Brk", "Vsk"};
  const struct {
    const char* what;
    // A plain function pointer takes lambdas without captures, so a case can change static state
    // but nothing of the fixture.
    void (*setUp)();
    Set gone;
  } cases[] = {
      {"nothing forbidden", [] {}, {}},
      {"no turns", [] { Platform::SetAllowTurns(false); }, {"TL", "TR", "Fk"}},
      {"no ramps", [] { Platform::SetAllowRamps(false); }, {"Rmp"}},
      {"no beams", [] { Platform::SetAllowBeamHoppings(false); }, {"Bm"}},
      {"no rotations", [] { Platform::SetAllowRotations(false); }, {"Rot"}},
      {"no gaps", [] { Platform::SetAllowGaps(false); }, {"Gp"}},
      {"no breaks", [] { Platform::SetAllowBreaks(false); }, {"Brk"}},
      {"a jump start to use", [] { game::PlayerData::m_jumpStarts = 1; }, {"TL", "TR", "Fk", "Rmp", "Vsk"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A ban must not carry into the next case: "no ramps" expects the turns that "no turns" took
    // out to be back.
    Platform::ResetAll();
    game::PlayerData::m_jumpStarts = 0;
    c.setUp();
    Set want;
    // The sets must be equal, so a forbidden piece that appears and an allowed one that never
    // comes both fail. "no turns" takes three of the ten names and leaves seven; the jump start
    // takes five and leaves five.
    for (const auto& n : all)
      if (!c.gone.count(n)) want.insert(n);
    EXPECT_EQ(draws("Src"), want);
  }
  // The count is static and outlives the test, so the last case's 1 is taken back here.
  game::PlayerData::m_jumpStarts = 0;
}

TEST_F(ChoiceTest, TwoTurnsOneWayKeepThatWayAndForksOut) {
  Platform::IncLeftTurnCount();
  Platform::IncLeftTurnCount();
  game::PlatformSequence* seq = nullptr;
  bool found = false;
  // Unlike draws(), this loop leaves the turn counts alone, since they are what is tested. It has
  // to stop at the first right turn, after which lefts are allowed again; the check below catches
  // a run in which no such reset came.
  for (int i = 0; i < 200; ++i) {
    Platform* p = templateOf("Src")->RandomPrefab(true, seq, found);
    ASSERT_NE(p->m_PlatformType, PT::HardLeft);
    ASSERT_NE(p->m_PlatformType, PT::LeftAndRight);
    if (p->m_PlatformType == PT::HardRight) break;  // a right turn lets lefts back in
  }
  EXPECT_EQ(Platform::ms_LeftTurnCount, 0);
}

TEST_F(ChoiceTest, AnOpenForkKeepsForksOut) {
  game::PlatformSequence* seq = nullptr;
  bool found = false;
  // The first argument is false here and true in the other tests. That alone must keep Fk out, as
  // no static ban is set.
  for (int i = 0; i < 300; ++i) ASSERT_NE(templateOf("Src")->RandomPrefab(false, seq, found)->sceneObject().name(), "Fk");
}

TEST_F(ChoiceTest, AnIgnoredPieceSitsOutItsCountOfEligibleDraws) {
  // Draw until WB comes, then it misses the next two draws it would have been in.
  game::PlatformSequence* seq = nullptr;
  bool found = false;
  Platform* two = templateOf("Two");
  while (two->RandomPrefab(true, seq, found)->sceneObject().name() != "WB") {
  }
  EXPECT_EQ(two->RandomPrefab(true, seq, found)->sceneObject().name(), "WA");
  EXPECT_EQ(two->RandomPrefab(true, seq, found)->sceneObject().name(), "WA");
  // With its two misses used up WB is eligible again, so a longer run shows both names.
  EXPECT_EQ(draws("Two"), (std::set<std::string>{"WA", "WB"}));
}

TEST_F(ChoiceTest, APieceWithNothingToFollowItRepeats) {
  EXPECT_EQ(draws("Plain", 5), std::set<std::string>{"Plain"});
}

// The tutorial start repeats until its last obstacle sequence has begun.
TEST_F(ChoiceTest, TheTutorialPieceRepeatsOnlyWhileItHasSequencesToPlay) {
  auto* sel = templateOf("Src")->sceneObject().getComponent<game::ObstacleSelector>();
  sel->m_ShouldPlayAllSequences = true;
  EXPECT_GT(draws("Src", 50).size(), 1u);  // no sequences: nothing to wait for
  // Two default-made sequences are enough to hold the piece. Src is not among its own links, so a
  // set with Src alone means it was repeated and not drawn.
  sel->m_ObstacleSequence.resize(2);
  EXPECT_EQ(draws("Src", 20), std::set<std::string>{"Src"});
  Platform::ms_HasSpawnedAllTutorialSequences = true;
  EXPECT_GT(draws("Src", 50).size(), 1u);
}

}  // namespace
