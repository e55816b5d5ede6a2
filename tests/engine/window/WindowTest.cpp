#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <atomic>
#include <chrono>
#include <new>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include <SDL.h>

#include "engine/app/PlatformDriver.h"
#include "engine/platform/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "tests/engine/window/AllocationCounter.h"
#include "tests/scenes/TestScene.h"
#include "tests/scenes/WindowSession.h"
#include "tests/support/WorldTest.h"

// Mesa's driver leaks a little at exit and is unloaded before the leak report, so leak
// detection is off for this program only (every other test program keeps it).
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

using namespace engine;
using rrtest::TestScene;

namespace {

struct Rgb {
  int r, g, b;
};

class Window : public rrtest::WorldTest {
 protected:
  static void SetUpTestSuite() {
    window_ = new rrtest::WindowSession;
    if (window_->open(skipReason_)) driver_ = &window_->driver();
  }
  static void TearDownTestSuite() {
    delete window_;
    window_ = nullptr;
    driver_ = nullptr;
  }
  void SetUp() override {
    WorldTest::SetUp();
    if (!skipReason_.empty()) GTEST_SKIP() << skipReason_;
    ASSERT_TRUE(Graphics::isRealBackend());
    Time::setTargetFrameRate(-1);
    RenderSettings::reset();
  }
  void TearDown() override {
    RenderSettings::reset();
    WorldTest::TearDown();
  }
  // One frame as the game loop runs it; the back buffer is read before presenting.
  void frame(const std::function<void()>& beforePresent = {}) {
    driver_->pollEvents();
    World::get().runFrame(driver_->frameDelta());
    ASSERT_TRUE(Graphics::readScreen(px_, w_, h_));
    if (beforePresent) beforePresent();
    driver_->endFrame();
  }
  // Pixel with the origin at the top left of the whole drawable.
  Rgb at(int x, int y) const {
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)) * 4;
    return {px_[i], px_[i + 1], px_[i + 2]};
  }
  static void expectNear(Rgb got, Color want, int tol, const char* what) {
    EXPECT_NEAR(got.r, want.r * 255, tol) << what;
    EXPECT_NEAR(got.g, want.g * 255, tol) << what;
    EXPECT_NEAR(got.b, want.b * 255, tol) << what;
  }
  void resizeTo(int w, int h) {
    Screen::setResolution(w, h, false);
    // The X server applies the new size asynchronously.
    for (int i = 0; i < 300 && (Graphics::drawableWidth() != w || Graphics::drawableHeight() != h); ++i) {
      frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(Graphics::drawableWidth(), w);
    ASSERT_EQ(Graphics::drawableHeight(), h);
  }

  static inline rrtest::WindowSession* window_ = nullptr;
  static inline PlatformDriver* driver_ = nullptr;
  static inline std::string skipReason_;
  std::vector<uint8_t> px_;
  int w_ = 0, h_ = 0;
};

TEST_F(Window, KnownScenePixelsAndItsScreenshot) {
  resizeTo(540, 960);
  TestScene scene = TestScene::build(50);
  for (int i = 0; i < 3; ++i) frame();
  ASSERT_EQ(w_, 540);
  ASSERT_EQ(h_, 960);
  Rect red = TestScene::kRedQuad;
  expectNear(at(static_cast<int>(red.center().x), static_cast<int>(red.center().y)), Color::red(), 3, "red quad");
  expectNear(at(static_cast<int>(red.xMax()) + 3, static_cast<int>(red.center().y)), TestScene::kSky, 3, "beside it");
  expectNear(at(400, 60), TestScene::kSky, 3, "sky");
  expectNear(at(270, 345), TestScene::kFog, 4, "far ground in fog");
  Rgb near = at(40, 900);
  EXPECT_GT(std::abs(near.r - 204) + std::abs(near.g - 191) + std::abs(near.b - 153), 60) << "near ground is clear";

  // The atlas mesh updated in place: quad 0 now shows the green cell.
  for (int k = 0; k < 4; ++k) scene.atlasMesh->editUV()[static_cast<size_t>(k)].x += 0.5f;
  scene.atlasMesh->markChanged();
  rrtest::TempDir dir;
  std::string file = (dir.path() / "shot.png").string();
  bool written = false;
  frame([&] { written = Graphics::writeScreenshot(file); });  // as the game loop does: before presenting
  expectNear(at(static_cast<int>(red.center().x), static_cast<int>(red.center().y)), Color::green(), 3, "updated quad");
  ASSERT_TRUE(written);
  if (const char* keep = std::getenv("RR_KEEP_SHOT")) std::filesystem::copy_file(file, keep, std::filesystem::copy_options::overwrite_existing);
  int w = 0, h = 0, n = 0;
  stbi_set_flip_vertically_on_load(0);
  unsigned char* img = stbi_load(file.c_str(), &w, &h, &n, 4);
  ASSERT_TRUE(img);
  EXPECT_EQ(w, 540);
  EXPECT_EQ(h, 960);
  size_t i = (static_cast<size_t>(red.center().y) * 540 + static_cast<size_t>(red.center().x)) * 4;
  EXPECT_LT(img[i], 5);
  EXPECT_GT(img[i + 1], 250);
  stbi_image_free(img);
}

TEST_F(Window, WideWindowIsLetterboxed) {
  resizeTo(1080, 960);
  EXPECT_EQ(Screen::width(), 540);
  EXPECT_EQ(Screen::height(), 960);
  TestScene::build(10);
  for (int i = 0; i < 2; ++i) frame();
  ASSERT_EQ(w_, 1080);
  expectNear(at(100, 480), Color::black(), 0, "left bar");
  expectNear(at(1000, 480), Color::black(), 0, "right bar");
  Rect red = TestScene::kRedQuad;
  expectNear(at(270 + static_cast<int>(red.center().x), static_cast<int>(red.center().y)), Color::red(), 3, "red quad");
  expectNear(at(270 + 400, 60), TestScene::kSky, 3, "sky");
  resizeTo(540, 960);
}

TEST_F(Window, OverlayAndRenderTexture) {
  resizeTo(540, 960);
  struct Painter : Cloneable<Painter> {
    std::shared_ptr<Texture> tex = Texture::solid(Color::green(), 2, "green");
    void onOverlay() override { Graphics::drawTexture(Rect(200, 300, 50, 40), *tex); }
  };
  SceneObject::create("painter").addComponent<Painter>();
  SceneObject& camObj = SceneObject::create("rtcam");
  Camera& cam = camObj.addComponent<Camera>();
  cam.setEnabled(false);
  auto rt = std::make_shared<RenderTexture>(32, 32, 24);
  cam.setTargetTexture(rt);
  cam.setBackgroundColor(Color::blue());
  cam.render();
  ASSERT_TRUE(rt->readBack());
  EXPECT_EQ(rt->getPixel(16, 16), Color::blue());
  for (int i = 0; i < 2; ++i) frame();
  expectNear(at(225, 320), Color::green(), 0, "overlay");
  expectNear(at(190, 320), Graphics::defaultClearColor(), 1, "outside it");
  expectNear(at(225, 345), Graphics::defaultClearColor(), 1, "below it");
}

TEST_F(Window, SteadyFramesAllocateNothing) {
  resizeTo(540, 960);
  TestScene::build(200, true);
  struct Painter : Cloneable<Painter> {
    std::shared_ptr<Texture> tex = Texture::solid(Color::green(), 2, "green");
    void onOverlay() override { Graphics::drawTexture(Rect(10, 10, 20, 20), *tex); }
  };
  SceneObject::create("painter").addComponent<Painter>();
  auto plain = [] {
    driver_->pollEvents();
    World::get().runFrame(driver_->frameDelta());
    driver_->endFrame();
  };
  for (int i = 0; i < 5; ++i) plain();
  rrtest::g_allocations = 0;
  rrtest::g_counting = true;
  void* (*volatile allocate)(std::size_t) = ::operator new;  // the counter itself works
  ::operator delete(allocate(8));
  EXPECT_EQ(rrtest::g_allocations.exchange(0), 1);
  for (int i = 0; i < 10; ++i) plain();
  rrtest::g_counting = false;
  EXPECT_EQ(rrtest::g_allocations.load(), 0);
}

TEST_F(Window, FocusLossPausesAndCloseQuits) {
  struct Listener : Cloneable<Listener> {
    std::vector<bool> pauses;
    void onApplicationPause(bool p) override { pauses.push_back(p); }
  };
  for (int i = 0; i < 5; ++i) {  // let the window's start-up events (shown, focus) pass
    frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  Application::setPaused(false);
  auto& l = SceneObject::create("listener").addComponent<Listener>();
  auto push = [](Uint8 windowEvent) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = windowEvent;
    SDL_PushEvent(&e);
  };
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.button = SDL_BUTTON_LEFT;
  press.button.x = 100;
  press.button.y = 100;
  SDL_PushEvent(&press);
  frame();
  ASSERT_EQ(Input::touchCount(), 1);
  push(SDL_WINDOWEVENT_FOCUS_LOST);
  push(SDL_WINDOWEVENT_MINIMIZED);
  frame();
  EXPECT_TRUE(Application::isPaused());
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Canceled);  // a held finger does not outlive the focus
  frame();
  EXPECT_TRUE(Application::isPaused());  // nothing resumes by itself
  push(SDL_WINDOWEVENT_RESTORED);
  push(SDL_WINDOWEVENT_FOCUS_GAINED);
  frame();
  EXPECT_FALSE(Application::isPaused());
  EXPECT_EQ(l.pauses, (std::vector<bool>{true, false}));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  frame();
  EXPECT_TRUE(Application::quitRequested());
  Application::reset();
}

}  // namespace
