#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/core/GameEventManager.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "game/scenes/TrackScene.h"
#include "tests/game/run/RunFixture.h"
#include "tests/game/track/TrackFixture.h"
#include "tests/support/Autopilot.h"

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

// The real run on the game's own track: the runner (without its character models) and the
// gameplay camera, played by the best autopilot through the touch input, on the kit of the
// game's table without the run's content, so that only the track can end the run.
class RealRunStreamingTest : public rrtest::RunTest {
 protected:
  void startGameTrack() {
    useGameResources();
    kit = game::TrackKit::BuildFromResources();
    ASSERT_TRUE(kit.errors.empty()) << kit.errors.front();
    pm = &engine::SceneObject::create("PlatformManager").addComponent<game::PlatformManager>();
    pm->m_PlatformCount = kit.platformCount;
    pm->m_RecycleOffset = kit.recycleOffset;
    pm->m_FallbackStartPlatform = kit.normalStart;
    // The runner does not yet round a hard turn straight into another junction (it drops the
    // turn under way when the next one's waypoint comes up): here a roof follows every turn.
    for (game::Platform* p : kit.pieces) {
      if (p->m_PlatformType != PT::HardLeft && p->m_PlatformType != PT::HardRight) continue;
      auto& links = p->m_LinkToPlatformList;
      links.erase(std::remove_if(links.begin(), links.end(),
                                 [](const game::Platform* l) {
                                   return l->m_PlatformType == PT::HardLeft || l->m_PlatformType == PT::HardRight ||
                                          l->m_PlatformType == PT::LeftAndRight;
                                 }),
                  links.end());
    }
    // The pool makes the copies of pieces up front, as the game's does.
    game::CacheManager::The()->m_CacheGroups.push_back(game::TrackScene::PoolGroup(kit));
    runner = &game::RunnerSetup::BuildRunner(false);
    camera = &game::RunnerSetup::BuildCamera(*runner);
    step();
    pm->LoadPlatformPrefabs();
    beginRun();
    // Nothing is looked at: the frames are not drawn (the cameras still follow the runner).
    for (engine::Camera* c : engine::Camera::allCameras()) c->setEnabled(false);
  }
  std::string where() const {
    const engine::Vector3 p = pos();
    std::string at = "no waypoint";
    if (runner->m_WaypointCur && runner->m_WaypointCur->sceneObject().parent())
      at = runner->m_WaypointCur->sceneObject().parent()->name() + "/" + runner->m_WaypointCur->sceneObject().name();
    return "at " + std::to_string(runner->m_Distance()) + " m, (" + std::to_string(p.x) + ", " + std::to_string(p.z) +
           "), heading for " + at;
  }
};

// 20 km of a real run: the pieces are recycled within the pool, the world is re-centred past
// 10000 on x and on z without moving the runner against its track, the waypoints come in
// running order across every kind of piece, and forks stream both sides until one is taken.
TEST_F(RealRunStreamingTest, TwentyKilometresOfARealRunStreamInOrderWithinThePool) {
  engine::Random::setSeed(11);
  startGameTrack();
  ASSERT_EQ(state(), game::GameManager::GameplayState::GamePlay_Action);
  rrtest::Autopilot pilot({.skill = 1.0f, .seed = 11});
  auto* pool = game::CacheManager::The();
  ASSERT_NE(pool, nullptr);

  std::set<PT> kinds;
  std::map<std::string, size_t> poolAfterWarmUp;
  size_t maxLive = 0;
  int recentresX = 0, recentresZ = 0, forksOpen = 0, forksTaken = 0;
  bool wasForking = false;
  std::vector<const Waypoint*> handedOut;
  std::string outOfOrder, jump;
  // 20 km at no less than the starting speed of 80 units (12 m) a second.
  const int limit = static_cast<int>(20000.0f / 12.0f * 60.0f);
  int frame = 0;
  for (; frame < limit && runner->m_Distance() < 20000.0f; ++frame) {
    const engine::Vector3 before = pos();
    const Waypoint* aim = runner->m_WaypointCur;
    const engine::Vector3 aimBefore = aim ? aim->transform().position() : engine::Vector3{};
    pilot.beforeFrame();
    step();
    ASSERT_FALSE(runner->IsInDeathState()) << "the runner died " << where();
    ASSERT_EQ(state(), game::GameManager::GameplayState::GamePlay_Action) << where();

    const engine::Vector3 moved = pos() - before;
    if (std::fabs(moved.x) > 5000.0f || std::fabs(moved.z) > 5000.0f) {
      recentresX += std::fabs(moved.x) > 5000.0f;
      recentresZ += std::fabs(moved.z) > 5000.0f;
      // The runner and the waypoint it runs for moved together: no jump in its path.
      if (aim && aim == runner->m_WaypointCur && jump.empty()) {
        const engine::Vector3 drift = (aim->transform().position() - pos()) - (aimBefore - before);
        if (drift.magnitude() > 5.0f) jump = "the runner moved " + std::to_string(drift.magnitude()) + " against its waypoint " + where();
      }
    }
    if (runner->m_WaypointCur && (handedOut.empty() || handedOut.back() != runner->m_WaypointCur)) {
      const Waypoint* w = runner->m_WaypointCur;
      if (!handedOut.empty() && outOfOrder.empty()) {
        const engine::Transform& a = handedOut.back()->transform();
        const engine::Vector3 d = w->transform().position() - a.position();
        if (d.magnitude() < 200.0f && engine::Vector3::dot(d, a.forward()) <= 0.0f)
          outOfOrder = w->sceneObject().parent()->name() + "/" + w->sceneObject().name() + " lies behind " +
                       handedOut.back()->sceneObject().parent()->name() + "/" + handedOut.back()->sceneObject().name();
      }
      if (!handedOut.empty() && handedOut.back()->m_LaneToBeIn == Waypoint::Lane::LeftOrRight) ++forksTaken;
      handedOut.push_back(w);
    }
    if (pm->IsForking() && !wasForking) ++forksOpen;
    if (pm->IsForkingButDoneWithPostTurn()) {
      // Both sides are on the track until the runner picks one.
      ASSERT_FALSE(pm->m_LeftList.empty()) << where();
      ASSERT_FALSE(pm->m_RightList.empty()) << where();
    }
    wasForking = pm->IsForking();
    maxLive = std::max(maxLive, pm->m_PlatformList.Count());
    if (const Platform* p = pm->RetrievePlatformCur()) kinds.insert(p->m_PlatformType);
    if (poolAfterWarmUp.empty() && runner->m_Distance() > 3000.0f)
      for (const auto& [key, copies] : pool->m_CachedObjects) poolAfterWarmUp[key] = copies.size();
  }
  ASSERT_GE(runner->m_Distance(), 20000.0f) << "too slow: " << frame << " frames " << where();
  EXPECT_EQ(jump, "");
  EXPECT_EQ(outOfOrder, "");
  EXPECT_GT(recentresX, 0);
  EXPECT_GT(recentresZ, 0);
  EXPECT_GT(forksTaken, 3);
  EXPECT_EQ(forksTaken, forksOpen - (pm->IsForking() ? 1 : 0));
  // Never more live than the pool's count and the second side of a fork.
  EXPECT_LE(maxLive, static_cast<size_t>(kit.platformCount) + 2);
  for (PT k : {PT::StraightAway, PT::HardLeft, PT::HardRight, PT::Rotate, PT::LeftAndRight, PT::Gap, PT::Break,
               PT::Ramp, PT::PizzaSlice, PT::BeamHopping, PT::Scaffolding, PT::VoskObstacles})
    EXPECT_TRUE(kinds.count(k)) << Platform::TypeName(k);
  std::string grown;
  for (const auto& [key, copies] : pool->m_CachedObjects)
    if (copies.size() > poolAfterWarmUp[key] + 2)
      grown += " " + key + " " + std::to_string(poolAfterWarmUp[key]) + " -> " + std::to_string(copies.size());
  EXPECT_EQ(grown, "") << "the pool keeps making copies";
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
