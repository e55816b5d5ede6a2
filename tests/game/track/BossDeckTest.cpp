// The boss pieces streamed ahead follow the cruiser's deck as the fight goes on, not a whole
// streamed track later.
#include <string>
#include <vector>

#include "game/run/TrackHooks.h"
#include "tests/game/track/TrackFixture.h"

namespace {

using game::Platform;
using Deck = game::KrellanCruiser::BossDeck;
using PT = Platform::PlatformType;

const char* kBossPieces = R"([
  {"name": "Idle", "type": "BossIdle", "length": 125, "waypoints": [{"z": 0}], "links": ["Idle", "One", "Two"]},
  {"name": "One", "type": "BossOneArm", "length": 125, "waypoints": [{"z": 0}], "links": ["Idle", "One", "Two"]},
  {"name": "Two", "type": "BossTwoArm", "length": 125, "waypoints": [{"z": 0}], "links": ["Idle", "One", "Two"]},
  {"name": "Roof", "type": "StraightAway", "length": 125, "waypoints": [{"z": 0}], "links": ["Idle"]}
])";

Deck s_deck = Deck::Idle;
bool s_fighting = false;

class BossDeckTest : public rrtest::TrackTest {
 protected:
  void SetUp() override {
    TrackTest::SetUp();
    kit = kitOf(kBossPieces);
    ASSERT_TRUE(kit.errors.empty()) << kit.errors.front();
    s_fighting = false;
    game::TrackHooks::ms_CruiserDeck = []() -> const Deck* { return s_fighting ? &s_deck : nullptr; };
  }
  void TearDown() override {
    game::TrackHooks::ms_CruiserDeck = nullptr;
    TrackTest::TearDown();
  }
  // The live pieces' kinds, oldest first.
  std::vector<PT> kinds() const {
    std::vector<PT> out;
    for (auto* n = pm->m_PlatformList.First(); n; n = n->Next) out.push_back(n->Value->m_PlatformType);
    return out;
  }
  std::vector<engine::Vector3> places() const {
    std::vector<engine::Vector3> out;
    for (auto* n = pm->m_PlatformList.First(); n; n = n->Next) out.push_back(n->Value->transform().position());
    return out;
  }
  Platform* at(int i) const {
    auto* n = pm->m_PlatformList.First();
    for (int k = 0; k < i && n; ++k) n = n->Next;
    return n ? n->Value : nullptr;
  }
  game::TrackKit::Result kit;
};

TEST_F(BossDeckTest, EachDeckChangeDealsTheBossPiecesBeyondTheNextOneAgainInPlace) {
  // Four boss pieces, then the stretch after the fight (a roof and more boss pieces of a
  // later fight), as a transition leaves them queued.
  startTrack(kit, 8, [&] {
    pm->m_MinStraightAwayCount = 1;
    pm->ForceNextPlatforms({templateOf("Roof"), templateOf("Idle"), templateOf("Idle"), templateOf("Idle")});
  });
  const std::vector<PT> before = {PT::BossIdle, PT::BossIdle, PT::BossIdle, PT::BossIdle,
                                  PT::StraightAway, PT::BossIdle, PT::BossIdle, PT::BossIdle};
  ASSERT_EQ(kinds(), before);
  const std::vector<engine::Vector3> where = places();
  // Something placed on the third piece (scenery, tokens) must stay where it stands.
  engine::SceneObject& chimney = engine::SceneObject::create("Chimney", &at(2)->sceneObject());
  at(2)->m_SceneryInstancedList.push_back(&chimney);
  const engine::Vector3 chimneyAt = chimney.transform().position();

  struct Case {
    bool fighting;
    Deck deck;
    PT dealt;  // the kind of the third and fourth pieces afterwards
  };
  const std::vector<Case> cases = {
      {true, Deck::Idle, PT::BossIdle},   {true, Deck::OneArm, PT::BossOneArm}, {true, Deck::TwoArm, PT::BossTwoArm},
      {false, Deck::Idle, PT::BossTwoArm}, {true, Deck::Idle, PT::BossIdle},
  };
  for (const Case& c : cases) {
    s_fighting = c.fighting;
    s_deck = c.deck;
    step();
    std::vector<PT> want = before;
    want[2] = want[3] = c.dealt;
    EXPECT_EQ(kinds(), want) << "deck " << static_cast<int>(c.deck) << (c.fighting ? "" : " after the fight");
    const std::vector<engine::Vector3> now = places();
    ASSERT_EQ(now.size(), where.size());
    for (size_t i = 0; i < now.size(); ++i) rrtest::expectNear(now[i], where[i], 1e-3f);
    EXPECT_EQ(chimney.transform().parent(), &at(2)->transform()) << "the scenery moves with its piece";
    rrtest::expectNear(chimney.transform().position(), chimneyAt, 1e-3f);
    EXPECT_EQ(at(2)->m_SceneryInstancedList, std::vector<engine::SceneObject*>{&chimney});
  }
}

}  // namespace
