/*
 * Runs the engine in a real SDL window and checks the pixels that come out. The Window tests share
 * one session; each sets a size, builds a scene, runs frames through frame() and then reads
 * colours with at(), which sees the last frame read back. Two tests also count allocations and
 * drive the loop by hand for that, without the readback. The Letterbox test is plain arithmetic
 * and needs no window.
 */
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

#include "engine/app/Letterbox.h"
#include "engine/app/PlatformDriver.h"
#include "engine/platform/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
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

// A portrait phone's shape fills the window; other shapes get bars on two sides.
TEST(Letterbox, KeepsPhoneShapesAndBarsTheRest) {
  // The kept shapes run from 9:21 to 2:3. At 1280x720 the screen is 720 * 2 / 3 = 480 wide, with
  // (1280 - 480) / 2 = 400 on the left. At 450x1400 it is 450 * 21 / 9 = 1050 high, with 175
  // below. A window without width gives an empty rect.
  struct Case {
    int w, h;
    Rect screen;
  } cases[] = {
      {540, 960, {0, 0, 540, 960}},      // 9:16
      {720, 1560, {0, 0, 720, 1560}},    // 6:13
      {640, 960, {0, 0, 640, 960}},      // 2:3, the widest kept
      {1280, 720, {400, 0, 480, 720}},   // landscape: bars beside a 2:3 screen
      {450, 1400, {0, 175, 450, 1050}},  // taller than 9:21: bars above and below
      {0, 960, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    const Rect r = letterbox(c.w, c.h);
    EXPECT_EQ(r.x, c.screen.x);
    EXPECT_EQ(r.y, c.screen.y);
    EXPECT_EQ(r.width, c.screen.width);
    EXPECT_EQ(r.height, c.screen.height);
  }
}

// Channels from 0 to 255, kept as int so that sums and differences of them neither wrap nor lose
// their sign.
struct Rgb {
  int r, g, b;
};

// Opening a window is slow and may be impossible on a machine without a display, so it happens
// once for the suite, and a failure skips the tests. The world is still renewed for each test.
class Window : public rrtest::WorldTest {
 protected:
  static void SetUpTestSuite() {
    window_ = new rrtest::WindowSession;
    // On failure driver_ stays null and SetUp relies on the reason written by open() to skip. The
    // driver belongs to the session, so both pointers are cleared together at the end.
    if (window_->open(skipReason_)) driver_ = &window_->driver();
  }
  static void TearDownTestSuite() {
    delete window_;
    window_ = nullptr;
    driver_ = nullptr;
  }
  void SetUp() override {
    WorldTest::SetUp();
    // Comes after the base SetUp because googletest calls TearDown for a skipped test too.
    if (!skipReason_.empty()) GTEST_SKIP() << skipReason_;
    ASSERT_TRUE(Graphics::isRealBackend());
    Time::setTargetFrameRate(-1);
    RenderSettings::reset();
  }
  // Sky and fog are static settings and would tint the next test's pixels if they stayed.
  void TearDown() override {
    RenderSettings::reset();
    WorldTest::TearDown();
  }
  // One frame as the game loop runs it; the back buffer is read before presenting.
  void frame(const std::function<void()>& beforePresent = {}) {
    // A failed readback returns from frame() only: the callback and the present are skipped, but
    // the test goes on.
    driver_->pollEvents();
    World::get().runFrame(driver_->frameDelta());
    ASSERT_TRUE(Graphics::readScreen(px_, w_, h_));
    if (beforePresent) beforePresent();
    driver_->endFrame();
  }
  // Pixel with the origin at the top left of the whole drawable.
  Rgb at(int x, int y) const {
    // Four bytes per pixel, rows from the top. In a 540 wide frame, (40, 900) starts at (900 * 540
    // + 40) * 4 = 1944160. There is no range check, so the point must lie inside the last frame
    // read.
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)) * 4;
    return {px_[i], px_[i + 1], px_[i + 2]};
  }
  // Wanted colours run from 0 to 1 and are scaled to 255; the tolerance is in those 8-bit steps.
  static void expectNear(Rgb got, Color want, int tol, const char* what) {
    EXPECT_NEAR(got.r, want.r * 255, tol) << what;
    EXPECT_NEAR(got.g, want.g * 255, tol) << what;
    EXPECT_NEAR(got.b, want.b * 255, tol) << what;
  }
  // Waits up to 300 rounds of 10 ms plus the frames themselves, and the frames matter because they
  // poll the events that bring the new size. If the size already fits, no frame runs and px_ keeps
  // its old content. The waiting frames run whatever is in the world, so tests call this before
  // building their scene.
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
  // Written once when the suite starts and read by each SetUp, so one failed opening skips all the
  // tests of the suite.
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
  // Three pixels right of the quad must already be sky, which pins down its edge as well as its
  // colour.
  expectNear(at(static_cast<int>(red.xMax()) + 3, static_cast<int>(red.center().y)), TestScene::kSky, 3, "beside it");
  expectNear(at(400, 60), TestScene::kSky, 3, "sky");
  expectNear(at(270, 345), TestScene::kFog, 4, "far ground in fog");
  Rgb near = at(40, 900);
  EXPECT_GT(std::abs(near.r - 204) + std::abs(near.g - 191) + std::abs(near.b - 153), 60) << "near ground is clear";

  // The atlas mesh updated in place: quad 0 now shows the green cell.
  for (int k = 0; k < 4; ++k) scene.atlasMesh->editUV()[static_cast<size_t>(k)].x += 0.5f;
  // The loop above writes the four corners through a plain reference, so the mesh has to be told
  // afterwards that its content is new.
  scene.atlasMesh->markChanged();
  rrtest::TempDir dir;
  std::string file = (dir.path() / "shot.png").string();
  bool written = false;
  frame([&] { written = Graphics::writeScreenshot(file); });  // as the game loop does: before presenting
  expectNear(at(static_cast<int>(red.center().x), static_cast<int>(red.center().y)), Color::green(), 3, "updated quad");
  ASSERT_TRUE(written);
  // The temporary folder does not outlast the test; setting this variable keeps a copy to look at.
  if (const char* keep = std::getenv("RR_KEEP_SHOT")) std::filesystem::copy_file(file, keep, std::filesystem::copy_options::overwrite_existing);
  int w = 0, h = 0, n = 0;
  // This flag is global in stb_image and other loading code may have set it. The index below needs
  // the top row first.
  stbi_set_flip_vertically_on_load(0);
  // Asking for 4 channels fixes the pixel size whatever the file holds; n only reports the file's
  // own count.
  unsigned char* img = stbi_load(file.c_str(), &w, &h, &n, 4);
  ASSERT_TRUE(img);
  EXPECT_EQ(w, 540);
  EXPECT_EQ(h, 960);
  // The row is cut to a whole number before the multiplication; a fraction left in would shift the
  // column.
  size_t i = (static_cast<size_t>(red.center().y) * 540 + static_cast<size_t>(red.center().x)) * 4;
  EXPECT_LT(img[i], 5);
  EXPECT_GT(img[i + 1], 250);
  stbi_image_free(img);
}

TEST_F(Window, WideWindowIsLetterboxed) {
  // Wider than the widest phone shape (2:3): bars beside a 640x960 screen.
  resizeTo(1080, 960);
  EXPECT_EQ(Screen::width(), 640);
  EXPECT_EQ(Screen::height(), 960);
  TestScene::build(10);
  for (int i = 0; i < 2; ++i) frame();
  ASSERT_EQ(w_, 1080);
  // (1080 - 640) / 2. Scene positions count from the letterboxed screen but at() counts from the
  // whole drawable, so the bar's width is added.
  const int left = 220;
  expectNear(at(100, 480), Color::black(), 0, "left bar");
  expectNear(at(1000, 480), Color::black(), 0, "right bar");
  Rect red = TestScene::kRedQuad;
  expectNear(at(left + static_cast<int>(red.center().x), static_cast<int>(red.center().y)), Color::red(), 3, "red quad");
  expectNear(at(left + 400, 60), TestScene::kSky, 3, "sky");
  // The window outlives this test, and the focus test does not set a size of its own.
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
  // Disabled so that the frames below skip it; render() draws it once by hand.
  cam.setEnabled(false);
  auto rt = std::make_shared<RenderTexture>(32, 32, 24);
  cam.setTargetTexture(rt);
  cam.setBackgroundColor(Color::blue());
  cam.render();
  // The picture is on the graphics card until this copies it back for getPixel().
  ASSERT_TRUE(rt->readBack());
  EXPECT_EQ(rt->getPixel(16, 16), Color::blue());
  for (int i = 0; i < 2; ++i) frame();
  expectNear(at(225, 320), Color::green(), 0, "overlay");
  // No enabled camera is left, so everything around the overlay shows the default clear colour.
  // The rect covers x 200 to 250 and y 300 to 340, which puts both points just outside, and a
  // vertically flipped overlay would fail too.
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
  // The same steps as frame() without the readback, so that only the engine's own work is counted.
  auto plain = [] {
    driver_->pollEvents();
    World::get().runFrame(driver_->frameDelta());
    driver_->endFrame();
  };
  // First frames may allocate while buffers grow to their working size; only the frames after them
  // have to be steady.
  for (int i = 0; i < 5; ++i) plain();
  rrtest::g_allocations = 0;
  rrtest::g_counting = true;
  // The compiler may drop a matching new and delete, but not a call through a volatile pointer.
  // The one call must be counted, otherwise a zero at the end would prove nothing; exchange(0)
  // then clears it.
  void* (*volatile allocate)(std::size_t) = ::operator new;  // the counter itself works
  ::operator delete(allocate(8));
  EXPECT_EQ(rrtest::g_allocations.exchange(0), 1);
  for (int i = 0; i < 10; ++i) plain();
  rrtest::g_counting = false;
  EXPECT_EQ(rrtest::g_allocations.load(), 0);
}

TEST_F(Window, CitySkyFogSunAndBlobShadow) {
  resizeTo(540, 960);
  RenderSettings::setSky({0.15f, 0.35f, 0.80f, 1}, {0.95f, 0.85f, 0.70f, 1}, 30);
  RenderSettings::setFog(true);
  RenderSettings::setFogMode(FogMode::Linear);
  RenderSettings::setFogStartDistance(100);
  RenderSettings::setFogEndDistance(900);
  RenderSettings::setHemisphereAmbient({0.35f, 0.40f, 0.50f, 1}, {0.45f, 0.38f, 0.30f, 1});
  SceneObject& sun = SceneObject::create("sun");
  // The light travels towards +x, down and +z. Faces turned to -z receive it, faces turned to +x
  // do not.
  sun.transform().setForward(Vector3{1, -1, 1}.normalized());  // from behind the camera, on its left
  sun.addComponent<Light>().setColor({0.8f, 0.75f, 0.65f, 1});
  Camera& cam = SceneObject::create("cam").addComponent<Camera>();
  cam.setClearFlags(ClearFlags::Sky);
  cam.setFarClipPlane(3000);
  auto grey = Material::create("Lit/Diffuse", "grey");
  grey->setColor({0.7f, 0.7f, 0.7f, 1});
  auto solid = [&](const char* name, Vector3 pos, Vector3 size) {
    SceneObject& o = SceneObject::create(name);
    o.transform().setPosition(pos);
    o.addComponent<MeshRenderer>(MeshBuilder::box(size), grey);
  };
  // Centred at y = -11 and 2 high, so the top is at y = -10, where the block stands and the blob
  // lies.
  solid("ground", {0, -11, 1000}, {400, 2, 2000});
  solid("block", {-15, -5, 60}, {10, 10, 10});
  solid("far wall", {0, 0, 1500}, {600, 20, 10});
  SceneObject& blob = SceneObject::create("blob");
  blob.transform().setPosition({8, -10, 40});
  blob.addComponent<BlobShadow>().setRadius(4);
  for (int i = 0; i < 3; ++i) frame();
  if (const char* keep = std::getenv("RR_KEEP_CITY_SHOT")) frame([&] { Graphics::writeScreenshot(keep); });

  // Pixels with a top-left origin of the world points and sky directions the test names.
  auto pixel = [&](Vector3 world) {
    // worldToScreenPoint() counts y from the bottom and at() from the top; with 960 rows, bottom
    // row 0 becomes 959.
    const Vector3 p = cam.worldToScreenPoint(world);
    return at(static_cast<int>(p.x), 959 - static_cast<int>(p.y));
  };
  auto skyAt = [&](int row) {
    // Turns the middle of a pixel row into a height from 1 (top) to -1 (bottom), then into a view
    // direction with 30 degrees as half the vertical angle. Row 400 gives 1 - 801 / 960, about
    // 0.166, and a slope of about 0.096. With x = 0 it holds for the middle column, 270.
    const float ny = 1.0f - 2.0f * (static_cast<float>(row) + 0.5f) / 960.0f;
    return RenderSettings::skyColor({0, ny * std::tan(30 * Mathf::Deg2Rad), 1});
  };
  expectNear(at(270, 2), skyAt(2), 4, "sky at the top");
  expectNear(at(270, 400), skyAt(400), 4, "sky near the horizon");
  const Rgb top = at(270, 2), low = at(270, 400);
  EXPECT_GT(top.b - top.r, 80) << "deep blue above";
  EXPECT_GT(low.r, top.r + 80) << "pale and warm towards the horizon";
  // The wall's front is at z = 1495, well past the fog's end at 900, so nothing of its own colour
  // may remain.
  expectNear(pixel({0, 0, 1495}), RenderSettings::fogColor(), 3, "a far wall in the fog");

  // The block spans x -20 to -10 and z 55 to 65. Both points lie 0.1 behind a face the camera
  // sees: the front, which gets the sun, and the right side, which has only ambient light.
  const Rgb front = pixel({-15, -5, 55.1f}), side = pixel({-10.1f, -5, 60});
  EXPECT_GT(front.r + front.g + front.b, side.r + side.g + side.b + 60) << "the face towards the sun is brighter";
  // The blob has radius 4 around x = 8, so x = 16 is bare ground at the same distance in depth.
  const Rgb shade = pixel({8, -10, 40}), beside = pixel({16, -10, 40});
  EXPECT_LT(shade.r + shade.g + shade.b + 60, beside.r + beside.g + beside.b) << "the blob darkens the ground";

  // Steady frames with sky, fog, a sun, culling and a blob shadow allocate nothing.
  for (int i = 0; i < 3; ++i) frame();
  rrtest::g_allocations = 0;
  rrtest::g_counting = true;
  for (int i = 0; i < 5; ++i) {
    driver_->pollEvents();
    World::get().runFrame(driver_->frameDelta());
    driver_->endFrame();
  }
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
  // Start-up events may have left the application paused. It is cleared before the listener
  // exists, so that the list holds only this test's changes.
  Application::setPaused(false);
  auto& l = SceneObject::create("listener").addComponent<Listener>();
  auto push = [](Uint8 windowEvent) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = windowEvent;
    // SDL copies the event into its queue, so the local one may go out of scope.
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
  // Losing the focus and being minimized arrive in the same frame but must count as one pause, as
  // the list of calls shows later.
  push(SDL_WINDOWEVENT_FOCUS_LOST);
  push(SDL_WINDOWEVENT_MINIMIZED);
  frame();
  EXPECT_TRUE(Application::isPaused());
  // The touch is still listed for this frame, so that game code gets to see it being cancelled.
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
  // The quit request is static and would otherwise still be set for later tests.
  Application::reset();
}

}  // namespace
