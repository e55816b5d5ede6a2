/*
 * Runs the splash screen on a render backend that draws nothing visible but records each overlay,
 * so the cases can read which textures were drawn, in what order and where. The scene is built in
 * code with small named textures, and stepping the clock moves it from the first logo to the
 * second, where the load of the gameplay scene begins. The splash pointer belongs to that scene
 * and must not be used once gameplay has replaced it.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/render/null/NullRenderBackend.h"
#include "game/core/SplashScreen.h"
#include "tests/game/core/FlowFixture.h"

namespace {

using engine::Graphics;
using engine::NullRenderBackend;
using engine::Texture;
using game::SplashScreen;

std::shared_ptr<Texture> named(const char* name, int w, int h) {
  // Four bytes a pixel, all 255, give opaque white. The name matters more, since the overlay
  // records are compared by it.
  return std::make_shared<Texture>(w, h, std::vector<uint8_t>(static_cast<size_t>(w * h * 4), 255), name);
}

class SplashTest : public rrtest::FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    // The backend must be in place before the scene loads, as the splash draws through it.
    Graphics::setBackend(std::make_unique<NullRenderBackend>());
    game::GameScenes::registerAll(engine::LaunchOptions{});
    engine::SceneManager::registerScene("TestSplash", [this](engine::Scene&) {
      auto& cam = engine::SceneObject::create("Cam").addComponent<engine::Camera>();
      auto& s = engine::SceneObject::create("SplashScreen").addComponent<SplashScreen>();
      s.m_mainCam = &cam;
      s.m_blankBackground = named("blank", 4, 4);
      s.m_kestwynLogo = named("developer", 4, 4);
      s.m_ondrelLogo = named("studio", 4, 4);
      s.m_backLoadingBar = named("back", 200, 20);
      s.m_frontLoadingBar = named("front", 190, 14);
      splash = &s;
    });
    engine::SceneManager::loadScene("TestSplash");
  }
  void TearDown() override {
    // The base teardown runs while the backend is still set, the reverse of the order in SetUp.
    FlowTest::TearDown();
    Graphics::setBackend(nullptr);
  }
  std::vector<std::string> drawn() const {
    std::vector<std::string> names;
    for (const auto& o : rec().overlays()) names.push_back(o.texture);
    return names;
  }
  const NullRenderBackend::OverlayRecord& overlay(const std::string& name) const {
    for (const auto& o : rec().overlays())
      if (o.texture == name) return o;
    // ADD_FAILURE does not end the test, so a static empty record gives the caller a reference
    // that stays valid.
    static NullRenderBackend::OverlayRecord none;
    ADD_FAILURE() << name << " not drawn";
    return none;
  }
  static NullRenderBackend& rec() { return static_cast<NullRenderBackend&>(Graphics::backend()); }
  SplashScreen* splash = nullptr;
};

TEST_F(SplashTest, LogoStagesThenTheLoadWithItsBar) {
  step(2);
  EXPECT_EQ(splash->m_mainCam->backgroundColor(), (engine::Color{1, 1, 1, 1}));
  // Two frames have run but four names are listed, so the records cover the latest frame and do
  // not pile up.
  EXPECT_EQ(drawn(), (std::vector<std::string>{"blank", "developer", "back", "front"}));
  EXPECT_FLOAT_EQ(overlay("front").pixelRect.width, 0.0f) << "no load yet";

  // 960 px high: logo area 539 px wide from x = 0.5; the bars scale with it (not with an
  // integer ratio, which would put them at the area's left edge).
  const float S = 960.0f / 1366.0f;
  EXPECT_NEAR(overlay("developer").pixelRect.x, 0.5f, 1e-4f);
  EXPECT_NEAR(overlay("developer").pixelRect.width, 539.0f, 1e-4f);
  // 539 / 768 * 311 is about 218.3, so the bar starts near x = 218.8. A ratio cut to an integer
  // would be 0 and leave it at 0.5.
  EXPECT_NEAR(overlay("back").pixelRect.x, 0.5f + 539.0f / 768.0f * 311.0f, 1e-3f);
  EXPECT_NEAR(overlay("back").pixelRect.width, 200.0f * S, 1e-3f);
  EXPECT_NEAR(overlay("back").pixelRect.y, 960.0f - S * 1200.0f - 20.0f * S, 1e-3f);

  runFor(0.5);
  EXPECT_TRUE(splash->m_showedTallbrook);
  EXPECT_FALSE(splash->m_showedKestwyn);
  EXPECT_EQ(drawn(), (std::vector<std::string>{"blank", "developer", "back", "front"}));
  runFor(0.1);
  ASSERT_TRUE(splash->m_showedKestwyn);
  ASSERT_NE(splash->m_loadingState, nullptr);
  EXPECT_EQ(drawn(), (std::vector<std::string>{"blank", "studio", "back", "front"}));
  // The bar fills with the load's progress, drawn each frame until the gameplay scene is in.
  float last = -1.0f;
  while (engine::SceneManager::activeScene()->name() == "TestSplash") {
    // Read before the step, because the step may bring in the gameplay scene, after which there is
    // no bar to look up.
    const float width = overlay("front").pixelRect.width;
    EXPECT_GE(width, last);
    EXPECT_LE(width, 190.0f * S + 1e-3f);
    last = width;
    step();
  }
  EXPECT_GT(last, 0.0f);
  EXPECT_EQ(engine::SceneManager::activeScene()->name(), "MainGamePlay");
}

TEST_F(SplashTest, MissingTexturesAreNotDrawn) {
  splash->m_kestwynLogo.reset();
  splash->m_frontLoadingBar.reset();
  step();
  // The textures that are left keep their order; a missing one is skipped without ending the
  // drawing.
  EXPECT_EQ(drawn(), (std::vector<std::string>{"blank", "back"}));
}

}  // namespace
