// A cruiser fight frame: the boss flying with the runner, a lane attack firing its two
// streams, the villain's figure and the target's clips playing, and the voice handler
// listening; and a frame of the runner's shot at the open target (aim, recoil, the beam
// following the target, its hit). Their cost and the allocations a steady frame makes. And
// the whole frame of a cruiser fight: the gameplay scene as the game builds it (track, camera,
// game flow, HUD and screens) with the tests' autopilot playing through the fight. The goal:
// <= 250 us and 0 allocations.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "engine/app/LaunchOptions.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Resources.h"
#include "game/content/KrellanCruiser.h"
#include "game/core/CacheManager.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameManager.h"
#include "game/core/GamePlay.h"
#include "game/core/TimerManager.h"
#include "game/progression/PlayerData.h"
#include "game/run/GunBeam.h"
#include "game/run/Runner.h"
#include "game/scenes/BossScenes.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/RunnerSetup.h"
#include "tests/support/Autopilot.h"
#include "tests/support/LoadedCount.h"

#include "bench/CountingAllocator.h"

namespace {

using game::KrellanCruiser;

void frame() { engine::World::get().runFrame(1.0 / 60.0); }

KrellanCruiser& build() {
  engine::Resources::setRoots({RR_DATA_DIR, RR_ASSET_DIR});
  engine::SceneManager::registerScene("BossBench", [](engine::Scene&) {
    game::GameScenes::buildTemplates();
    engine::SceneObject::create("GameManager").addComponent<game::GameManager>();
    engine::SceneObject::create("TimerManager").addComponent<game::TimerManager>();
    auto& pool = engine::SceneObject::create("CacheManager").addComponent<game::CacheManager>();
    game::CacheManager::CacheGroup sound{"Sound", {}};
    sound.m_CacheTuples.push_back({engine::TemplateLibrary::get("SFX"), game::GameScenes::kSfxChannels});
    pool.m_CacheGroups.push_back(std::move(sound));
    game::RunnerSetup::BuildRunner();
    game::BossScenes::buildGameplayObjects();
  });
  engine::SceneManager::loadScene("BossBench");
  frame();
  // Every gun owned and the tutorials seen; the shots do no harm, so the fight lasts.
  game::PlayerData::ShouldNotShowTutorial(true);
  game::PlayerData::ShouldNotShowBossTutorial(true);
  game::PlayerData::hasWaterWeapon(true);
  game::PlayerData::hasFireWeapon(true);
  game::PlayerData::hasElectricWeapon(true);
  game::Runner::The()->m_weaponDamage = 0.0f;
  game::GameEventManager::TriggerGameIntro();
  game::GameEventManager::TriggerGameStart();
  game::GameEventManager::TriggerBossStart(game::MiniGameManager::BossType::KrellanCruiser);
  KrellanCruiser& boss = *KrellanCruiser::The();
  for (int i = 0; i < 360; ++i) frame();
  boss.TriggerAction(KrellanCruiser::Attacks::None);
  boss.TriggerAction(KrellanCruiser::Attacks::None);
  for (int i = 0; i < 300 && !boss.IsAbleToAttack(); ++i) frame();
  return boss;
}

// Each iteration asks for a two-lane attack, waits (untimed) until its hit zones are on, then
// times 20 frames of the shot.
void BM_CruiserFightFrame(benchmark::State& state) {
  static KrellanCruiser& boss = build();
  constexpr int kFrames = 20;
  long allocations = 0, frames = 0;
  double seconds = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < 600 && boss.AttackChosen() != KrellanCruiser::Attacks::None && boss.AreCollidersEnabled(); ++i)
      frame();
    for (int i = 0; i < 300; ++i) frame();
    boss.TriggerAction(KrellanCruiser::Attacks::AttackLR);
    for (int i = 0; i < 400 && !boss.AreCollidersEnabled(); ++i) frame();
    const long before = g_allocations.load();
    const auto t0 = std::chrono::steady_clock::now();
    state.ResumeTiming();
    for (int i = 0; i < kFrames; ++i) frame();
    state.PauseTiming();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    allocations += g_allocations.load() - before;
    frames += kFrames;
    state.ResumeTiming();
  }
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
  state.counters["us_per_frame"] = frames ? seconds * 1e6 / static_cast<double>(frames) : 0.0;
}
BENCHMARK(BM_CruiserFightFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

bool BeamShows(const game::Runner& r) { return r.m_weaponParticle && r.m_weaponParticle->sceneObject().activeInHierarchy(); }

// A tap, and frames until its shot has ended and the gun is ready again.
void shootOnce(game::Runner& r) {
  engine::Input::injectTouchDown(3, {270.0f, 480.0f});
  frame();
  engine::Input::injectTouchUp(3, {270.0f, 480.0f});
  frame();
  for (int i = 0; i < 120 && (r.m_IsShooting || r.m_ShootingState); ++i) frame();
}

// The cruiser with its target open and the runner's gun drawn.
KrellanCruiser& openTarget() {
  KrellanCruiser& boss = build();
  game::Runner& r = *game::Runner::The();
  boss.TriggerAction(KrellanCruiser::Attacks::None);
  boss.TriggerAction(KrellanCruiser::Attacks::None);
  frame();
  boss.TriggerAction(KrellanCruiser::Attacks::AttackLR);
  for (int i = 0; i < 400; ++i) frame();
  boss.TriggerAction(KrellanCruiser::Attacks::None);
  frame();
  boss.TriggerAction(KrellanCruiser::Attacks::None);
  frame();
  boss.TriggerAction(KrellanCruiser::Attacks::AttackL);
  for (int i = 0; i < 900 && !(boss.IsInTargetMode() && r.m_canAttack); ++i) frame();
  if (!r.m_canAttack) {
    std::fprintf(stderr, "the target did not open: phase %d, target mode %d\n", static_cast<int>(boss.Phase()),
                 boss.IsInTargetMode() ? 1 : 0);
    std::abort();
  }
  // Two shots first: the clips bind to the pose and the beam's particles find their room once.
  shootOnce(r);
  shootOnce(r);
  return boss;
}

// Each iteration taps (untimed) when the gun is ready, waits until the beam shows, then
// times 15 frames: the beam following the target, its hit, the recoil. Allocations are
// counted apart for the frame of the hit, which starts the boss's hit clips.
void BM_RunnerShotFrame(benchmark::State& state) {
  static KrellanCruiser& boss = openTarget();
  (void)boss;
  game::Runner& r = *game::Runner::The();
  constexpr int kFrames = 15;
  long allocations = 0, hitAllocations = 0, frames = 0, hits = 0;
  double seconds = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < 120 && (r.m_IsShooting || r.m_ShootingState); ++i) frame();
    engine::Input::injectTouchDown(3, {270.0f, 480.0f});
    frame();
    engine::Input::injectTouchUp(3, {270.0f, 480.0f});
    for (int i = 0; i < 60 && !BeamShows(r); ++i) frame();
    if (!BeamShows(r)) {
      std::fprintf(stderr, "no beam: can attack %d, tutorial %d\n", r.m_canAttack ? 1 : 0, static_cast<int>(r.m_TutorialState));
      std::abort();
    }
    const auto t0 = std::chrono::steady_clock::now();
    state.ResumeTiming();
    for (int i = 0; i < kFrames; ++i) {
      const bool showing = BeamShows(r);
      const long before = g_allocations.load();
      frame();
      const long made = g_allocations.load() - before;
      if (showing && !BeamShows(r)) {
        hitAllocations += made;
        ++hits;
      } else {
        allocations += made;
        ++frames;
      }
    }
    state.PauseTiming();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    state.ResumeTiming();
  }
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
  state.counters["allocs_hit_frame"] = hits ? static_cast<double>(hitAllocations) / static_cast<double>(hits) : 0.0;
  state.counters["us_per_frame"] = seconds * 1e6 / static_cast<double>(state.iterations() * kFrames);
}
BENCHMARK(BM_RunnerShotFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

// A frame of the whole gameplay scene during a cruiser fight, the autopilot playing (its own
// look at the track left out of the time). The run is sent straight to the cruiser's
// stretch; after the approach starts the fight, a warm-up, then every frame of the fight is
// counted (a new fight is sent for when one ends). Frames that make a pooled copy or load a
// resource are loading, not steady, and counted apart.
void BM_CruiserFightWholeFrame(benchmark::State& state) {
  engine::World::reset();
  engine::TemplateLibrary::clear();
  engine::Resources::setRoots({RR_DATA_DIR, RR_ASSET_DIR});
  game::PlayerData::ShouldNotShowTutorial(true);
  game::PlayerData::ShouldNotShowBossTutorial(true);
  game::PlayerData::hasWaterWeapon(true);
  game::PlayerData::hasFireWeapon(true);
  game::PlayerData::hasElectricWeapon(true);
  game::GameScenes::registerAll(engine::LaunchOptions{});
  engine::SceneManager::loadScene(game::GameScenes::kGameplayScene);
  frame();
  engine::Random::setSeed(1);
  game::GamePlay::GamePlayStartNoTubeIntro();
  int fights = 0;
  bool inFight = false;
  game::GameEventManager::BossStartEvents.subscribe(&state, 1, [&](game::MiniGameManager::BossType) {
    inFight = true;
    ++fights;
  });
  game::GameEventManager::BossEndEvents.subscribe(&state, 1, [&](game::MiniGameManager::BossType) { inFight = false; });
  rrtest::Autopilot pilot({.skill = 1.0f, .seed = 1});
  auto play = [&] {
    if (game::Runner* r = game::Runner::The()) {
      r->m_weaponDamage = 0.0f;  // the shots do no harm, so the fight lasts
      if (!r->m_invincibilityOn) game::GameEventManager::TriggerInvincibility();
    }
    pilot.beforeFrame();
  };
  auto sendToCruiser = [&] {
    if (game::MiniGameManager* mg = game::MiniGameManager::The()) mg->MoveToKrellanCruiser();
    for (int i = 0; i < 60 * 120 && !inFight; ++i) {
      play();
      frame();
    }
  };
  for (int i = 0; i < 300; ++i) {
    play();
    frame();
  }
  sendToCruiser();
  for (int i = 0; i < 300 && inFight; ++i) {
    play();
    frame();
  }
  long allocations = 0, steadyAllocations = 0, frames = 0, loadingFrames = 0;
  double seconds = 0.0;
  for (auto _ : state) {
    if (!inFight) {
      state.PauseTiming();
      sendToCruiser();
      state.ResumeTiming();
    }
    play();
    const size_t loadedBefore = rrtest::LoadedCount();
    const long before = g_allocations.load();
    const auto t0 = std::chrono::steady_clock::now();
    {
      rrbench::CountedScope counted;
      frame();
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const long made = g_allocations.load() - before;
    allocations += made;
    ++frames;
    if (rrtest::LoadedCount() != loadedBefore) ++loadingFrames;
    else steadyAllocations += made;
  }
  game::GameEventManager::BossStartEvents.unsubscribeAll(&state);
  game::GameEventManager::BossEndEvents.unsubscribeAll(&state);
  const double n = frames ? static_cast<double>(frames) : 1.0;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / n;
  const long steadyFrames = frames - loadingFrames;
  state.counters["steady_allocs_per_frame"] =
      steadyFrames ? static_cast<double>(steadyAllocations) / static_cast<double>(steadyFrames) : 0.0;
  state.counters["loading_frames"] = static_cast<double>(loadingFrames);
  state.counters["us_per_frame"] = seconds * 1e6 / n;
  state.counters["fights"] = fights;
}
BENCHMARK(BM_CruiserFightWholeFrame)->Iterations(6000)->Unit(benchmark::kMillisecond);

}  // namespace

// The scene and the templates end before the process's statics do (their clips are still
// registered with the animation system).
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  engine::World::reset();
  engine::TemplateLibrary::clear();
  return 0;
}
