/*
 * Checks what the game manager derives from the screen and the language, then a few small helpers
 * that stand on their own: spawn skipping, tap codes, objects kept across scenes. The fixture
 * creates a bare manager without loading the gameplay scene, so a test adds the other objects it
 * needs and runs frames itself. The screen size, the language and the input are shared by the
 * whole process, which is why tests set them explicitly before reading a result.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/core/AssetGPULoader.h"
#include "game/core/CheatCodes.h"
#include "game/core/DisableOnLowEnd.h"
#include "game/core/DummyObject.h"
#include "game/core/IgnoreMeHandler.h"
#include "game/core/PersistentObject.h"
#include "game/core/TimerManager.h"
#include "game/progression/LocalTextManager.h"
#include "tests/game/core/FlowFixture.h"

namespace {

using game::GameManager;

// No frame is run after the manager is created, so a test that depends on a component's frame work
// has to call step().
class DeviceTest : public rrtest::FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    manager = &engine::SceneObject::create("GameManager").addComponent<GameManager>();
  }
  GameManager* manager = nullptr;
};

TEST_F(DeviceTest, AspectRatioIsReducedOnceAndSmallRatiosReadAsTwoToThree) {
  struct Case {
    int w, h;
    float x, y;
  };
  // 1080x1920 divides by 120 to 9:16, and 640x1136 by 16 to 40:71. 768x1024 would reduce to 3:4
  // and 600x1000 to 3:5, yet both read as 2:3. The last row matters further down, where its ratio
  // is expected to be still kept.
  for (const Case c : {Case{1080, 1920, 9, 16}, Case{768, 1024, 2, 3}, Case{640, 960, 2, 3}, Case{600, 1000, 2, 3},
                       Case{1000, 800, 2, 3}, Case{640, 1136, 40, 71}}) {
    // Zero by zero marks the ratio as not computed yet. Without this, every row after the first
    // would get the first row's answer.
    manager->g_aspectratio = {0, 0};
    engine::Screen::setSize(c.w, c.h);
    EXPECT_EQ(manager->aspectRatio(), (engine::Vector2{c.x, c.y})) << c.w << "x" << c.h;
  }
  engine::Screen::setSize(100, 100);
  EXPECT_EQ(manager->aspectRatio(), (engine::Vector2{40, 71})) << "computed once";

  manager->g_aspectratio = {0, 0};
  engine::Screen::setSize(0, 0);  // a window not shown yet: no ratio, and none kept
  EXPECT_EQ(manager->aspectRatio(), (engine::Vector2{0, 0}));
  engine::Screen::setSize(1080, 1920);
  EXPECT_EQ(manager->aspectRatio(), (engine::Vector2{9, 16}));
}

TEST_F(DeviceTest, GreatestCommonDivisor) {
  struct Case {
    int a, b, g;
  };
  // The remainders for 1920 and 1080 run 840, 240, 120, 0, which gives 120. Signs are dropped, and
  // two zeros give 0, so a caller has to rule that out before dividing by the result.
  for (const Case c : {Case{1920, 1080, 120}, Case{-12, 18, 6}, Case{0, 7, 7}, Case{-5, 0, 5}, Case{0, 0, 0}})
    EXPECT_EQ(GameManager::GetGreaterCommonDivisor(c.a, c.b), c.g);
  EXPECT_FALSE(manager->IsLowEndDevice());
  EXPECT_FALSE(GameManager::IsiPhone4S() || GameManager::IsiPad3() || GameManager::IsiPad2orMini() ||
               GameManager::IsiPhone4thGeneration());
}

TEST_F(DeviceTest, BillboardsFollowTheLanguageAndAShortTextureListIsReported) {
  auto mat = std::make_shared<engine::Material>();
  // The two textures have the same colour but are separate objects, and the checks compare the
  // pointers, not the looks.
  auto english = engine::Texture::solid(engine::Color{1, 1, 1, 1});
  auto plain = engine::Texture::solid(engine::Color{1, 1, 1, 1});
  manager->bannerMats = {mat, std::make_shared<engine::Material>()};
  manager->bannerImages = {english, english};
  // One entry for two billboards: French finds a texture for billboard 0 and none for billboard 1,
  // which is logged while billboard 0 still changes.
  manager->bannerTextFree = {plain};
  game::LocalTextManager::m_language = game::LocalTextManager::ZorvinLanguages::English;
  manager->DoLanguageBillboards();
  EXPECT_EQ(mat->mainTexture(), english);
  game::LocalTextManager::m_language = game::LocalTextManager::ZorvinLanguages::French;
  manager->DoLanguageBillboards();
  EXPECT_EQ(mat->mainTexture(), plain);
  EXPECT_TRUE(log.contains("billboard 1 has no texture"));
  // The language is class-wide, so it is set back for whatever runs next in this process.
  game::LocalTextManager::m_language = game::LocalTextManager::ZorvinLanguages::English;
}

TEST_F(DeviceTest, IgnoreMeAllowsOneSpawnInEveryCountPlusOne) {
  using A = game::IgnoreMeHandler::Action;
  game::IgnoreMeHandler h;
  std::vector<A> got;
  // The first argument is the key and the second the count to skip. With a count of 2, calls 1, 4
  // and 7 are allowed and the two after each are ignored. A count of 0 allows every call.
  for (int i = 0; i < 7; ++i) got.push_back(h.UpdateOnNewSpawn(1, 2));
  EXPECT_EQ(got, (std::vector<A>{A::OkToSpawn, A::Ignore, A::Ignore, A::OkToSpawn, A::Ignore, A::Ignore, A::OkToSpawn}));
  EXPECT_EQ(h.UpdateOnNewSpawn(2, 2), A::OkToSpawn) << "every key counts on its own";
  for (int i = 0; i < 3; ++i) EXPECT_EQ(h.UpdateOnNewSpawn(3, 0), A::OkToSpawn);
}

TEST_F(DeviceTest, CheatCodeCompletesWithinASecondPerTapAndIgnoresWrongTaps) {
  engine::Input::ensureHook();
  engine::Input::setMousePresent(true);
  engine::SceneObject::create("TimerManager").addComponent<game::TimerManager>();
  int done = 0;
  using D = game::CheatCodes::Dudrant;
  game::CheatCodes code({D::TopHalf, D::BottomHalf}, [&] { ++done; });
  // A press shows as new for one frame only, so UpdateInput() has to run after each step. The
  // release gets its own frame, or the next tap would not be a new press.
  auto tap = [&](float x, float y) {
    engine::Input::injectMouseButton(0, true, {x, y});
    step();
    code.UpdateInput();
    engine::Input::injectMouseButton(0, false, {x, y});
    step();
    code.UpdateInput();
  };
  tap(10, 900);  // top (y grows upwards)
  tap(10, 850);  // wrong half: changes nothing
  tap(10, 100);
  EXPECT_EQ(done, 1);
  tap(10, 900);
  runFor(1.2);
  // This call lets the code notice that more than a second has passed. The bottom tap that follows
  // is then the second step of a sequence whose first step is awaited again, so it counts for
  // nothing.
  code.UpdateInput();
  tap(10, 100);  // too late: the sequence started over
  EXPECT_EQ(done, 1);

  // An empty sequence has no tap left to wait for, and must still not report itself complete.
  game::CheatCodes empty({}, [&] { ++done; });
  empty.UpdateInput();
  EXPECT_EQ(done, 1);
}

TEST_F(DeviceTest, SmallAidsDoTheirOneThing) {
  auto& root = engine::SceneObject::create("Root");
  auto& child = engine::SceneObject::create("Child", &root);
  game::PersistentObject::Keep(&child.addComponent<game::DummyObject>());
  // The cast gives the null pointer a type, so the call names one overload. Keeping nothing must
  // simply return.
  game::PersistentObject::Keep(static_cast<engine::SceneObject*>(nullptr));
  auto& lowEnd = engine::SceneObject::create("LowEnd");
  lowEnd.addComponent<game::DisableOnLowEnd>();
  engine::SceneObject::create("NoCamera").addComponent<game::AssetGPULoader>();
  step();  // the dummy finds no store frame; the GPU loader has no camera
  EXPECT_FALSE(lowEnd.activeSelf());
  game::AssetGPULoader::The()->SnapshotObject(root);
  EXPECT_EQ(root.scene(), engine::SceneManager::activeScene()) << "a child is not kept, so its root is not either";
}

}  // namespace
