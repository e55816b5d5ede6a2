/*
 * Checks the boss parts of the gameplay scene against the tables written in the tests. The fixture
 * builds the scene from the game's own content, then the tests look pieces up by name and read the
 * triggers and box volumes below them. One test walks the track choice by feeding it a deck
 * through a static hook, and another measures the bosses' own stream zones and targets. The last
 * hands faulty JSON tables to the builder while the scene stands, so what it places adds to the
 * triggers already on the pieces.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/LaunchOptions.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/content/BossStartTriggerKrellanCruiser.h"
#include "game/content/BossWeapon.h"
#include "game/content/BossStartTriggerPuffel.h"
#include "game/content/ContentTemplates.h"
#include "game/content/ObstacleHitTrigger.h"
#include "game/content/Puffel.h"
#include "game/content/TriggerKrellanCruiserAttack.h"
#include "game/run/Platform.h"
#include "game/run/TrackHooks.h"
#include "game/scenes/BossPieces.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/core/FlowFixture.h"
#include "tests/support/MathExpect.h"

namespace {

using game::BossPieces;
using game::Platform;
using game::TriggerKrellanCruiserAttack;
using Attacks = game::KrellanCruiser::Attacks;
using Deck = game::KrellanCruiser::BossDeck;

// The gameplay scene as the game builds it, from the game's own content.
class BossPiecesTest : public rrtest::WorldTest {
 protected:
  // The flow statics are reset before the scenes are registered and loaded, so the scene does not
  // start from values left by an earlier test. The assets are chosen before the load because the
  // pieces are built from them.
  void SetUp() override {
    WorldTest::SetUp();
    rrtest::resetFlowStatics();
    useGameResources();
    game::GameScenes::registerAll(engine::LaunchOptions{});
    engine::SceneManager::loadScene(game::GameScenes::kGameplayScene);
    step();
  }
  // Runs in the reverse order of SetUp: the world goes first, then the statics, then the base
  // class.
  void TearDown() override {
    tearDownWorld();
    rrtest::resetFlowStatics();
    WorldTest::TearDown();
  }
  // An unknown piece gives an empty list instead of a null access, so a missing piece shows up in
  // the callers as a wrong count. The callers compare by index, so the order in which the triggers
  // hang on the piece matters.
  static std::vector<TriggerKrellanCruiserAttack*> attacksOn(const char* piece) {
    std::vector<TriggerKrellanCruiserAttack*> out;
    if (Platform* p = game::ContentTemplates::FindPiece(piece)) p->sceneObject().getComponentsInChildren(out, true);
    return out;
  }
};

TEST_F(BossPiecesTest, TheBossPiecesCarryTheirPhaseAndAttackTriggersAndTheApproachesTheStarts) {
  // The order within a row is checked too. None marks a phase trigger, and the run pieces have no
  // such entry. RunA and RunB of a deck hold the same three attacks, shifted by one: R, M, L
  // becomes M, L, R.
  const std::vector<std::pair<const char*, std::vector<Attacks>>> expected = {
      {"BossIdle", {Attacks::None}},
      {"BossOneArm", {Attacks::None, Attacks::AttackL, Attacks::AttackR, Attacks::AttackM}},
      {"BossTwoArm", {Attacks::None, Attacks::AttackLR, Attacks::AttackLM, Attacks::AttackMR}},
      {"BossOneArmRunA", {Attacks::AttackR, Attacks::AttackM, Attacks::AttackL}},
      {"BossOneArmRunB", {Attacks::AttackM, Attacks::AttackL, Attacks::AttackR}},
      {"BossTwoArmRunA", {Attacks::AttackLM, Attacks::AttackMR, Attacks::AttackLR}},
      {"BossTwoArmRunB", {Attacks::AttackMR, Attacks::AttackLR, Attacks::AttackLM}}};
  for (const auto& [piece, attacks] : expected) {
    const auto found = attacksOn(piece);
    // Guards the indexing below and also the pointer looked up next: each row expects at least one
    // trigger, so a piece that was not found stops the test here.
    ASSERT_EQ(found.size(), attacks.size()) << piece;
    Platform* p = game::ContentTemplates::FindPiece(piece);
    for (size_t i = 0; i < found.size(); ++i) {
      EXPECT_EQ(found[i]->m_KrellanCruiserAttack, attacks[i]) << piece << " " << i;
      // The search compares addresses, so this very trigger must be in the list; another one with
      // the same attack does not count.
      EXPECT_NE(std::find(p->m_ObstaclesToBeReset.begin(), p->m_ObstaclesToBeReset.end(), found[i]),
                p->m_ObstaclesToBeReset.end())
          << piece << ": the piece does not set its trigger back on reuse";
    }
  }
  std::vector<game::BossStartTriggerKrellanCruiser*> cruiser;
  std::vector<game::BossStartTriggerPuffel*> puffel;
  game::ContentTemplates::FindPiece("CruiserApproach")->sceneObject().getComponentsInChildren(cruiser, true);
  game::ContentTemplates::FindPiece("PuffelApproach")->sceneObject().getComponentsInChildren(puffel, true);
  EXPECT_EQ(cruiser.size(), 1u);
  EXPECT_EQ(puffel.size(), 1u);
  // The builder's complaints carry the name of the table, so any mention of the shipped file's
  // name in the log counts as a failed entry.
  EXPECT_FALSE(log.contains(BossPieces::kFileName)) << log.dump();
}

// A piece's root is scaled to its lanes and length; the volumes must still sit on the piece at
// their depth in world units and span the lanes, or the runner never meets them.
TEST_F(BossPiecesTest, EveryBossVolumeLiesAcrossItsPieceAtItsDepthInWorldUnits) {
  // The depths are distances from the piece's root along z, listed in the order in which the
  // volumes are found. Adding a trigger to a piece means a new number here and a new attack in the
  // table of the test above.
  const std::vector<std::pair<const char*, std::vector<float>>> depths = {
      {"CruiserApproach", {110}}, {"PuffelApproach", {110}}, {"BossIdle", {8}},
      {"BossOneArm", {8, 40, 72, 104}}, {"BossTwoArm", {8, 40, 72, 104}},
      {"BossOneArmRunA", {24, 64, 104}}, {"BossOneArmRunB", {24, 64, 104}},
      {"BossTwoArmRunA", {24, 64, 104}}, {"BossTwoArmRunB", {24, 64, 104}}};
  for (const auto& [piece, zs] : depths) {
    Platform* p = game::ContentTemplates::FindPiece(piece);
    ASSERT_NE(p, nullptr) << piece;
    const engine::Transform& root = p->sceneObject().transform();
    std::vector<engine::BoxCollider*> boxes;
    p->sceneObject().getComponentsInChildren(boxes, true);
    std::vector<float> found;
    for (engine::BoxCollider* b : boxes) {
      const std::string& name = b->sceneObject().name();
      // rfind with position 0 matches at the start of the name only, so this is a prefix test. It
      // leaves out the other box colliders that a piece may carry.
      if (name.rfind("Boss", 0) != 0) continue;
      const engine::Vector3 at = b->sceneObject().transform().position() - root.position();
      // A collider's size is local, so it has to be multiplied by the scale of all its parents.
      // Under a root stretched 100 times along z, for example, a local depth of 0.04 comes out as
      // the expected 4.
      const engine::Vector3 size = engine::Vector3::scale(b->size(), b->sceneObject().transform().lossyScale());
      // A width of 62 reaches 31 to each side of the middle, which covers the outer lane lines
      // that the lane attack test puts at 19.5.
      EXPECT_NEAR(size.x, 62.0f, 0.01f) << piece << " " << name;
      EXPECT_NEAR(size.y, 16.0f, 0.01f) << piece << " " << name;
      EXPECT_NEAR(size.z, 4.0f, 0.01f) << piece << " " << name;
      EXPECT_NEAR(at.x, 0.0f, 0.01f) << piece << " " << name;
      // Half of the height of 16: a box centred on its object then stands on the level of the
      // piece's root.
      EXPECT_NEAR(at.y, 8.0f, 0.01f) << piece << " " << name;
      // The root's z scale serves as the length of the piece, measured from the root forward.
      EXPECT_LE(at.z, root.lossyScale().z) << piece << " " << name << ": past the piece's end";
      found.push_back(at.z);
    }
    ASSERT_EQ(found.size(), zs.size()) << piece;
    for (size_t i = 0; i < zs.size(); ++i) EXPECT_NEAR(found[i], zs[i], 0.01f) << piece << " " << i;
  }
}

// The track follows the deck from piece to piece: an armed deck deals its phase piece and two
// runs that only attack, so that each phase trigger of an armed phase comes three pieces apart
// and the target stays open long enough to be shot down; a deck change turns to the new deck's
// phase piece at once.
TEST_F(BossPiecesTest, TheDeckDealsItsPiecesInTurnAndEachArmedPhaseLastsThreePieces) {
  // A static local can be used in the hook's lambda without a capture, and its address stays good
  // after the hook returns. The hook hands out a pointer to it, so assigning a new deck below
  // changes what the next choice reads.
  static Deck deck = Deck::Idle;
  game::TrackHooks::ms_CruiserDeck = []() -> const Deck* { return &deck; };
  struct Case {
    const char* from;
    Deck deck;
    std::vector<const char*> next;
  };
  // The third row shows a turn in mid-cycle: from BossOneArmRunA a two-arm deck leads to
  // BossTwoArm at once, without dealing BossOneArmRunB first. The rows for one deck end on the
  // phase piece again to show that the cycle closes.
  const std::vector<Case> cases = {
      {"BossIdle", Deck::Idle, {"BossIdle", "BossIdle"}},
      {"BossIdle", Deck::OneArm, {"BossOneArm", "BossOneArmRunA", "BossOneArmRunB", "BossOneArm"}},
      {"BossOneArmRunA", Deck::TwoArm, {"BossTwoArm", "BossTwoArmRunA", "BossTwoArmRunB", "BossTwoArm"}},
      {"BossTwoArmRunB", Deck::Idle, {"BossIdle"}},
      {"BossTwoArmRunA", Deck::OneArm, {"BossOneArm"}},
  };
  for (const Case& c : cases) {
    deck = c.deck;
    Platform* p = game::ContentTemplates::FindPiece(c.from);
    ASSERT_NE(p, nullptr) << c.from;
    for (const char* want : c.next) {
      // Each choice starts from the piece just dealt, so one wrong step also shifts the rest of
      // its row.
      p = p->ChooseBossPlatform();
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(p->sceneObject().name(), want) << "from " << c.from << ", deck " << static_cast<int>(c.deck);
    }
  }
  // Takes the hook away again, so that the track no longer follows this test's deck.
  game::TrackHooks::ms_CruiserDeck = nullptr;
}

// The fight's own volumes and aims live on the bosses, not on a scaled piece: the streams' deadly
// zones reach back one lane wide along the runner's way and the targets sit on their bosses at
// full size, in world units.
TEST_F(BossPiecesTest, TheStreamsHitZonesAndTheTargetsKeepTheirSizeInWorldUnits) {
  game::KrellanCruiser* cruiser = game::KrellanCruiser::The();
  game::Puffel* puffel = game::Puffel::The();
  ASSERT_TRUE(cruiser && puffel);
  std::vector<game::BossWeapon*> streams;
  cruiser->sceneObject().getComponentsInChildren(streams, true);
  ASSERT_EQ(streams.size(), 6u) << "a left and a right stream of each weapon";
  for (game::BossWeapon* w : streams) {
    ASSERT_NE(w->m_ObstacleHitTrigger, nullptr);
    const auto* box = w->m_ObstacleHitTrigger->sceneObject().getComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    const engine::Transform& zone = box->sceneObject().transform();
    const engine::Vector3 size = engine::Vector3::scale(box->size(), zone.lossyScale());
    // A zone lying along z on a lane's line covers 6 units to each side and so stays clear of the
    // next line, 19.5 away.
    rrtest::expectNear(size, {12.0f, 12.0f, 120.0f}, 0.01f);
    // From the arm along the stream's own forward.
    const engine::Vector3 reach = zone.position() - w->transform().position();
    // The reach is half of the zone's length of 120, so the zone begins at the arm itself and ends
    // 120 units ahead of it. A change of length needs the matching change here.
    rrtest::expectNear(reach, w->transform().forward() * 60.0f, 0.01f);
  }
  struct Aim {
    engine::SceneObject* boss;
    const char* path;
  };
  for (const Aim& a : {Aim{&cruiser->sceneObject(), "R:S:Root_Joint/R:S:Main_Joint/R:S:Target_Joint"},
                       Aim{&puffel->sceneObject(), "PuffelMesh/TargetToShootAt"}}) {
    engine::Transform* t = a.boss->transform().find(a.path);
    ASSERT_NE(t, nullptr) << a.path;
    // The world scale has to come out as one whatever the scales of the joints above the target
    // are.
    rrtest::expectNear(t->lossyScale(), engine::Vector3::one(), 0.01f);
    EXPECT_LT((t->position() - a.boss->transform().position()).magnitude(), 40.0f) << a.path << " lies on its boss";
  }
}

// Each case holds exactly one mistake and must give exactly one line. The expected text is a part
// of that line, which is why some cases leave out the file name or the start of the path. The
// indices in the paths count from 0.
TEST_F(BossPiecesTest, ABrokenTableNamesTheEntryAndFieldAndPlacesTheRest) {
  struct Case {
    const char* text;
    const char* line;
  };
  const std::vector<Case> cases = {
      {"[1, 2]", "t.json: the file: is not a JSON object"},
      {R"({"startTriggers": 3})", "t.json: startTriggers: must be a list"},
      {R"({"startTriggers": [{"piece": "Nowhere", "boss": "Puffel", "z": 4}]})", "startTriggers[0].piece: \"Nowhere\" is no piece"},
      {R"({"startTriggers": [{"piece": "BossIdle", "boss": "Gorilla", "z": 4}]})", "startTriggers[0].boss: must be KrellanCruiser or Puffel"},
      {R"({"pieceTriggers": [{"piece": "BossIdle", "triggers": [{"attack": "None"}]}]})", "pieceTriggers[0].triggers[0].z: missing"},
      {R"({"pieceTriggers": [{"piece": "BossIdle", "triggers": [{"z": 900, "attack": "None"}]}]})", "triggers[0].z: must lie on the piece"},
      {R"({"pieceTriggers": [{"piece": "BossIdle", "triggers": [{"z": 9, "attack": "AttackX"}, {"z": 20, "attack": "AttackM"}]}]})",
       "pieceTriggers[0].triggers[0].attack: must be None or one of"},
      {R"({"pieceTriggers": [{"piece": "BossIdle"}]})", "pieceTriggers[0].triggers: missing or not a list"},
  };
  for (const auto& c : cases) {
    // Counted anew for each case, because triggers placed by an earlier build stay on the piece.
    const size_t before = attacksOn("BossIdle").size();
    const auto lines = BossPieces::Build(c.text, "t.json");
    ASSERT_EQ(lines.size(), 1u) << c.text;
    EXPECT_NE(lines[0].find(c.line), std::string::npos) << lines[0];
    const size_t placed = attacksOn("BossIdle").size() - before;
    // The case with two entries can place one trigger: AttackX at 9 is refused, while AttackM at
    // 20 is still put on the piece.
    EXPECT_LE(placed, 1u) << c.text;
  }
  // BossIdle starts with a lone None trigger, so an AttackM at the end of the list can only come
  // from the good entry.
  EXPECT_EQ(attacksOn("BossIdle").back()->m_KrellanCruiserAttack, Attacks::AttackM) << "the good entry beside a bad one";
}

}  // namespace
