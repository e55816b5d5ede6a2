#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/app/LaunchOptions.h"
#include "engine/app/PlatformDriver.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "game/content/BabyHead.h"
#include "game/content/BabyHeadTrigger.h"
#include "game/content/ContentTemplates.h"
#include "game/content/EvilInteriorFallingDoors.h"
#include "game/content/Obstacle.h"
#include "game/content/PippetLuloTrigger.h"
#include "game/content/PowerUp.h"
#include "game/content/RunnerQuery.h"
#include "game/content/TokenGroup.h"
#include "game/content/TreeFallTrigger.h"
#include "game/core/CacheManager.h"
#include "game/run/Platform.h"
#include "game/run/Runner.h"
#include "game/run/RunnerGlide.h"
#include "game/scenes/GameScenes.h"
#include "engine/core/Scene.h"
#include "tests/game/content/ContentFixture.h"
#include "tests/game/core/FlowFixture.h"
#include "tests/scenes/CityScene.h"
#include "tests/scenes/WindowShotTest.h"

#if defined(__SANITIZE_ADDRESS__)
// The GL driver's thread-local blocks (in libraries it loads itself) can leave the sanitizer's
// view of dynamic TLS with a bogus range, and the leak check at exit then crashes reading it.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif


namespace {

using engine::SceneObject;
using engine::TemplateLibrary;

// A picture of each stretch's content (rooftop, interior, hang-gliding height, the bonus
// pieces) laid on a stretch of the city by the game's own templates, drawn by the game's
// renderer in a window on a private X server, written under <build>/StretchShots/.
class StretchShots : public rrtest::WindowShotTest {
 protected:
  void SetUp() override {
    WindowShotFixture::SetUp();
    if (IsSkipped()) return;
    rrtest::resetFlowStatics();
    rrtest::resetContentStatics();
    loadGameplayScene();
    // The city's sky, sun, camera and runner figure, with no stand-in pieces of its own: the
    // stretch is laid from the game's piece templates. The screens, the bosses and the
    // streamed pieces of the scene are hidden so that the stretch shows.
    city_ = rrtest::CityScene::build(0);
    city_.camera->setDepth(50);
    engine::Scene* scene = city_.root->scene();
    for (size_t i = 0; scene && i < scene->rootCount(); ++i) {
      SceneObject* r = scene->root(i);
      if (r == city_.root) continue;
      const std::string& n = r->name();
      const bool menu = n.rfind("Menu", 0) == 0 || n.find("MenuCharacters") != std::string::npos;
      if (menu || n == "UI" || n == "Runner" || n == "KrellanCruiser" || n == "Puffel" || r->getComponent<game::Platform>())
        r->setActive(false);
      for (size_t k = 0; k < r->childCount(); ++k)
        if (r->child(k)->getComponent<game::Platform>()) r->child(k)->setActive(false);
    }
    runner_.position = {0, 0, 10};
    game::RunnerQuery::Use(&runner_);
  }
  void TearDown() override {
    game::RunnerQuery::Use(nullptr);
    tearDownWorld();
    rrtest::resetFlowStatics();
    rrtest::resetContentStatics();
    WorldTest::TearDown();
  }
  // Copies of the game's piece templates laid end to end from z = 0, as the track lays them.
  void lay(std::initializer_list<const char*> pieces) {
    float z = 0.0f;
    for (const char* name : pieces) {
      game::Platform* t = game::ContentTemplates::FindPiece(name);
      ASSERT_NE(t, nullptr) << name;
      SceneObject* p = game::CacheManager::The()->Spawn(t->sceneObject());
      ASSERT_NE(p, nullptr) << name;
      p->transform().setPosition({0, 0, z});
      z += 125.0f;
    }
  }
  // An anchor on the middle lane at depth z for content placed like a piece places it.
  engine::Transform& at(float z) {
    SceneObject& o = SceneObject::create("Anchor");
    o.transform().setPosition({0, 0, z});
    return o.transform();
  }
  template <class T>
  T& tmpl(const char* name) {
    SceneObject* t = TemplateLibrary::get(name);
    EXPECT_NE(t, nullptr) << name;
    return *t->getComponent<T>();
  }
  void obstacle(const char* name, int lane, float z) {
    EXPECT_NE(game::Obstacle::SpawnInOneLane(tmpl<game::Obstacle>(name), at(z), 19.5f, lane, 0.0f, 0.0f), nullptr);
  }
  void tokens(const char* name, int lane, float z, float y = 0.0f) {
    EXPECT_NE(game::TokenGroup::Spawn(tmpl<game::TokenGroup>(name), at(z), 19.5f, lane, y, 0.0f), nullptr);
  }
  void powerUp(const char* name, int lane, float z, float y = 0.0f) {
    EXPECT_NE(game::PowerUp::Spawn(tmpl<game::PowerUp>(name), at(z), 19.5f, lane, y, 0.0f), nullptr);
  }
  void shot(const std::string& name) {
    frames(2);
    writeShot("StretchShots", name);
  }

  rrtest::CityScene city_;
  game::RunnerQuery::StandIn runner_;
};

TEST_F(StretchShots, Rooftop) {
  lay({"RoofPlainA", "RoofPlainC", "Gap", "RoofPlainB"});
  tokens("LineShort", 0, 20);
  obstacle("RoofBox", -1, 70);
  tokens("ArcOverBox", -1, 8);
  obstacle("Klankbot", 1, 55);
  powerUp("Magnet", 0, 110);
  obstacle("PipeHigh", 0, 170);
  obstacle("WaterTower", -1, 200);
  tokens("LineLong", 1, 165);
  obstacle("RoofBillboard", 0, 400);
  // A crate hangs from its hoist over the left lane; a tree has fallen across the right one.
  obstacle("TopplingCrates", -1, 135);
  auto* tree = game::Obstacle::SpawnInOneLane(tmpl<game::Obstacle>("FallingTree"), at(125), 19.5f, 1, 0.0f, 0.0f);
  ASSERT_NE(tree, nullptr);
  frames(2);
  static_cast<game::TreeFallTrigger*>(tree)->TriggerFallAnim();
  frames(60);
  shot("Rooftop");
}

TEST_F(StretchShots, Interior) {
  lay({"InteriorEntry", "InteriorHall", "InteriorLab", "InteriorHall"});
  // The runner has broken in through the tower's window and runs down the villain's hall.
  runner_.position = {0, 0, 140};
  city_.root->transform().find("CityRunner")->setPosition({0, 0, 140});
  city_.camera->transform().setPosition({0, 32, 102});
  tokens("LineLong", 0, 165);
  obstacle("SteamVent", 1, 190);
  powerUp("Invincibility", -1, 170);
  auto* doors = game::Obstacle::SpawnInOneLane(tmpl<game::Obstacle>("FallingDoors"), at(215), 19.5f, -1, 0.0f, 0.0f);
  ASSERT_NE(doors, nullptr);
  frames(2);
  static_cast<game::EvilInteriorFallingDoors*>(doors)->TriggerFallAnim();
  obstacle("FallingDoors", 0, 300);  // still open, waiting for the runner
  obstacle("RoofBoxStack", 1, 320);
  obstacle("InteriorWindow", 0, 375);
  frames(30);
  shot("Interior");
}

TEST_F(StretchShots, HangGliding) {
  lay({"GlideCityA", "GlideCityB", "GlideCityA", "GlideCityB"});
  // The runner itself hangs under its glider on the glide line, high over the city's roofs.
  city_.root->transform().find("CityRunner")->sceneObject().setActive(false);
  game::Runner* r = game::Runner::The();
  ASSERT_NE(r, nullptr);
  ASSERT_NE(r->m_HangGlider, nullptr);
  r->sceneObject().setActive(true);
  r->SelectRunnerModel();
  r->transform().setPositionAndRotation({0, 0, 40}, engine::Quaternion::identity());
  // Seen from where the glide camera follows (behind and above, aimed a little down), a little
  // narrower than its field of view so that the glider and the content ahead read well.
  city_.camera->transform().setPosition({0, 18, 0});
  city_.camera->transform().lookAt({0, 5, 40});
  city_.camera->setFieldOfView(80);
  if (r->m_HGAttachTransform) {
    r->m_HangGlider->transform().setParent(r->m_HGAttachTransform, false);
    r->m_HangGlider->transform().setLocalPosition({});
    r->m_HangGlider->transform().setLocalRotation(engine::Quaternion::identity());
  }
  game::RunnerGlide::StartHGAnimCruising(*r);
  frames(20);
  ASSERT_TRUE(r->m_HangGlider->activeInHierarchy());
  tokens("LineLong", 0, 60);
  obstacle("AirBalloon", -1, 110);
  obstacle("AirBalloon", 1, 150);
  powerUp("ScoreMultiplier", 0, 170);
  tokens("LineLong", -1, 200);
  obstacle("GlideBanner", 0, 300);
  tokens("ArcOverBox", 0, 240);
  shot("HangGliding");
}

TEST_F(StretchShots, BonusPieces) {
  lay({"BabyHeadRoof", "PippetRoof", "RoofPlainA"});
  auto& head = tmpl<game::BabyHead>("BabyHead");
  SceneObject* baby = game::CacheManager::The()->Spawn(head.sceneObject());
  ASSERT_NE(baby, nullptr);
  baby->transform().setPosition({0, 6, 60});
  SceneObject* duck = game::CacheManager::The()->Spawn(*TemplateLibrary::get("ToyDuck"));
  ASSERT_NE(duck, nullptr);
  tokens("LineLong", -1, 40);
  tokens("LineLong", 1, 40);
  powerUp("Fedora", -1, 110);
  obstacle("RoofBox", 1, 180);
  frames(1);  // the bonus characters place themselves by the runner; then they are posed
  baby->getComponent<game::BabyHead>()->setEnabled(false);
  baby->transform().setPosition({0, 4, 70});
  duck->getComponent<game::PippetLulo>()->setEnabled(false);
  duck->transform().setPosition({14, 10, 30});
  shot("BonusPieces");
}

}  // namespace
