#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/LaunchOptions.h"
#include "engine/app/PlatformDriver.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "game/scenes/GameScenes.h"
#include "tests/scenes/WindowSession.h"
#include "tests/support/WorldTest.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace rrtest {

// A fixture for tests that picture the game: one window on a private X server for the whole
// suite, frames drawn through it, and pictures written under <build>/<folder>/. `Base` is the
// world fixture it builds on. Its SetUp skips the test where no window or no GL renderer can be
// had; a test's own SetUp calls it first and returns when IsSkipped().
template <class Base>
class WindowShotFixture : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    if (!skip_.empty()) GTEST_SKIP() << skip_;
    if (!engine::Graphics::isRealBackend()) GTEST_SKIP() << "no GL backend under Xvfb";
  }
  // The gameplay scene as the game builds it, from the game's resources, frames unpaced, after
  // its first frame.
  void loadGameplayScene() {
    this->useGameResources();
    engine::Time::setTargetFrameRate(-1);
    game::GameScenes::registerAll(engine::LaunchOptions{});
    engine::SceneManager::loadScene(game::GameScenes::kGameplayScene);
    frames(1);
  }

  static void SetUpTestSuite() {
#if defined(__SANITIZE_ADDRESS__)
    __lsan_disable();  // the GL driver keeps allocations to the end of the process; not leaks of ours
#endif
    window_ = new WindowSession;
    if (window_->open(skip_)) driver_ = &window_->driver();
  }
  static void TearDownTestSuite() {
    delete window_;
    window_ = nullptr;
    driver_ = nullptr;
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
  }

  // Frames drawn in the window at 1/60 s.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      driver_->pollEvents();
      engine::World::get().runFrame(1.0 / 60.0);
      driver_->endFrame();
    }
  }
  // Game time without drawing (the cameras are off), `beforeFrame` run ahead of each frame,
  // until `done` holds or `limit` seconds have passed; whether `done` held.
  bool undrawn(double limit, const std::function<bool()>& done = nullptr,
               const std::function<void()>& beforeFrame = nullptr) {
    std::vector<engine::Camera*> on;
    for (engine::Camera* c : engine::Camera::allCameras())
      if (c->enabled()) on.push_back(c);
    for (engine::Camera* c : on) c->setEnabled(false);
    bool met = false;
    for (int i = 0; i < static_cast<int>(limit * 60.0) && !(met = done && done()); ++i) {
      if (beforeFrame) beforeFrame();
      engine::World::get().runFrame(1.0 / 60.0);
    }
    for (engine::Camera* c : on) c->setEnabled(true);
    return met;
  }
  // While it lives, every frame's cameras are switched off just before the render phase and back
  // on just after it: nothing is drawn, yet the game sees its own camera states.
  class CamerasOffWhileRendering {
   public:
    CamerasOffWhileRendering() {
      engine::World& world = engine::World::get();
      hide_ = world.addHook(engine::FramePhase::Physics, [this] {
        for (engine::Camera* c : engine::Camera::allCameras())
          if (c->enabled()) off_.push_back(c);
        for (engine::Camera* c : off_) c->setEnabled(false);
      });
      show_ = world.addHook(engine::FramePhase::Render, [this] {
        for (engine::Camera* c : off_) c->setEnabled(true);
        off_.clear();
      });
    }
    ~CamerasOffWhileRendering() {
      engine::World& world = engine::World::get();
      world.removeHook(hide_);
      world.removeHook(show_);
    }
    CamerasOffWhileRendering(const CamerasOffWhileRendering&) = delete;
    CamerasOffWhileRendering& operator=(const CamerasOffWhileRendering&) = delete;

   private:
    std::vector<engine::Camera*> off_;
    engine::World::HookId hide_ = 0;
    engine::World::HookId show_ = 0;
  };
  // Writes the window's last frame to <build>/<folder>/<name>.png and checks it is not empty.
  std::filesystem::path writeShot(const std::string& folder, const std::string& name) {
    const auto dir = rrtest::binaryDir() / folder;
    std::filesystem::create_directories(dir);
    const auto file = dir / (name + ".png");
    EXPECT_TRUE(driver_->screenshot(file.string())) << name;
    EXPECT_GT(std::filesystem::file_size(file), 10000u) << name << ": an empty picture";
    return file;
  }

  static inline WindowSession* window_ = nullptr;
  static inline engine::PlatformDriver* driver_ = nullptr;
  static inline std::string skip_;
};

using WindowShotTest = WindowShotFixture<WorldTest>;

}  // namespace rrtest
