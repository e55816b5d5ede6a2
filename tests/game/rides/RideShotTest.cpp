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
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "game/core/GameEventManager.h"
#include "game/progression/PlayerData.h"
#include "game/run/Runner.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/core/FlowFixture.h"
#include "tests/scenes/CityScene.h"
#include "tests/scenes/WindowShotTest.h"


namespace {

using game::GameEventManager;
using game::Runner;

// A picture of each ride in a live run of the gameplay scene, seen by the gameplay camera,
// drawn by the game's renderer in a window on a private X server, written under
// <build>/RideShots/.
class RideShots : public rrtest::WindowShotFixture<rrtest::FlowTest> {
 protected:
  void SetUp() override {
    WindowShotFixture::SetUp();
    if (IsSkipped()) return;
    game::PlayerData::m_ShouldNotShowTutorial = true;
    loadGameplayScene();
    // The city's sky, sun and fog; its own camera stays off so that the gameplay camera shows.
    city_ = rrtest::CityScene::build(0);
    city_.camera->setEnabled(false);
    for (const char* name : {"CityRunner"})
      if (engine::SceneObject* o = engine::SceneObject::find(name)) o->setActive(false);
  }
  void startRun() {
    GameEventManager::TriggerGameIntro();
    Runner::The()->ForceStopTubeIntro();
    GameEventManager::TriggerGameStart();
    frames(1);
  }
  // Game time without drawing: the cameras are off until the picture is taken.
  void seconds(double s) { undrawn(s); }
  void shot(const std::string& name) {
    frames(2);
    writeShot("RideShots", name);
  }
  Runner& runner() { return *Runner::The(); }

  rrtest::CityScene city_;
};

TEST_F(RideShots, TheTubeIntro) {
  GameEventManager::TriggerGameIntro();
  frames(50);
  ASSERT_TRUE(runner().IsInTubeIntroState());
  shot("TubeIntro");
}

TEST_F(RideShots, TheEagleCarriesTheRunner) {
  startRun();
  GameEventManager::TriggerInvincibility();
  seconds(0.5);
  GameEventManager::TriggerPowerUpFeatherOn();
  seconds(5.0);
  ASSERT_EQ(runner().m_EagleState, Runner::EagleState::Carrying);
  shot("EagleRide");
}

TEST_F(RideShots, TheCopterLiftsTheRunner) {
  startRun();
  seconds(0.5);
  GameEventManager::TriggerCopterBoostOn();
  seconds(4.0);
  ASSERT_TRUE(runner().IsInCopterBoostState());
  shot("Copter");
}

TEST_F(RideShots, TheRunnerGlides) {
  startRun();
  GameEventManager::TriggerInvincibility();
  seconds(0.5);
  GameEventManager::TriggerLaunchZorvin();
  seconds(2.5);
  ASSERT_TRUE(runner().IsInHangGlideState());
  GameEventManager::TriggerInvincibilityOff();
  shot("HangGlide");
}

TEST_F(RideShots, ThePowerUpEffects) {
  startRun();
  GameEventManager::TriggerInvincibility();
  GameEventManager::TriggerScoreMultiplier();
  GameEventManager::TriggerPowerUpMagnetOn();
  seconds(0.8);
  shot("Effects");
}

}  // namespace
