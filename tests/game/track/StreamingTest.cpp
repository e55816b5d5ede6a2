#include <map>
#include <set>

#include "game/core/GameEventManager.h"
#include "tests/game/track/TrackFixture.h"

namespace {

using game::Platform;
using game::Waypoint;
using PT = Platform::PlatformType;

class StreamingTest : public rrtest::TrackTest {};

TEST_F(StreamingTest, ARunOpensWithTenStartPiecesAndKeepsThePoolCount) {
  const auto kit = gameKit();
  ASSERT_TRUE(kit.errors.empty()) << kit.errors.front();
  auto& m = startTrack(kit);
  EXPECT_EQ(m.m_PlatformList.Count(), static_cast<size_t>(kit.platformCount));
  int i = 0;
  for (auto* n = m.m_PlatformList.First(); n && i < 10; n = n->Next, ++i)
    EXPECT_EQ(n->Value->sceneObject().name(), "StartNormal") << i;
  EXPECT_EQ(m.RetrievePlatformCur(), m.m_PlatformList.First()->Value);
}

// 20 km at the top speed of a run, with every fork taken and the world re-centred.
TEST_F(StreamingTest, TwentyKilometresStreamInOrderWithinThePool) {
  const auto kit = gameKit();
  auto& m = startTrack(kit);
  std::set<PT> kinds;
  std::map<std::string, size_t> poolAfterWarmUp;
  const float unitsFor20km = 20000.0f / 0.15f;
  float travelled = 0.0f;
  size_t maxLive = 0;
  std::vector<std::string> aheadErrors;
  while (travelled < unitsFor20km) {
    const engine::Vector3 before = runnerObj->transform().position();
    const Waypoint* aim = target;
    const engine::Vector3 aimBefore = aim ? aim->transform().position() : engine::Vector3{};
    const int recentresBefore = recentres;
    const size_t passedBefore = passed.size();
    run(7.0f);
    for (size_t i = std::max<size_t>(passedBefore, 1); i < passed.size(); ++i) {
      const engine::Transform& a = passed[i - 1]->transform();
      const engine::Transform& b = passed[i]->transform();
      // (Across a fork the stand-in may run on to the first waypoint of the side it picks.)
      const engine::Vector3 d = b.position() - a.position();
      if (d.magnitude() < 200.0f && engine::Vector3::dot(d, a.forward()) <= 0.0f && aheadErrors.size() < 5)
        aheadErrors.push_back(passed[i]->sceneObject().parent()->name() + "/" + passed[i]->sceneObject().name() +
                              " lies behind " + passed[i - 1]->sceneObject().parent()->name() + "/" +
                              passed[i - 1]->sceneObject().name());
    }
    if (recentres != recentresBefore && aim == target && aim) {
      // The runner and its waypoint moved together: no jump in the path.
      const engine::Vector3 rel0 = aimBefore - before;
      const engine::Vector3 rel1 = aim->transform().position() - runnerObj->transform().position();
      ASSERT_LT((rel0 - rel1).magnitude(), 7.5f);
    }
    travelled += 7.0f;
    maxLive = std::max(maxLive, m.m_PlatformList.Count());
    if (auto* p = m.RetrievePlatformCur()) kinds.insert(p->m_PlatformType);
    if (travelled > 20000.0f && poolAfterWarmUp.empty())
      for (const auto& [key, copies] : pool->m_CachedObjects) poolAfterWarmUp[key] = copies.size();
  }
  EXPECT_GT(passed.size(), 3500u);
  EXPECT_LE(maxLive, static_cast<size_t>(kit.platformCount) + 2);
  EXPECT_GT(recentres, 2);
  EXPECT_GT(forksTaken, 3);
  for (PT k : {PT::HardLeft, PT::HardRight, PT::LeftAndRight, PT::Gap, PT::Ramp, PT::PizzaSlice, PT::BeamHopping})
    EXPECT_TRUE(kinds.count(k)) << Platform::TypeName(k);
  // Waypoints come in running order: each one lies ahead of the one before, never behind,
  // also where a turn's waypoint follows the last one of a curve.
  for (size_t i = 1; i < passed.size(); ++i) ASSERT_NE(passed[i], passed[i - 1]);
  ASSERT_EQ(aheadErrors.size(), 0u) << aheadErrors.front();
  size_t grown = 0;
  for (const auto& [key, copies] : pool->m_CachedObjects)
    if (copies.size() > poolAfterWarmUp[key] + 4) ++grown;
  EXPECT_EQ(grown, 0u) << "the pool keeps making copies";
}

TEST_F(StreamingTest, ASeedGivesTheSameTrackTwice) {
  const auto kit = gameKit();
  std::vector<std::string> names[2];
  for (int round = 0; round < 2; ++round) {
    seedRandom(77);
    rrtest::resetTrackStatics();
    auto& m = startTrack(kit);
    for (int f = 0; f < 3000; ++f) run(7.0f);
    for (auto* n = m.m_PlatformList.First(); n; n = n->Next) names[round].push_back(n->Value->sceneObject().name());
    names[round].push_back(std::to_string(passed.size()));
    engine::SceneObject::destroy(&m.sceneObject());
    engine::SceneObject::destroy(runnerObj);
    step();
    target = previous = nullptr;
    passed.clear();
    forkRight = true;
  }
  EXPECT_EQ(names[0], names[1]);
}

}  // namespace
