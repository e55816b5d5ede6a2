#pragma once
// A headless run on a small track of our own: the game flow's managers, the streamer with a
// kit built from a table given by the test, the real runner (without its character models)
// and the gameplay camera. Input goes through the engine's input system, as a player's would.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "game/core/CacheManager.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameManager.h"
#include "game/core/TimerManager.h"
#include "game/progression/PlayerData.h"
#include "game/run/PlatformManager.h"
#include "game/run/Runner.h"
#include "game/run/ZorvinCamera.h"
#include "game/scenes/RunnerSetup.h"
#include "game/scenes/TrackKit.h"
#include "game/ui/UIPlatform.h"
#include "tests/game/core/FlowFixture.h"
#include "tests/game/track/TrackFixture.h"

namespace rrtest {

// One straight roof; `links` names what may follow it.
inline std::string FlatPiece(const std::string& name, const std::string& links, const std::string& extra = "") {
  return R"({"name": ")" + name + R"(", "type": "StraightAway", "length": 125, "laneWidth": 19.5,
    "waypoints": [{"z": 0}, {"z": 31.25}, {"z": 62.5}, {"z": 93.75}], "links": [)" + links + "]" + extra + "}";
}

// A kit table whose start piece is the first of `pieces`.
inline std::string Table(const std::string& start, const std::string& pieces) {
  return R"({"platformCount": 6, "recycleOffset": 250,
    "start": {"tutorial": ")" + start + R"(", "normal": ")" + start + R"(", "babyHead": ")" + start + R"("},
    "sequences": [], "pieces": [)" + pieces + "]}";
}

class RunTest : public FlowTest {
 public:
  enum class Dir { Left, Right, Up, Down };

 protected:
  void SetUp() override {
    FlowTest::SetUp();
    resetTrackStatics();
    game::UIPlatform::useFixedScreen(540, 960, {}, 100.0f);
    engine::Screen::setSize(540, 960);
    makeManagers();
  }
  // A fresh world for a second run in the same test.
  void restartWorld() {
    events.clear();
    tearDownWorld();
    resetFlowStatics();
    resetTrackStatics();
    game::UIPlatform::useFixedScreen(540, 960, {}, 100.0f);
    engine::Screen::setSize(540, 960);
    makeManagers();
  }
  void makeManagers() {
    game::PlayerData::m_ShouldNotShowTutorial = true;
    engine::SceneObject::create("GameManager").addComponent<game::GameManager>();
    engine::SceneObject::create("TimerManager").addComponent<game::TimerManager>();
    engine::SceneObject::create("CacheManager").addComponent<game::CacheManager>();
  }
  void TearDown() override {
    events.clear();
    game::GameManager::m_currentGameplayState = game::GameManager::GameplayState::Loading_GameStart;
    FlowTest::TearDown();
    resetTrackStatics();
    game::UIPlatform::reset();
  }

  // Builds the track from `table`, the runner and the camera, and starts a run without the
  // tube intro; the runner then stands at the origin facing +z in the middle lane.
  void startRun(const std::string& table) {
    buildRun(table);
    beginRun();
  }
  // The two halves of startRun, for a test that acts in between.
  void buildRun(const std::string& table) {
    kit = game::TrackKit::Build(table, "fixture.json");
    ASSERT_TRUE(kit.errors.empty()) << kit.errors.front();
    auto& o = engine::SceneObject::create("PlatformManager");
    pm = &o.addComponent<game::PlatformManager>();
    pm->m_PlatformCount = kit.platformCount;
    pm->m_RecycleOffset = kit.recycleOffset;
    pm->m_FallbackStartPlatform = kit.normalStart;
    pm->m_MinStraightAwayCount = 1;  // one start piece, then the table decides what follows
    runner = &game::RunnerSetup::BuildRunner(false);
    camera = &game::RunnerSetup::BuildCamera(*runner);
    step();
    pm->LoadPlatformPrefabs();
  }
  void beginRun() {
    game::GameEventManager::TriggerGameIntro();
    runner->ForceStopTubeIntro();
    camera->ResetCameraPosition();
    game::GameEventManager::TriggerGameStart();
  }

  // Frames until `done` holds (true) or `limit` frames have run (false).
  bool runUntil(const std::function<bool()>& done, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      step();
    }
    return done();
  }

  // A half-inch swipe through the touch input: down, one drag, up. The runner takes the
  // request in the frame of the drag, which is the last frame this runs.
  void swipe(Dir d) {
    if (liftPending_) step();  // the last swipe's finger leaves first
    const engine::Vector2 c{270.0f, 480.0f};
    engine::Vector2 to = c;
    switch (d) {
      case Dir::Left: to.x -= 50.0f; break;
      case Dir::Right: to.x += 50.0f; break;
      case Dir::Up: to.y += 50.0f; break;
      case Dir::Down: to.y -= 50.0f; break;
    }
    engine::Input::injectTouchDown(11, c);
    step();
    engine::Input::injectTouchMove(11, to);
    step();
    engine::Input::injectTouchUp(11, to);
    liftPending_ = true;
  }

  void step(int frames = 1) {
    FlowTest::step(frames);
    liftPending_ = false;
  }
  engine::Vector3 pos() const { return runner->transform().position(); }
  static game::GameManager::GameplayState state() { return game::GameManager::m_currentGameplayState; }

  game::TrackKit::Result kit;
  game::PlatformManager* pm = nullptr;
  game::Runner* runner = nullptr;
  game::ZorvinCamera* camera = nullptr;
  EventLog events;

 private:
  bool liftPending_ = false;
};

}  // namespace rrtest
