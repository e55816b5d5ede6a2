#pragma once
// Shared by the track tests: a headless scene with the pool, the streamer and a stand-in
// runner that follows the waypoints it is handed, as the real runner does, at a fixed speed.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/Transform.h"
#include "engine/platform/Resources.h"
#include "game/core/CacheManager.h"
#include "game/core/GameManager.h"
#include "game/core/TimerManager.h"
#include "game/run/Platform.h"
#include "game/run/PlatformManager.h"
#include "game/run/Runner.h"
#include "game/run/Scenery.h"
#include "game/scenes/TrackKit.h"
#include "tests/game/core/FlowFixture.h"
#include "tests/support/MathExpect.h"

namespace rrtest {

inline void resetTrackStatics() {
  game::Platform::ResetAll();
  game::Platform::ClearIgnoreMeList();
  game::Platform::m_ShuffleObstaclesHash.clear();
  game::Platform::ms_BeamDistributionPrev = 0;
  game::Platform::ms_PlatformDifficultyCur = game::Platform::PlatformDifficulty::Easy;
  game::Platform::ms_IsDoingRotationSequence = false;
  game::Platform::ms_RotationTupleIndexCur = 0;
  game::Scenery::m_IgnoreMeList = {};
}

class TrackTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    resetTrackStatics();
    engine::SceneObject::create("GameManager").addComponent<game::GameManager>();
    engine::SceneObject::create("TimerManager").addComponent<game::TimerManager>();
    pool = &engine::SceneObject::create("CacheManager").addComponent<game::CacheManager>();
  }
  void TearDown() override {
    game::GameManager::m_currentGameplayState = game::GameManager::GameplayState::Loading_GameStart;
    FlowTest::TearDown();
    resetTrackStatics();
  }

  // The kit of the game's own table.
  game::TrackKit::Result gameKit() {
    useGameResources();
    return game::TrackKit::BuildFromResources();
  }

  // A kit from a small table: `pieces` is the JSON list of pieces, the first one starts runs.
  game::TrackKit::Result kitOf(const std::string& pieces, const std::string& extra = "") {
    return game::TrackKit::Build("{\"platformCount\": 6, \"recycleOffset\": 250, " + extra + "\"pieces\": " + pieces + "}",
                                 "pieces.json");
  }
  static game::Platform* templateOf(const std::string& name) {
    engine::SceneObject* t = engine::TemplateLibrary::get(name);
    return t ? t->getComponent<game::Platform>() : nullptr;
  }

  // The streamer with a kit's start piece and counts, loaded (one frame run).
  game::PlatformManager& startTrack(const game::TrackKit::Result& kit, int count = 0,
                                    const std::function<void()>& beforeLoad = {}) {
    auto& o = engine::SceneObject::create("PlatformManager");
    pm = &o.addComponent<game::PlatformManager>();
    pm->m_PlatformCount = count > 0 ? count : kit.platformCount;
    pm->m_RecycleOffset = kit.recycleOffset;
    pm->m_FallbackStartPlatform = kit.normalStart;
    runnerObj = &engine::SceneObject::create("Runner");
    // The runner is there to be found; the stand-in below does its running.
    runnerObj->addComponent<game::Runner>().setEnabled(false);
    step();
    if (beforeLoad) beforeLoad();
    pm->LoadPlatformPrefabs();
    game::GameManager::m_currentGameplayState = game::GameManager::GameplayState::GamePlay_Action;
    return *pm;
  }

  // One frame of the stand-in runner: it moves `speed` units toward its waypoint, passes it
  // when it comes within reach, picks a side at a fork, and re-centres the world past 10000.
  void run(float speed) {
    engine::Transform& t = runnerObj->transform();
    if (!target) target = pm->RetrieveNextWaypoint();
    if (!target) return;
    float left = speed;
    for (int guard = 0; left > 0.0f && target && guard < 8; ++guard) {
      const engine::Vector3 goal = target->transform().position();
      const engine::Vector3 d = goal - t.position();
      const float len = d.magnitude();
      if (len > left) {
        t.setPosition(t.position() + d * (left / len));
        break;
      }
      t.setPosition(goal);
      left -= len;
      Pass();
    }
    step();
    const engine::Vector3 p = t.position();
    const float dx = std::fabs(p.x) > 10000.0f ? std::copysign(10000.0f, p.x) : 0.0f;
    const float dz = std::fabs(p.z) > 10000.0f ? std::copysign(10000.0f, p.z) : 0.0f;
    if (dx != 0.0f || dz != 0.0f) {
      t.setPosition(p - engine::Vector3{dx, 0.0f, dz});
      pm->MinusOffMaxWorldBoundary(dx, dz);
      ++recentres;
    }
  }

  void Pass() {
    if (target->m_LaneToBeIn == game::Waypoint::Lane::LeftOrRight) {
      const auto side = forkRight ? game::Waypoint::Lane::Right : game::Waypoint::Lane::Left;
      forkRight = !forkRight;
      pm->RetrieveFollowingWaypoint(side);
      pm->ChoosePath(side);
      ++forksTaken;
    }
    target->m_IsPassed = true;
    if (previous) previous->m_IsRunnerFinished = true;
    previous = target;
    passed.push_back(target);
    target = pm->RetrieveNextWaypoint();
  }

  game::CacheManager* pool = nullptr;
  game::PlatformManager* pm = nullptr;
  engine::SceneObject* runnerObj = nullptr;
  game::Waypoint* target = nullptr;
  game::Waypoint* previous = nullptr;
  std::vector<game::Waypoint*> passed;
  bool forkRight = true;
  int forksTaken = 0;
  int recentres = 0;
};

}  // namespace rrtest
