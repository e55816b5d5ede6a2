/*
 * Builds short tracks from a three-piece kit and checks what gets placed on the pieces: obstacles,
 * scaffolds, beams and scenery. A test gives the Roof template's selector its sequences, calls
 * run(), then walks the live platform list from oldest to newest. The waypoints' lane masks tell
 * which lanes the placing left open. Progress through sequences and the last beam pattern are
 * static in Platform, so a test that builds a second track destroys the first and resets the
 * statics in between.
 */
#include <set>

#include "engine/core/Random.h"
#include "game/content/Obstacle.h"
#include "game/content/ObstacleSelector.h"
#include "game/run/LaneLocations.h"
#include "game/run/Scenery.h"
#include "tests/game/track/TrackFixture.h"

namespace {

using game::LaneLocations;
using game::Obstacle;
using game::ObstacleSelector;
using game::Platform;
using LT = ObstacleSelector::LaneType;
using Seq = ObstacleSelector::ObstacleSequence;

// Roof and Beams link to themselves, so a track that reaches one of them stays on it unless a test
// changes the links.
const char* kFill = R"([
  {"name": "Start", "type": "StraightAway", "length": 125, "waypoints": [{"z": 0}], "links": ["Roof"]},
  {"name": "Roof", "type": "Scaffolding", "length": 125,
   "waypoints": [{"z": 0}, {"z": 20, "splitScaffoldRamp": true}, {"z": 60}, {"z": 100}], "links": ["Roof"]},
  {"name": "Beams", "type": "BeamHopping", "length": 125, "waypoints": [{"z": 0}, {"z": 60}],
   "beam": "Pieces/Beam", "beamEmpty": "BeamEmpty", "links": ["Beams"]}
])";

class FillTest : public rrtest::TrackTest {
 protected:
  void SetUp() override {
    TrackTest::SetUp();
    useGameResources();
    kit = kitOf(kFill);
    ASSERT_TRUE(kit.errors.empty()) << kit.errors.front();
    selector = templateOf("Roof")->sceneObject().getComponent<ObstacleSelector>();
  }
  Obstacle& obstacle(const std::string& name, LT lane) {
    // The obstacle is a named library template, and the sequences point at it. A test that makes
    // two of them gives them different names.
    auto& o = engine::TemplateLibrary::create(name).addComponent<Obstacle>();
    o.m_LaneType = lane;
    return o;
  }
  static Seq seqOf(const std::string& name, std::vector<ObstacleSelector::ObstacleSequence::ObstacleTuple> tuples) {
    Seq s;
    s.m_Name = name;
    s.m_ObstacleTuple = std::move(tuples);
    return s;
  }
  // A track whose first piece comes from "Start" and every later one from `next`.
  game::PlatformManager& run(const char* next, int count) {
    // This changes the template itself, so it must come before startTrack, which draws the pieces
    // from it.
    templateOf("Start")->m_LinkToPlatformList = {templateOf(next)};
    return startTrack(kit, count);
  }
  game::TrackKit::Result kit;
  ObstacleSelector* selector = nullptr;
};

TEST_F(FillTest, SequencesComeInOrderOrShuffledInBlocks) {
  for (bool shuffle : {false, true}) {
    SCOPED_TRACE(shuffle);
    // The position within the sequences is static, so the second pass would otherwise go on from
    // where the first one stopped.
    rrtest::resetTrackStatics();
    Obstacle& box = obstacle(shuffle ? "BoxS" : "Box", LT::MultiLaner);
    selector->m_ObstacleSequence.clear();
    for (int lane = 0; lane < 3; ++lane) {
      // Each sequence has one tuple with the box in one lane, so a filled piece tells by its lane
      // which sequence it was given.
      ObstacleSelector::ObstacleSequence::ObstacleTuple t;
      (lane == 0 ? t.m_Left : lane == 1 ? t.m_Middle : t.m_Right).m_Obstacle = &box;
      selector->m_ObstacleSequence.push_back(seqOf("S" + std::to_string(lane), {t}));
    }
    selector->m_DontShuffleSequences = !shuffle;
    std::vector<int32_t> order;
    auto& m = run("Roof", 19);
    for (auto* n = m.m_PlatformList.First(); n; n = n->Next) {
      if (n->Value->m_ObstacleInstancedList.empty()) continue;
      // Left, middle and right are the bits 1, 2 and 4, and a set bit is a lane left free. A box
      // on the left gives 7 - 1 = 6, in the middle 7 - 2 = 5 and on the right 7 - 4 = 3.
      order.push_back(n->Value->m_Waypoints.front()->m_LaneForPlacementOnDeath & LaneLocations::LMR);
    }
    ASSERT_GE(order.size(), 6u);
    if (!shuffle) {
      EXPECT_EQ(std::vector<int32_t>(order.begin(), order.begin() + 6), (std::vector<int32_t>{6, 5, 3, 6, 5, 3}));
    } else {
      // Shuffling may change the order inside a block of three, but a sequence must not come again
      // before the other two have been played.
      for (size_t b = 0; b + 3 <= 6; b += 3)
        EXPECT_EQ((std::set<int32_t>{order[b], order[b + 1], order[b + 2]}), (std::set<int32_t>{6, 5, 3}));
    }
    // The next pass starts its own manager and runner, so this pair is destroyed and a step is run
    // before that.
    engine::SceneObject::destroy(&m.sceneObject());
    engine::SceneObject::destroy(runnerObj);
    step();
  }
}

// A four-tuple sequence started on a piece that is placed once holds it for four pieces,
// one tuple each; then the draw goes on.
TEST_F(FillTest, ASequenceHoldsItsPieceForEveryTuple) {
  Obstacle& box = obstacle("Box", LT::ThreeLane);
  ObstacleSelector::ObstacleSequence::ObstacleTuple t;
  t.m_Middle.m_Obstacle = &box;
  selector->m_ObstacleSequence = {seqOf("Four", {t, t, t, t})};
  // Roof now leads to Start alone, so four Roofs in a row can come only from the sequence holding
  // its piece.
  templateOf("Roof")->m_LinkToPlatformList = {templateOf("Start")};
  auto& m = run("Roof", 15);
  std::vector<std::string> names;
  std::vector<size_t> placed;
  for (auto* n = m.m_PlatformList.First(); n; n = n->Next) {
    names.push_back(n->Value->sceneObject().name());
    placed.push_back(n->Value->m_ObstacleInstancedList.size());
    if (!n->Value->m_ObstacleInstancedList.empty()) {  // a three-lane blocker leaves no lane free
      EXPECT_EQ(n->Value->m_Waypoints.front()->m_LaneForPlacementOnDeath & LaneLocations::LMR, 0);
    }
  }
  // The first ten pieces are the lead-in. Of the 15, the last five show the four held Roofs and
  // then the Start that follows once the tuples are used up.
  const std::vector<std::string> tail(names.begin() + 10, names.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"Roof", "Roof", "Roof", "Roof", "Start"}));
  EXPECT_EQ(std::vector<size_t>(placed.begin() + 10, placed.end()), (std::vector<size_t>{1, 1, 1, 1, 0}));
  EXPECT_FALSE(Platform::ms_IsDoingObstacleSequence);
  EXPECT_TRUE(Platform::ms_IsFinalObstacleSequence);  // its only sequence is its last
}

TEST_F(FillTest, OneLanersMarkOnlyTheirLanes) {
  Obstacle& box = obstacle("Box", LT::MultiLaner);
  ObstacleSelector::ObstacleSequence::ObstacleTuple t;
  t.m_Left.m_Obstacle = &box;
  t.m_Right.m_Obstacle = &box;
  selector->m_ObstacleSequence = {seqOf("LR", {t})};
  auto& m = run("Roof", 12);
  size_t checked = 0;
  for (auto* n = m.m_PlatformList.First(); n; n = n->Next) {
    // Pieces of the lead-in carry no boxes. The count of checked pieces keeps the test from
    // passing when no piece was filled.
    if (n->Value->m_ObstacleInstancedList.size() != 2) continue;
    ++checked;
    for (const auto* w : n->Value->m_Waypoints) {
      // Boxes on the left and right clear bits 1 and 4: 7 - 1 - 4 = 2, the middle lane alone.
      EXPECT_EQ(w->m_LaneForPlacementOnDeath & LaneLocations::LMR, LaneLocations::M);
      EXPECT_TRUE(w->m_IsLanePlacementFromObstacleSequence);
    }
    // Lane x is lane * offset in the piece's scaled frame: 19.5 units.
    EXPECT_NEAR(n->Value->m_ObstacleInstancedList[0]->transform().localPosition().x, -0.13f, 1e-4f);
  }
  EXPECT_GT(checked, 0u);
}

TEST_F(FillTest, AScaffoldLiftsItsLaneUntilThePieceIsReused) {
  Obstacle& deck = obstacle("Deck", LT::M);
  deck.m_IsScaffold = true;
  deck.m_OffsetsY = {0.0f, 12.0f};
  ObstacleSelector::ObstacleSequence::ObstacleTuple t;
  t.m_Middle.m_Obstacle = &deck;
  // The level is the index into the offsets above, so level 1 lifts the middle lane by 12 and
  // level 0 would lift it by 0.
  t.m_Middle.m_ScaffoldLevel = 1;
  selector->m_ObstacleSequence = {seqOf("Deck", {t})};
  auto& m = run("Roof", 12);
  Platform* lifted = nullptr;
  for (auto* n = m.m_PlatformList.First(); n && !lifted; n = n->Next)
    if (!n->Value->m_ObstacleInstancedList.empty()) lifted = n->Value;
  ASSERT_NE(lifted, nullptr);
  const float y = lifted->transform().position().y;
  for (const auto* w : lifted->m_Waypoints) {
    EXPECT_NEAR(w->transform().position().y, y + 12.0f, 1e-3f);
    EXPECT_NEAR(w->m_LeftLane->position().y, y, 1e-3f);  // the other lanes stay down
  }
  // Pieces are used again, so a lift that outlived the reset would raise the lane of whatever
  // piece comes next.
  lifted->ResetPlatform();
  for (const auto* w : lifted->m_Waypoints) EXPECT_NEAR(w->transform().position().y, y, 1e-3f);

  // With scaffolds not allowed nothing is placed, but the lane still counts as taken.
  engine::SceneObject::destroy(&m.sceneObject());
  engine::SceneObject::destroy(runnerObj);
  step();
  rrtest::resetTrackStatics();
  // The selector still holds the Deck sequence, so the ban is the only thing that differs from the
  // first track.
  auto& m2 = startTrack(kit, 14, [] { Platform::SetAllowScaffolds(false); });
  bool marked = false;
  for (auto* n = m2.m_PlatformList.First(); n; n = n->Next) {
    EXPECT_TRUE(n->Value->m_ObstacleInstancedList.empty());
    // Only waypoints marked by a sequence count here. The deck would stand in the middle, so bit 2
    // must be missing from the mask even though no object was placed.
    if (n->Value->m_Waypoints.front()->m_IsLanePlacementFromObstacleSequence)
      marked = (n->Value->m_Waypoints.front()->m_LaneForPlacementOnDeath & LaneLocations::M) == 0;
  }
  EXPECT_TRUE(marked);
}

TEST_F(FillTest, ABeamPatternWithoutAMiddleBeamIsFollowedByOneWithIt) {
  for (int prev : {1, 4, 5}) {
    for (int i = 0; i < 40; ++i) {
      // Each call overwrites the previous pattern, so it is put back before every draw. 1, 4 and 5
      // are the patterns without bit 2: left, right, and both sides.
      Platform::ms_BeamDistributionPrev = prev;
      templateOf("Beams")->InstantiateBeamHoppings(true);
      ASSERT_TRUE(Platform::ms_BeamDistributionPrev & LaneLocations::M) << prev;
    }
  }
  // 3 is left and middle. Passing false asks for the same pattern again, where true draws a new
  // one.
  Platform::ms_BeamDistributionPrev = 3;
  templateOf("Beams")->InstantiateBeamHoppings(false);
  EXPECT_EQ(Platform::ms_BeamDistributionPrev, 3);  // the fork's left side repeats the pattern
  // With no pattern before it, the left side has nothing to repeat and draws one: a beam piece
  // without a single beam could not be crossed.
  Platform::ms_BeamDistributionPrev = 0;
  templateOf("Beams")->InstantiateBeamHoppings(false);
  // 1 to 7 are the patterns with at least one beam.
  EXPECT_GE(Platform::ms_BeamDistributionPrev, 1);
  EXPECT_LE(Platform::ms_BeamDistributionPrev, 7);
}

TEST_F(FillTest, BeamLanesGetABeamAndTheOthersADrop) {
  auto& m = run("Beams", 12);
  size_t seen = 0;
  for (auto* n = m.m_PlatformList.First(); n; n = n->Next) {
    Platform* p = n->Value;
    if (p->m_PlatformType != Platform::PlatformType::BeamHopping) continue;
    ++seen;
    ASSERT_EQ(p->m_AddonsInstancedList.size(), 3u);
    // On a beam piece a set bit is a lane that has a beam.
    const int32_t pattern = p->m_Waypoints.front()->m_LaneForPlacementOnDeath;
    // Add-ons stand in the order left, middle, right, so lane -1 is index 0. Pattern 5 gives Beam,
    // BeamEmpty, Beam.
    for (int lane = -1; lane <= 1; ++lane) {
      const bool beam = pattern & LaneLocations::ToLaneLocations(lane);
      EXPECT_EQ(p->m_AddonsInstancedList[static_cast<size_t>(lane + 1)]->name(), beam ? "Beam" : "BeamEmpty");
    }
  }
  EXPECT_GT(seen, 0u);
}

TEST_F(FillTest, SceneryOfAKindSkipsItsCountAcrossPieces) {
  auto& prop = engine::TemplateLibrary::create("Pole");
  auto& holder = engine::TemplateLibrary::create("PoleHolder");
  auto& s = holder.addComponent<game::Scenery>();
  s.m_Type = game::Scenery::Type::TelephonePole;
  s.m_IgnoreMeCount = 2;
  // With a single prefab to choose from, only the skip count decides whether a call spawns
  // something.
  s.m_ChooseOnePrefabList = {&prop};
  auto& m = run("Roof", 2);
  std::string pattern;
  // A call that is skipped returns null and adds '-'. With a count of 2, calls 0, 3 and 6 spawn
  // and the two after a spawn do not.
  for (int i = 0; i < 7; ++i) pattern += game::Scenery::SpawnScenery(s, m.m_PlatformList.First()->Value->transform()) ? 'P' : '-';
  EXPECT_EQ(pattern, "P--P--P");
  // Scenery with no prefabs to choose from must give null.
  game::Scenery empty;
  EXPECT_EQ(game::Scenery::SpawnScenery(empty, m.m_PlatformList.First()->Value->transform()), nullptr);
}

}  // namespace
