// Frames per second of the gameplay view of the streamed city, in a window on a private
// Xvfb, at 540x960 and 1080x1920: the game's piece kit streamed by the track (always the
// same track: the random numbers start from one seed), its sky, fog and sun, seen from
// behind and above a stand-in runner that follows the waypoints at the run's top speed
// (turns and forks included), looking down the lanes. After running ahead the stand-in
// stops, so that every timed frame draws the same view. Also reports draws and triangles
// drawn. RR_BENCH_SHOT=<folder> writes a picture of the last frame of each size.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/WindowBench.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/core/CacheManager.h"
#include "game/core/GameManager.h"
#include "game/core/TimerManager.h"
#include "game/run/PlatformManager.h"
#include "game/run/Runner.h"
#include "game/scenes/TrackKit.h"
#include "game/scenes/TrackScene.h"

namespace {

constexpr uint64_t kTrackSeed = 7;

// Follows the waypoints at a fixed speed and keeps the camera behind and above, looking the
// way the lanes run at the waypoint ahead.
class Walker : public engine::Cloneable<Walker> {
 public:
  engine::Transform* camera = nullptr;
  float speed = 117.0f;

 protected:
  void onUpdate() override {
    game::PlatformManager* pm = game::PlatformManager::The();
    if (!pm) return;
    engine::Transform& t = transform();
    if (!target) target = pm->RetrieveNextWaypoint();
    float left = speed * engine::Time::deltaTime();
    for (int guard = 0; target && left > 0.0f && guard < 8; ++guard) {
      const engine::Vector3 d = target->transform().position() - t.position();
      const float len = d.magnitude();
      if (len > left) {
        t.setPosition(t.position() + d * (left / len));
        break;
      }
      t.setPosition(target->transform().position());
      left -= len;
      if (target->m_LaneToBeIn == game::Waypoint::Lane::LeftOrRight) {
        pm->RetrieveFollowingWaypoint(game::Waypoint::Lane::Right);
        pm->ChoosePath(game::Waypoint::Lane::Right);
      }
      target->m_IsPassed = true;
      if (previous) previous->m_IsRunnerFinished = true;
      previous = target;
      target = pm->RetrieveNextWaypoint();
    }
    if (target) {
      engine::Vector3 f = target->transform().forward();
      f.y = 0.0f;
      if (f.sqrMagnitude() > 1e-4f)
        heading = engine::Quaternion::slerp(heading, engine::Quaternion::lookRotation(f.normalized()), 0.1f);
    }
    if (camera) {
      camera->setPosition(t.position() + heading * engine::Vector3{0, 30, -42});
      camera->setRotation(heading * engine::Quaternion::euler(16, 0, 0));
    }
  }

 private:
  game::Waypoint* target = nullptr;
  game::Waypoint* previous = nullptr;
  engine::Quaternion heading;
};

// Triangles of everything the live pieces draw (seen or not).
size_t trackTriangles() {
  size_t n = 0;
  std::vector<engine::MeshRenderer*> rs;
  game::PlatformManager::The()->sceneObject().getComponentsInChildren(rs, false);
  for (engine::MeshRenderer* r : rs) {
    if (!r->enabled() || !r->sharedMesh()) continue;
    for (int i = 0; i < r->sharedMesh()->subMeshCount(); ++i) n += r->sharedMesh()->triangles(i).size() / 3;
  }
  return n;
}

void BM_GameplayView(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  auto driver = rrbench::openWindow(state, w, h);
  if (!driver) return;
  engine::Log::setEchoLevel(engine::LogLevel::Error);
  engine::World::reset();
  engine::TemplateLibrary::clear();
  const auto dir = std::filesystem::temp_directory_path() / ("rr-view-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  engine::PreferenceStore::open(dir);
  engine::Resources::setRoots({RR_DATA_DIR, RR_ASSET_DIR});
  engine::SceneManager::registerScene("Bench", [](engine::Scene&) {});
  engine::SceneManager::loadScene("Bench");
  engine::Time::setTargetFrameRate(-1);

  engine::SceneObject::create("GameManager").addComponent<game::GameManager>();
  engine::SceneObject::create("TimerManager").addComponent<game::TimerManager>();
  engine::SceneObject::create("CacheManager").addComponent<game::CacheManager>();
  game::TrackScene::Build();
  engine::SceneObject& cam = engine::SceneObject::create("GameplayCamera");
  auto& camera = cam.addComponent<engine::Camera>();
  camera.setFieldOfView(60);
  camera.setNearClipPlane(1);
  camera.setFarClipPlane(1400);
  camera.setClearFlags(engine::ClearFlags::Sky);
  engine::SceneObject& runner = engine::SceneObject::create("Runner");
  // The track streams around the runner; only the stand-in moves it (the runner's own step,
  // which would also move it and shift the world back to zero, stays off).
  runner.addComponent<game::Runner>().setEnabled(false);
  Walker& walker = runner.addComponent<Walker>();
  walker.camera = &cam.transform();
  engine::World& world = engine::World::get();
  world.runFrame(1.0 / 60.0);
  engine::Random::setSeed(kTrackSeed);
  game::PlatformManager::The()->LoadPlatformPrefabs();
  game::GameManager::m_currentGameplayState = game::GameManager::GameplayState::GamePlay_Action;
  engine::RenderSettings::setFogColor(engine::RenderSettings::skyHorizonColor());

  const int ahead = static_cast<int>(state.range(2));
  rrbench::FrameOptions frames;
  frames.fixedDelta = 1.0 / 60.0;
  // Run ahead so that the view has turns, forks and gaps in it.
  frames.afterWarmUp = [&] {
    for (int i = 0; i < ahead * 60; ++i) world.runFrame(1.0 / 60.0);
    walker.speed = 0.0f;
  };
  frames.shotName = "track_" + std::to_string(w) + "x" + std::to_string(h) + "_" + std::to_string(ahead) + "s";
  rrbench::timeFrames(state, *driver, frames);
  state.counters["track_triangles"] = static_cast<double>(trackTriangles());
  game::GameManager::m_currentGameplayState = game::GameManager::GameplayState::Loading_GameStart;
  engine::World::reset();
  engine::TemplateLibrary::clear();
  engine::RenderSettings::reset();
  engine::PreferenceStore::close();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  driver->shutdown();
}
BENCHMARK(BM_GameplayView)
    ->Args({540, 960, 0})
    ->Args({540, 960, 40})
    ->Args({1080, 1920, 40})
    ->ArgNames({"w", "h", "ahead"})
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->MinTime(3.0)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return rrbench::runWindowBenchmarks(argc, argv, "track view bench"); }
