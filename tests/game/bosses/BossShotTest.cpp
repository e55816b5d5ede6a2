#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/LaunchOptions.h"
#include "engine/app/PlatformDriver.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "game/content/KrellanCruiser.h"
#include "game/content/Puffel.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameManager.h"
#include "game/progression/PlayerData.h"
#include "game/run/GunBeam.h"
#include "game/run/Runner.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/core/FlowFixture.h"
#include "tests/scenes/CityScene.h"
#include "tests/scenes/WindowShotTest.h"
#include "tests/support/GiveEveryGun.h"

#if defined(__SANITIZE_ADDRESS__)
// The driver's thread-local blocks (in libraries it loads itself) can leave the sanitizer's
// view of dynamic TLS with a bogus range, and the leak check at exit then crashes reading it.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace {

using game::GameEventManager;
using game::KrellanCruiser;
using game::MiniGameManager;

// Pictures of each boss in the middle of a fight, drawn by the game's renderer in a window
// on a private X server, over a stretch of the city, written under <build>/BossShots/.
class BossShots : public rrtest::WindowShotFixture<rrtest::FlowTest> {
 protected:
  void SetUp() override {
    WindowShotFixture::SetUp();
    if (IsSkipped()) return;
    loadGameplayScene();
    city_ = rrtest::CityScene::build(12);
    city_.camera->setDepth(50);
    // The city's own stand-in figure would stand in the runner's way.
    if (engine::SceneObject* figure = engine::SceneObject::find("CityRunner")) figure->setActive(false);
    // The runner holds every gun and crawls, so that it lives through the fight's pictures.
    game::PlayerData::ShouldNotShowTutorial(true);
    game::PlayerData::ShouldNotShowBossTutorial(true);
    rrtest::GiveEveryGun();
    runner_ = game::Runner::The();
    ASSERT_NE(runner_, nullptr);
    runner_->m_VelocityMaxInitial = 1.0f;
    GameEventManager::TriggerGameIntro();
    runner_->ForceStopTubeIntro();
    GameEventManager::TriggerGameStart();
    frames(1);
  }
  // Game time without drawing: the cameras are off until the picture is taken.
  void seconds(double s) { undrawn(s); }
  std::filesystem::path shot(const std::string& name) {
    frames(1);
    return writeShot("BossShots", name);
  }

  // A tap in the middle of the screen, and game time until the beam of the shot shows.
  void shoot() {
    const engine::Vector2 c{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f};
    // The window's driver reads the injected input when it polls, so these frames are drawn.
    engine::Input::injectTouchDown(3, c);
    frames(1);
    engine::Input::injectTouchUp(3, c);
    for (int i = 0; i < 60 && !(runner_->m_weaponParticle && runner_->m_weaponParticle->sceneObject().activeInHierarchy()); ++i)
      frames(1);
    ASSERT_TRUE(runner_->m_weaponParticle && runner_->m_weaponParticle->sceneObject().activeInHierarchy())
        << "no beam: can attack " << runner_->m_canAttack << ", tutorial " << static_cast<int>(runner_->m_TutorialState)
        << ", dying " << runner_->m_IsDying << ", state " << static_cast<int>(game::GameManager::m_currentGameplayState);
    frames(2);
  }

  game::Runner* runner_ = nullptr;
  rrtest::CityScene city_;
};

TEST_F(BossShots, TheCruiserFiresAndThenShowsItsTarget) {
  KrellanCruiser& boss = *KrellanCruiser::The();
  GameEventManager::TriggerBossStart(MiniGameManager::BossType::KrellanCruiser);
  seconds(5.5);
  boss.TriggerAction(KrellanCruiser::Attacks::None);
  boss.TriggerAction(KrellanCruiser::Attacks::None);
  seconds(4.0);
  ASSERT_TRUE(boss.IsAbleToAttack());
  boss.TriggerAction(KrellanCruiser::Attacks::None);
  boss.TriggerAction(KrellanCruiser::Attacks::None);
  frames(1);
  boss.TriggerAction(KrellanCruiser::Attacks::AttackLR);
  seconds(1.4);
  shot("CruiserFiring");
  seconds(4.0);
  boss.TriggerAction(KrellanCruiser::Attacks::None);
  frames(1);
  boss.TriggerAction(KrellanCruiser::Attacks::None);
  frames(1);
  ASSERT_EQ(boss.Phase(), KrellanCruiser::BossPhase::Target);
  boss.TriggerAction(KrellanCruiser::Attacks::AttackL);  // the runner keeps to the middle
  seconds(6.0);
  ASSERT_TRUE(boss.IsInTargetMode());
  shot("CruiserTarget");
  shoot();
  shot("CruiserShot");
}

TEST_F(BossShots, TheBalloonShowsItsTarget) {
  game::PlayerData::HasPinWeapon(true);
  GameEventManager::TriggerBossStart(MiniGameManager::BossType::Puffel);
  seconds(6.5);
  ASSERT_TRUE(game::Puffel::The()->IsInTargetMode());
  shot("PuffelTarget");
  shoot();
  shot("PuffelShot");
}

}  // namespace
