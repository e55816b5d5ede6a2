/*
 * Checks how obstacles are picked for a lane pattern, how one obstacle type leads to the next, and
 * how the picked obstacles are placed on a piece. Lane patterns are compared with bit sets in
 * which left is 1, middle 2 and right 4, and an obstacle's disallow list holds such sets. Select
 * draws from the list kept for a lane type and obstacle type and uses the requested pattern to
 * pass over entries that refuse it. A forced name and the force-spawn flag are static, so each has
 * to be used up by the call that consumes it. The transition table works apart from this, drawing
 * a successor from cumulative weights.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "game/content/ObstacleSelectorTable.h"
#include "tests/game/content/ContentFixture.h"
#include "tests/support/MathExpect.h"

namespace {

using game::Obstacle;
using game::ObstacleSelector;
using game::ObstacleSelectorTable;
using LT = ObstacleSelector::LaneType;
using OT = ObstacleSelector::ObstacleType;
using OST = ObstacleSelector::OSTLaneType;

class SelectionTest : public rrtest::ContentTest {
 protected:
  // The default empty list refuses no pattern, so a test names only the restrictions it is about.
  Obstacle& obstacle(const std::string& name, std::vector<int32_t> disallow = {}) {
    Obstacle& o = makeTemplate<Obstacle>(name);
    o.m_LaneDisallowList = std::move(disallow);
    return o;
  }
};

TEST(LanePattern, EqualsOnlyItsOwnBitSet) {
  struct Case {
    OST pattern;
    int matchingBits;  // -1: matches no bit set
  };
  // The bits add up: LR is 1 + 4 = 5 and LMR is 1 + 2 + 4 = 7. The wide patterns and NoObstacle
  // equal no set, not even 0, so a disallow list can never refuse them.
  const Case cases[] = {{OST::LMR, 7}, {OST::LM, 3}, {OST::LR, 5},       {OST::MR, 6},       {OST::L, 1}, {OST::M, 2},
                        {OST::R, 4},   {OST::ThreeLane, -1}, {OST::TwoLaneL, -1}, {OST::TwoLaneR, -1}, {OST::NoObstacle, -1}};
  for (const Case& c : cases)
    for (int bits = 0; bits <= 7; ++bits)
      EXPECT_EQ(ObstacleSelector::IsEqual(c.pattern, bits), bits == c.matchingBits)
          << "pattern " << static_cast<int>(c.pattern) << " bits " << bits;
}

TEST_F(SelectionTest, LaneRestrictionsRefuseOnlyTheirPatterns) {
  struct Case {
    std::vector<int32_t> disallow;
    OST pattern;
    bool allowed;
  };
  // An entry refuses only the exact pattern, not patterns that overlap it: 7 refuses LMR but lets
  // LM through. A 0 in the list has no effect, and 3 does not touch ThreeLane.
  const Case cases[] = {
      {{7}, OST::LMR, false}, {{7}, OST::LM, true},   {{0}, OST::LMR, true},     {{0}, OST::NoObstacle, true},
      {{}, OST::L, true},     {{1, 4}, OST::R, false}, {{1, 4}, OST::M, true},   {{3}, OST::ThreeLane, true},
  };
  for (const Case& c : cases) {
    Obstacle o;
    o.m_LaneDisallowList = c.disallow;
    EXPECT_EQ(ObstacleSelector::IsObstacleAllowed(o, c.pattern), c.allowed) << static_cast<int>(c.pattern);
  }
}

TEST_F(SelectionTest, SelectFallsBackToTheFirstAllowedEntryOrNothing) {
  ObstacleSelector sel;
  Obstacle& ok = obstacle("BoxOk");
  Obstacle& refuses = obstacle("BoxRefusesL", {1});
  sel.Add(LT::L, OT::Avoid, &ok);
  sel.Add(LT::L, OT::Avoid, &refuses);
  // Repeated so that a random pick has every chance to land on the refusing entry; each time the
  // answer must still be the allowed one.
  for (int i = 0; i < 40; ++i) EXPECT_EQ(sel.Select(LT::L, OST::L, OT::Avoid), &ok);

  ObstacleSelector none;
  none.Add(LT::M, OT::NonAvoid, &refuses);
  none.Add(LT::M, OT::NonAvoid, &refuses);
  // The disallow list is checked against the pattern argument, not against the lane type that
  // names the list. The same entry under LT::M is refused for pattern L and accepted for pattern
  // M.
  EXPECT_EQ(none.Select(LT::M, OST::L, OT::NonAvoid), nullptr);
  EXPECT_EQ(none.Select(LT::M, OST::M, OT::NonAvoid), &refuses);
  // Out of range, empty lists and never-built lists give nothing.
  EXPECT_EQ(none.Select(LT::R, OST::R, OT::NonAvoid), nullptr);
  EXPECT_EQ(none.Select(static_cast<LT>(12), OST::R, OT::NonAvoid), nullptr);
  EXPECT_EQ(ObstacleSelector{}.Select(LT::L, OST::L, OT::Avoid), nullptr);
}

TEST_F(SelectionTest, SelectDrawsEveryAllowedEntryOfTheList) {
  ObstacleSelector sel;
  Obstacle& a = obstacle("A");
  Obstacle& b = obstacle("B");
  Obstacle& c = obstacle("C");
  for (Obstacle* o : {&a, &b, &c}) sel.Add(LT::MultiLaner, OT::Avoid, o);
  int seen[3] = {0, 0, 0};
  for (int i = 0; i < 300; ++i) {
    Obstacle* o = sel.Select(LT::MultiLaner, OST::M, OT::Avoid);
    seen[o == &a ? 0 : o == &b ? 1 : 2]++;
  }
  // An even draw gives about 100 each with a standard deviation near 8, so more than 60 leaves
  // wide room for chance and still catches an entry that is rarely reached.
  for (int n : seen) EXPECT_GT(n, 60);
}

TEST_F(SelectionTest, AForcedNameIsUsedOnceEvenWhenNothingMatches) {
  ObstacleSelector sel;
  Obstacle& box = obstacle("RoofBox");
  Obstacle& bot = obstacle("Klankbot");
  sel.Add(LT::L, OT::Avoid, &box);
  sel.Add(LT::R, OT::NonAvoid, &bot);
  // Part of the name is enough, and the search goes beyond the requested list: Klankbot is filed
  // under the right lane as NonAvoid, yet it answers a request for the left lane and Avoid. The
  // next call draws normally again.
  ObstacleSelector::ForceNextObstacle("Klank");
  EXPECT_EQ(sel.Select(LT::L, OST::L, OT::Avoid), &bot);
  EXPECT_EQ(sel.Select(LT::L, OST::L, OT::Avoid), &box);
  ObstacleSelector::ForceNextObstacle("klank");  // case matters
  // A forced name that matches nothing gives null instead of an ordinary pick, and it is still
  // used up, so the call after it returns the box.
  EXPECT_EQ(sel.Select(LT::L, OST::L, OT::Avoid), nullptr);
  EXPECT_EQ(sel.Select(LT::L, OST::L, OT::Avoid), &box);
  // A forced name on a selector whose lists were never built finds nothing and does not crash.
  ObstacleSelector empty;
  ObstacleSelector::ForceNextObstacle("Box");
  EXPECT_EQ(empty.Select(LT::L, OST::L, OT::Avoid), nullptr);
  // The flag must drop even when there was nothing to search, because it is static and would
  // otherwise carry over into the next selector's pick.
  EXPECT_FALSE(ObstacleSelector::m_ShouldUseForcedObstacle);
}

TEST_F(SelectionTest, ASequenceCopyIsDeepButSharesTheTemplates) {
  Obstacle& box = obstacle("Box");
  ObstacleSelector::ObstacleSequence s;
  s.m_Name = "TwoBoxes";
  s.m_ObstacleTuple.resize(2);
  s.m_ObstacleTuple[0].m_Left.m_Obstacle = &box;
  s.m_ObstacleTuple[1].m_Right.m_ScaffoldLevel = 2;
  ObstacleSelector::ObstacleSequence copy = s.Duplicate();
  // Changes the copy only. The level in the original must stay 2, while the obstacle pointer in
  // the copy still names the same template.
  copy.m_ObstacleTuple[1].m_Right.m_ScaffoldLevel = 0;
  EXPECT_EQ(copy.m_Name, "TwoBoxes");
  EXPECT_EQ(copy.m_ObstacleTuple[0].m_Left.m_Obstacle, &box);
  EXPECT_EQ(s.m_ObstacleTuple[1].m_Right.m_ScaffoldLevel, 2);
}

TEST(TransitionTable, DrawsByTheAuthoredIntervals) {
  ObstacleSelectorTable t;
  OST lane;
  OT type;
  // Both results are uninitialised at this point, so the call has to write them even when it has
  // nothing to draw from.
  t.CalcNextObstacleType(OST::L, OT::Avoid, lane, type);  // no table: the default, no crash
  EXPECT_EQ(lane, OST::NoObstacle);
  EXPECT_EQ(type, OT::NonAvoid);
  t.Create();
  t.CalcNextObstacleType(OST::L, OT::Avoid, lane, type);  // all zero
  EXPECT_EQ(lane, OST::NoObstacle);

  // One successor covering [0, 10): every draw below the total finds it.
  auto* cell = t.m_LinkToArray->Get(static_cast<int>(OST::M), static_cast<int>(OT::NonAvoid));
  // The stored number is the upper end of the successor's interval, not its share. The total is
  // kept just under it at 9.99, so that even a draw equal to the total falls inside [0, 10).
  cell->m_Weight.Set(static_cast<int>(OST::LR), static_cast<int>(OT::Avoid), 10.0f);
  cell->m_TotalWeight = 9.99f;
  for (int i = 0; i < 20; ++i) {
    t.CalcNextObstacleType(OST::M, OT::NonAvoid, lane, type);
    EXPECT_EQ(lane, OST::LR);
    EXPECT_EQ(type, OT::Avoid);
  }
  // SetWeight leaves the cumulative intervals: a zero weight still counts as zero width.
  t.SetWeight(OST::M, OT::NonAvoid, OST::LR, OT::Avoid, 0.0f);
  // The total is still 9.99 but the interval is now [0, 0), so a draw of 5, say, finds no
  // successor and the default comes back.
  t.CalcNextObstacleType(OST::M, OT::NonAvoid, lane, type);
  EXPECT_EQ(lane, OST::NoObstacle);
  EXPECT_FLOAT_EQ(t.GetWeight(OST::M, OT::NonAvoid, OST::LR, OT::Avoid), 0.0f);

  // Create on a full table keeps the weights; a clone is independent.
  t.SetWeight(OST::R, OT::Avoid, OST::L, OT::Avoid, 3.0f);
  // Create may be called again on a table in use; the 3 written just before must survive it.
  t.Create();
  EXPECT_FLOAT_EQ(t.GetWeight(OST::R, OT::Avoid, OST::L, OT::Avoid), 3.0f);
  ObstacleSelectorTable copy;
  copy.Clone(t);
  copy.SetWeight(OST::R, OT::Avoid, OST::L, OT::Avoid, 8.0f);
  EXPECT_FLOAT_EQ(t.GetWeight(OST::R, OT::Avoid, OST::L, OT::Avoid), 3.0f);
}

TEST(TransitionTable, WeightsWithoutATableAreLoggedNotCrashed) {
  engine::LogCapture log;
  ObstacleSelectorTable t;
  EXPECT_FLOAT_EQ(t.GetWeight(OST::L, OT::Avoid, OST::R, OT::Avoid), 0.0f);
  t.SetWeight(OST::L, OT::Avoid, OST::R, OT::Avoid, 1.0f);
  // The logged text says GetProbability and SetProbability although the methods called are
  // GetWeight and SetWeight, so a search of the log has to use the former.
  EXPECT_TRUE(log.contains("GetProbability() called when m_LinkToArray == null"));
  EXPECT_TRUE(log.contains("SetProbability() called when m_LinkToArray == null"));
}

TEST(ObstacleData, DisallowListDuplicates) {
  struct Case {
    std::vector<int32_t> list;
    bool duplicates;
  };
  // Repeated zeros do not count as duplicates, as {0, 0, 3} shows, and equal values need not be
  // neighbours, as in {5, 0, 5}.
  const Case cases[] = {{{0, 0, 3}, false}, {{3, 1, 3}, true}, {{}, false}, {{1, 2, 4}, false}, {{5, 0, 5}, true}};
  for (const Case& c : cases) {
    Obstacle o;
    o.m_LaneDisallowList = c.list;
    EXPECT_EQ(Obstacle::DoesIgnoreListContainDuplicates(o), c.duplicates);
  }
}

TEST(ObstacleData, SoundFalloffFollowsTheClip) {
  struct Case {
    const char* clip;  // nullptr: no clip
    float expected;
  };
  // The clip's name decides. Sharing the beginning "zorvin_crane" is not enough for 45, and a
  // source without a clip gets the same 15 as no source at all.
  const Case cases[] = {{"zorvin_craneball_loop", 45.0f}, {"zorvin_crane", 15.0f}, {"box_creak", 15.0f}, {nullptr, 15.0f}};
  for (const Case& c : cases) {
    engine::AudioSource src;
    if (c.clip) src.setClip(engine::AudioClip::makeSilent(c.clip, 1.0f));
    EXPECT_FLOAT_EQ(Obstacle::CalcSoundMinDistance(&src), c.expected) << (c.clip ? c.clip : "none");
  }
  EXPECT_FLOAT_EQ(Obstacle::CalcSoundMinDistance(nullptr), 15.0f);
}

TEST_F(SelectionTest, OneLanerGroupsFollowTheLaneBits) {
  Obstacle& cone = obstacle("Cone");
  engine::SceneObject& piece = makePiece();
  struct Case {
    int bits;
    std::vector<float> xs;
  };
  // The group comes back from left to right whatever bits are set, so 5 gives -19.5 and then 19.5.
  // No bits give an empty group.
  const Case cases[] = {{5, {-19.5f, 19.5f}}, {0, {}}, {7, {-19.5f, 0.0f, 19.5f}}, {2, {0.0f}}};
  for (const Case& c : cases) {
    std::vector<Obstacle*> placed = Obstacle::SpawnOneLanerGroup(cone, piece.transform(), 19.5f, c.bits);
    ASSERT_EQ(placed.size(), c.xs.size()) << c.bits;
    for (size_t i = 0; i < placed.size(); ++i) EXPECT_FLOAT_EQ(placed[i]->transform().localPosition().x, c.xs[i]);
  }
}

TEST_F(SelectionTest, TheFrequencyGateThinsSpawnsUnlessForced) {
  Obstacle& billboard = obstacle("Billboard");
  billboard.m_SpawnFrequencyType = Obstacle::SpawnFrequencyType::Billboard;
  billboard.m_IgnoreMeCount = 2;
  billboard.m_LaneType = LT::ThreeLane;
  engine::SceneObject& piece = makePiece();
  std::vector<Obstacle*> placed;
  std::vector<bool> granted;
  for (int i = 0; i < 6; ++i) granted.push_back(Obstacle::SpawnObstacle(billboard, piece.transform(), 19.5f, placed, 7));
  // An ignore count of 2 means one spawn is granted and the next two are refused, over and over.
  // Six calls therefore place two obstacles.
  EXPECT_EQ(granted, (std::vector<bool>{true, false, false, true, false, false}));
  EXPECT_EQ(placed.size(), 2u);
  Obstacle::m_ForceSpawn = true;
  EXPECT_TRUE(Obstacle::SpawnObstacle(billboard, piece.transform(), 19.5f, placed, 7));
  // The spawn clears the flag itself, so one setting forces one spawn. The list is added to, not
  // replaced, hence three entries.
  EXPECT_FALSE(Obstacle::m_ForceSpawn);
  EXPECT_EQ(placed.size(), 3u);
}

// Depth offsets follow the piece's own forward, so content keeps its place on turned track.
TEST_F(SelectionTest, PlacementKeepsItsDepthOnTurnedPieces) {
  Obstacle& box = obstacle("Box");
  struct Case {
    float yaw;
    engine::Vector3 expected;  // world position of a left-lane box 10 up and 30 ahead
  };
  // In the piece's space the box is at (-19.5, 10, 30). At yaw 90 the depth of 30 becomes world x
  // and the left lane becomes z = +19.5; height never changes.
  const Case cases[] = {{0.0f, {-19.5f, 10.0f, 30.0f}}, {90.0f, {30.0f, 10.0f, 19.5f}}, {-90.0f, {-30.0f, 10.0f, -19.5f}},
                        {180.0f, {19.5f, 10.0f, -30.0f}}};
  for (const Case& c : cases) {
    engine::SceneObject& piece = makePiece({0, 0, 0}, c.yaw);
    Obstacle* o = Obstacle::SpawnInOneLane(box, piece.transform(), 19.5f, -1, 10.0f, 30.0f);
    ASSERT_NE(o, nullptr);
    SCOPED_TRACE(c.yaw);
    rrtest::expectNear(o->transform().position(), c.expected, 1e-3f);
    // Being a child of the piece, the box follows it when the piece moves.
    EXPECT_EQ(o->transform().parent(), &piece.transform());
  }
}

}  // namespace
