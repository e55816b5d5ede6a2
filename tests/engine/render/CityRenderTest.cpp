#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/null/NullRenderBackend.h"
#include "tests/support/WorldTest.h"

using namespace engine;

namespace {

class CityRender : public rrtest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Screen::reset();
    RenderSettings::reset();
    Graphics::setBackend(nullptr);
    Graphics::reset();
    SceneObject& o = SceneObject::create("Cam");
    camera_ = &o.addComponent<Camera>();
    camera_->setFieldOfView(60);
    camera_->setFarClipPlane(500);
  }
  void TearDown() override {
    RenderSettings::reset();
    WorldTest::TearDown();
  }
  NullRenderBackend& rec() { return static_cast<NullRenderBackend&>(Graphics::backend()); }
  std::vector<std::string> drawn() {
    std::vector<std::string> out;
    for (const auto& d : rec().draws()) out.push_back(d.object);
    return out;
  }
  SceneObject& thing(const char* name, Vector3 pos, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> m) {
    SceneObject& o = SceneObject::create(name);
    o.transform().setPosition(pos);
    o.addComponent<MeshRenderer>(std::move(mesh), std::move(m));
    return o;
  }
  Camera* camera_ = nullptr;
  std::shared_ptr<Mesh> box_ = MeshBuilder::box({2, 2, 2});
  std::shared_ptr<Material> lit_ = Material::create("Lit/Diffuse", "lit");
};

TEST_F(CityRender, OnlyWhatTheViewMaySeeIsDrawn) {
  struct Case {
    const char* name;
    Vector3 position;
    bool seen;
  };
  // The camera at the origin looks along +z with a 60 degree vertical view; far plane at 500.
  const float edge = 50 * std::tan(30 * Mathf::Deg2Rad) * camera_->aspect();  // half the width at z = 50
  const std::vector<Case> cases = {
      {"ahead", {0, 0, 50}, true},
      {"behind", {0, 0, -50}, false},
      {"far left", {-100, 0, 50}, false},
      {"straddling the left edge", {-edge - 0.8f, 0, 50}, true},  // its right side pokes in
      {"just past the left edge", {-edge - 2, 0, 50}, false},
      {"above", {0, 80, 50}, false},
      {"past the far plane", {0, 0, 520}, false},
      {"reaching back over the far plane", {0, 0, 500.5f}, true},
  };
  for (const auto& c : cases) thing(c.name, c.position, box_, lit_);
  step();
  const auto seen = drawn();
  for (const auto& c : cases)
    EXPECT_EQ(std::find(seen.begin(), seen.end(), c.name) != seen.end(), c.seen) << c.name;
  EXPECT_EQ(Graphics::lastFrameCulledCount(), 5u);

  // A long mesh whose origin is behind the camera but which reaches in front is drawn.
  auto deck = MeshBuilder::box({10, 1, 200});
  thing("long deck", {0, -5, -60}, deck, lit_);
  step();
  const auto again = drawn();
  EXPECT_NE(std::find(again.begin(), again.end(), "long deck"), again.end());
}

TEST_F(CityRender, TransparentThingsSortByTheMiddleOfWhatTheyDraw) {
  auto glass = Material::create("Unlit/Transparent", "glass");
  // "long" has its origin nearest the camera, but its mesh lies further away than "pane".
  auto offset = std::make_shared<Mesh>();
  const Vector3 v[3] = {{0, 0, 40}, {1, 0, 40}, {0, 1, 40}};
  const uint32_t idx[3] = {0, 1, 2};
  offset->setVertices(v);
  offset->setTriangles(idx);
  thing("long", {0, 0, 5}, offset, glass);
  thing("pane", {0, 0, 20}, box_, glass);
  step();
  EXPECT_EQ(drawn(), (std::vector<std::string>{"long", "pane"}));
}

TEST_F(CityRender, SkyAndHemisphereReachTheBackend) {
  RenderSettings::setSky({0.1f, 0.2f, 0.7f, 1}, {0.9f, 0.8f, 0.7f, 1}, 30);
  RenderSettings::setHemisphereAmbient({0.3f, 0.4f, 0.6f, 1}, {0.5f, 0.4f, 0.3f, 1});
  EXPECT_EQ(RenderSettings::fogColor(), Color(0.9f, 0.8f, 0.7f, 1)) << "the fog takes the horizon colour";
  struct Case {
    Vector3 direction;
    Color expected;
  };
  const std::vector<Case> cases = {
      {{0, 0, 1}, {0.9f, 0.8f, 0.7f, 1}},   // eye level: the horizon
      {{0, -1, 1}, {0.9f, 0.8f, 0.7f, 1}},  // below it too
      {{0, 1, 0}, {0.1f, 0.2f, 0.7f, 1}},   // straight up
      {{0, 0.5f, 0.866f}, {0.1f, 0.2f, 0.7f, 1}},  // at the top elevation
  };
  for (const auto& c : cases) {
    const Color got = RenderSettings::skyColor(c.direction);
    EXPECT_NEAR(got.r, c.expected.r, 1e-3f);
    EXPECT_NEAR(got.b, c.expected.b, 1e-3f);
  }
  // Half way up, the blend has eased three quarters of the way to the top colour.
  EXPECT_NEAR(RenderSettings::skyColor({0, 0.25f, 0.968f}).r, 0.3f, 1e-2f);

  RenderSettings::setAmbientLight({0.2f, 0.2f, 0.2f, 1});
  EXPECT_EQ(RenderSettings::ambientGroundColor(), RenderSettings::ambientSkyColor());
}

TEST_F(CityRender, BlobShadowsLieOnTheGroundAndFadeWithHeight) {
  SceneObject& runner = SceneObject::create("runner");
  runner.transform().setPosition({2, 10, 30});
  BlobShadow& blob = runner.addComponent<BlobShadow>();
  blob.setRadius(4);
  blob.setStrength(0.5f);
  blob.setFadeHeight(20);
  SceneObject& coin = SceneObject::create("coin");
  coin.transform().setPosition({-2, 3, 40});
  BlobShadow& coinBlob = coin.addComponent<BlobShadow>();

  struct Case {
    float height;
    float strength;
  };
  blob.setGroundHeight(0);
  for (const Case& c : std::vector<Case>{{0, 0.5f}, {10, 0.25f}, {20, 0}, {35, 0}, {-3, 0.5f}}) {
    runner.transform().setPosition({2, c.height, 30});
    EXPECT_NEAR(blob.currentStrength(), c.strength, 1e-4f) << c.height;
  }
  runner.transform().setPosition({2, 10, 30});
  step();
  const Matrix4x4 m = blob.modelMatrix();
  EXPECT_NEAR(m.getPosition().x, 2, 1e-4f);
  EXPECT_NEAR(m.getPosition().y, 0.08f, 1e-4f);  // on the given ground, a little above it
  EXPECT_NEAR(m.getPosition().z, 30, 1e-4f);
  ASSERT_EQ(drawn(), (std::vector<std::string>{"coin", "runner"}));  // transparent: the further first
  const auto& draws = rec().draws();
  EXPECT_EQ(draws[0].mesh, draws[1].mesh);
  EXPECT_NEAR(blob.sharedMaterial()->color().a, 0.25f, 1.0f / 32);

  // Following its object, a blob stays under it; faded away, it is not drawn at all.
  EXPECT_TRUE(coinBlob.followsObject());
  EXPECT_NEAR(coinBlob.modelMatrix().getPosition().y, 3.08f, 1e-4f);
  runner.transform().setPosition({2, 25, 30});
  step();
  EXPECT_EQ(drawn(), (std::vector<std::string>{"coin"}));

  // Copies share the mesh and the materials.
  SceneObject* copy = SceneObject::instantiate(coin);
  EXPECT_EQ(copy->getComponent<BlobShadow>()->sharedMaterial(), coinBlob.sharedMaterial());
}

}  // namespace
