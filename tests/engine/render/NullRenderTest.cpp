/*
 * Checks the render layer without a window: tests build objects with components, step frames, then
 * compare what the recording backend noted (camera order, draws, overlays) with expected lists.
 * Object names identify the draws, so they must differ within a test. The record covers the latest
 * step, plus whatever is rendered by hand after it. The last three tests need no world, and those
 * that change static settings reset them themselves.
 */
#include <gtest/gtest.h>

// The animation and render headers go into one unit here: their names must not clash.
#include "engine/anim/AnimationClip.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/platform/Resources.h"
#include "tests/support/WorldTest.h"

#include <stb_image_write.h>
#include <fstream>

using namespace engine;

namespace {

// Screen, RenderSettings and Graphics hold static state, so SetUp puts them back before each test.
// Otherwise a screen size or fog set by one test would leak into the next.
class NullRender : public rrtest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Screen::reset();
    RenderSettings::reset();
    // With null set here, Graphics::backend() yields the recording backend. rec() depends on that,
    // because its static_cast is not checked at run time.
    Graphics::setBackend(nullptr);
    Graphics::reset();
  }
  NullRenderBackend& rec() { return static_cast<NullRenderBackend&>(Graphics::backend()); }

  // Stands at z = -10 and looks along +z, so an object at z = 2 is 12 units away and one at z = 20
  // is 30 units away.
  Camera& camera(const char* name, float depth, uint32_t mask) {
    SceneObject& o = SceneObject::create(name);
    o.transform().setPosition({0, 0, -10});
    Camera& c = o.addComponent<Camera>();
    c.setDepth(depth);
    c.setCullingMask(mask);
    return c;
  }
  MeshRenderer& box(const char* name, Vector3 pos, int layer, std::shared_ptr<Material> m) {
    SceneObject& o = SceneObject::create(name);
    o.setLayer(layer);
    o.transform().setPosition(pos);
    return o.addComponent<MeshRenderer>(mesh_, std::move(m));
  }
  // One mesh serves all boxes of a test. googletest builds a new fixture for each test, so the
  // mesh is not carried over.
  std::shared_ptr<Mesh> mesh_ = MeshBuilder::box();
};

// Creation order is deliberately the wrong answer here. UICam is made first but has depth 5
// against -1, and "near" is made before "far". The wall at z = 5 lies between the two glass boxes,
// yet comes first because it is opaque. Mask 1 << 8 lets UICam see only the button on layer 8.
TEST_F(NullRender, CamerasDrawByDepthAndSeeOnlyTheirLayers) {
  auto opaque = Material::create("Lit/Diffuse", "wall");
  auto glass = Material::create("Unlit/Transparent", "glass");
  camera("UICam", 5, 1u << 8);
  camera("WorldCam", -1, 1u << 0);
  box("near", {0, 0, 2}, 0, glass);
  box("far", {0, 0, 20}, 0, glass);
  box("wall", {0, 0, 5}, 0, opaque);
  box("button", {0, 0, 0}, 8, glass);
  step();

  EXPECT_EQ(rec().cameraOrder(), (std::vector<std::string>{"WorldCam", "UICam"}));
  std::vector<std::string> order;
  for (const auto& d : rec().draws()) order.push_back(d.camera + ":" + d.object);
  // Opaque first, then transparent from far to near.
  EXPECT_EQ(order, (std::vector<std::string>{"WorldCam:wall", "WorldCam:far", "WorldCam:near", "UICam:button"}));
  // A box has 6 faces of 2 triangles with 3 indices each: 36.
  EXPECT_EQ(rec().draws()[0].indexCount, 36u);
}

// Mirror has the higher depth (10 against -5) and would come last by depth alone. Having a target
// texture moves it ahead, so that a screen camera can show this frame's picture.
TEST_F(NullRender, TextureCamerasDrawBeforeScreenCamerasAndOnDemand) {
  camera("Screen", -5, ~0u);
  Camera& rt = camera("Mirror", 10, ~0u);
  rt.setTargetTexture(std::make_shared<RenderTexture>(32, 32));
  box("b", {}, 0, Material::create("Unlit/Texture"));
  step();
  EXPECT_EQ(rec().cameraOrder(), (std::vector<std::string>{"Mirror", "Screen"}));
  // The disabled camera is left out of the step, but render() still draws it at once and appends
  // it to that step's record, hence Screen first and Mirror second.
  rt.setEnabled(false);
  step();
  rt.render();
  EXPECT_EQ(rec().cameraOrder(), (std::vector<std::string>{"Screen", "Mirror"}));
}

TEST_F(NullRender, DisabledRenderersAndCamerasLeaveTheDrawList) {
  camera("Cam", 0, ~0u);
  MeshRenderer& a = box("a", {}, 0, Material::create("Unlit/Texture"));
  box("b", {}, 0, Material::create("Unlit/Texture"));
  step();
  EXPECT_EQ(rec().draws().size(), 2u);
  a.setEnabled(false);
  step();
  // An assertion that ends the test, since the next line reads element 0.
  ASSERT_EQ(rec().draws().size(), 1u);
  EXPECT_EQ(rec().draws()[0].object, "b");
  // The second way out of the list: the renderer stays enabled, but its object is inactive.
  SceneObject::find("b")->setActive(false);
  step();
  EXPECT_TRUE(rec().draws().empty());
  SceneObject::find("Cam")->setActive(false);
  step();
  EXPECT_TRUE(rec().cameraOrder().empty());
}

// material() gives the renderer its own copy on first use, while sharedMaterial() returns the
// common one. The red therefore lands in a's copy, and both the shared material and b stay as they
// were.
TEST_F(NullRender, MaterialCopyIsPrivateToOneRenderer) {
  auto shared = Material::create("Unlit/Texture", "shared");
  MeshRenderer& a = box("a", {}, 0, shared);
  MeshRenderer& b = box("b", {}, 0, shared);
  a.material()->setColor(Color::red());
  EXPECT_EQ(shared->color(), Color::white());
  EXPECT_EQ(b.sharedMaterial(), shared);
  EXPECT_EQ(a.material()->name(), "shared (Instance)");
  // Compares pointers: a second copy would be a different object and would lose the colour set on
  // the first.
  EXPECT_EQ(a.material(), a.material());  // made once
}

// Overlay rects count y down from the top, recorded ones count up from the bottom. With height
// 960, a rect at y = 20 that is 50 high has its lower edge at 960 - 20 - 50 = 890.
TEST_F(NullRender, OverlayRectsTurnIntoBottomLeftPixels) {
  Screen::setSize(540, 960);
  auto tex = Texture::solid(Color::red(), 4, "logo");
  struct Painter : Cloneable<Painter> {
    std::shared_ptr<Texture> t;
    void onOverlay() override { Graphics::drawTexture(Rect(10, 20, 100, 50), *t); }
  };
  SceneObject::create("p").addComponent<Painter>().t = tex;
  // Two steps but one expected overlay: drawings of an earlier frame must not pile up in the
  // record.
  step(2);
  ASSERT_EQ(rec().overlays().size(), 1u);
  EXPECT_EQ(rec().overlays()[0].texture, "logo");
  EXPECT_EQ(rec().overlays()[0].pixelRect, Rect(10, 960 - 20 - 50, 100, 50));
}

// Setting the same number of vertices again must copy into the existing storage, which the
// unchanged data pointer proves. Since the address no longer tells that the content is new, the
// version has to rise.
TEST_F(NullRender, DynamicMeshReusesItsBuffers) {
  Mesh m;
  std::vector<Vector3> v(400, Vector3{1, 2, 3});
  std::vector<uint32_t> idx(600, 0);
  m.setVertices(v);
  m.setTriangles(idx);
  const Vector3* before = m.vertices().data();
  uint64_t version = m.version();
  v[5] = {9, 9, 9};
  m.setVertices(v);
  EXPECT_EQ(m.vertices().data(), before);
  EXPECT_GT(m.version(), version);
  EXPECT_EQ(m.vertices()[5], (Vector3{9, 9, 9}));
}

// The camera looks at the origin, so that point falls on the middle of a 540x960 screen, (270,
// 480), and z carries the distance from the camera, 10.
TEST_F(NullRender, CameraMapsWorldToScreenPixels) {
  Screen::setSize(540, 960);
  Camera& c = camera("Cam", 0, ~0u);
  Vector3 centre = c.worldToScreenPoint({0, 0, 0});
  EXPECT_NEAR(centre.x, 270, 1e-3);
  EXPECT_NEAR(centre.y, 480, 1e-3);
  EXPECT_NEAR(centre.z, 10, 1e-4);
  // The z passed in is the distance from the camera, not a world z. Going there and back must
  // return the same pixel, within rounding.
  Vector3 back = c.screenToWorldPoint({100, 700, 10});
  Vector3 again = c.worldToScreenPoint(back);
  EXPECT_NEAR(again.x, 100, 1e-2);
  EXPECT_NEAR(again.y, 700, 1e-2);
  c.setOrthographic(true);
  // The orthographic size is half the visible height: 480 makes 960 units fill 960 pixels, so 100
  // units to the right of the centre is 270 + 100 = 370.
  c.setOrthographicSize(480);
  Vector3 p = c.worldToScreenPoint({100, 0, 0});
  EXPECT_NEAR(p.x, 370, 1e-2);
}

TEST_F(NullRender, ParticlesBurstAgeAndStop) {
  camera("Cam", 0, ~0u);
  SceneObject& o = SceneObject::create("sparks");
  auto& ps = o.addComponent<ParticleSystem>();
  // Each particle draws as a round dot, not a square: opaque in the middle, clear at the corners.
  ASSERT_TRUE(ps.sharedMaterial());
  const auto& dot = ps.sharedMaterial()->mainTexture();
  ASSERT_TRUE(dot);
  EXPECT_EQ(dot->getPixel(dot->width() / 2, dot->height() / 2).a, 1.0f);
  EXPECT_EQ(dot->getPixel(0, 0).a, 0.0f);
  // The middle of an edge is clear too, not just the corner, so the dot fades out before it is cut
  // off by the quad.
  EXPECT_EQ(dot->getPixel(dot->width() / 2, 0).a, 0.0f);
  // Too late to affect the start: addComponent() has already enabled the system, which is why it
  // is still playing below. The settings that follow apply from the later play().
  ps.playOnEnable = false;
  ps.emissionRate = 0;
  ps.bursts = {{0.0f, 10}};
  ps.startLifetime = 0.5f;
  ps.loop = false;
  EXPECT_TRUE(ps.isPlaying());  // played on enable
  // Passing true also removes the living particles, as the end of the test checks.
  ps.stop(true);
  EXPECT_FALSE(ps.isPlaying());
  ps.play();
  step();
  EXPECT_EQ(ps.particleCount(), 10u);
  EXPECT_TRUE(ps.isPlaying());
  ASSERT_EQ(rec().draws().size(), 1u);
  // The ten particles go out in one draw, each a quad of 6 indices.
  EXPECT_EQ(rec().draws()[0].indexCount, 60u);
  // 1.1 seconds outlasts the 0.5 second lifetime, and without looping the system then stops by
  // itself.
  runFor(1.1);
  EXPECT_EQ(ps.particleCount(), 0u);
  EXPECT_FALSE(ps.isPlaying());
  ps.emissionRate = 60;
  ps.loop = true;
  ps.play();
  step(30);
  // The burst of 10 is still set, so a count above 20 needs the continuous emission as well.
  EXPECT_GT(ps.particleCount(), 20u);
  ps.stop(true);
  EXPECT_EQ(ps.particleCount(), 0u);
}

// Covers row order, name lookup, caching and the two failures. Pixel (0, 0) is the bottom left, so
// it reads blue from the second PNG row, and (0, 1) reads red from the first.
TEST_F(NullRender, TexturesLoadThroughResourcesBottomRowFirst) {
  rrtest::TempDir root;
  std::filesystem::create_directories(root.path() / "UI");
  // 2x2: top row red, green; bottom row blue, white (PNG rows are stored top first).
  const uint8_t px[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  // The stride is 8 bytes: 2 pixels of 4 channels.
  ASSERT_TRUE(stbi_write_png((root.path() / "UI" / "Tiles.png").string().c_str(), 2, 2, 4, px, 8));
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // load.
  std::ofstream(root.path() / "UI" / "Broken.png") << "not a png";
  Resources::setRoots({root.path()});
  // Emptied before the test so that an earlier texture cannot answer, and again at the end so that
  // these ones do not outlive it.
  Resources::clearCache<Texture>();
  // The case differs from the file on purpose. The lookup still finds it, and the texture's name
  // comes from the file, "Tiles".
  auto t = Resources::load<Texture>("ui/tiles");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->width(), 2);
  EXPECT_EQ(t->height(), 2);
  EXPECT_EQ(t->name(), "Tiles");
  EXPECT_EQ(t->getPixel(0, 1), Color::red());
  EXPECT_EQ(t->getPixel(0, 0), Color::blue());
  EXPECT_EQ(Resources::load<Texture>("UI/Tiles"), t);  // cached
  EXPECT_FALSE(Resources::load<Texture>("UI/Broken"));
  EXPECT_TRUE(log.contains("could not read the image"));
  EXPECT_FALSE(Resources::load<Texture>("UI/Missing"));
  Resources::clearCache<Texture>();
}

TEST(MeshBuilder, ShapesAreClosedAndFaceOutwards) {
  struct Case {
    const char* name;
    std::shared_ptr<Mesh> mesh;
  };
  Case cases[] = {{"box", MeshBuilder::box({2, 1, 3})},
                  {"cylinder", MeshBuilder::cylinder(0.5f, 2, 12)},
                  {"sphere", MeshBuilder::sphere(1, 12, 8)},
                  {"capsule", MeshBuilder::capsule(0.5f, 2, 12)},
                  {"wedge", MeshBuilder::wedge({1, 1, 2})}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Mesh& m = *c.mesh;
    // The loop below reads three indices at a time, so a count that is not a multiple of 3 would
    // run past the end.
    ASSERT_EQ(m.indexCount() % 3, 0u);
    ASSERT_GT(m.indexCount(), 0u);
    Vector3 centre = (m.boundsMin() + m.boundsMax()) * 0.5f;
    const auto& t = m.triangles();
    for (size_t i = 0; i < t.size(); i += 3) {
      Vector3 a = m.vertices()[t[i]], b = m.vertices()[t[i + 1]], d = m.vertices()[t[i + 2]];
      // The cross product gives the side the triangle faces, and the dot product compares it with
      // the direction from the middle of the bounds to the triangle's centre. A negative result
      // means the winding is reversed. A triangle without area, or one whose plane passes through
      // the middle, gives about 0, so the limit sits just below zero.
      Vector3 face = Vector3::cross(b - a, d - a);
      EXPECT_GE(Vector3::dot(face, (a + b + d) * (1.0f / 3) - centre), -1e-5f) << "triangle " << i / 3;
    }
    EXPECT_EQ(m.normals().size(), m.vertexCount());
    EXPECT_EQ(m.uv().size(), m.vertexCount());
  }
  auto box = MeshBuilder::box({2, 1, 3});
  // The size is the full extent around the origin, so {2, 1, 3} reaches half of it: {1, 0.5, 1.5}.
  EXPECT_EQ(box->boundsMax(), (Vector3{1, 0.5f, 1.5f}));
  // Eight segments of two triangles make 8 * 6 = 48 indices. From 0 to 90 degrees the outer radius
  // 11 touches both the x and the z axis.
  auto arc = MeshBuilder::arcStrip(9, 11, 0, 90, 8);
  EXPECT_EQ(arc->indexCount(), 8u * 6u);
  EXPECT_NEAR(arc->boundsMax().x, 11, 1e-4);
  EXPECT_NEAR(arc->boundsMax().z, 11, 1e-4);
  for (const auto& n : arc->normals()) EXPECT_EQ(n, (Vector3{0, 1, 0}));
}

// Names map to bits of a 32-bit mask, so layer 32 is refused. Unknown names give -1, unknown
// layers an empty string, and getMask() skips a name it does not know: "Default" and "MenuLayer"
// give 1 + 256 = 257.
TEST(LayerMask, NamesAndMasks) {
  LayerMask::reset();
  EXPECT_EQ(LayerMask::nameToLayer("UI"), 5);
  EXPECT_TRUE(LayerMask::define(8, "MenuLayer"));
  EXPECT_TRUE(LayerMask::define(9, "UILayer"));
  EXPECT_FALSE(LayerMask::define(10, "MenuLayer"));  // one layer per name
  EXPECT_FALSE(LayerMask::define(32, "Far"));
  EXPECT_EQ(LayerMask::nameToLayer("MenuLayer"), 8);
  EXPECT_EQ(LayerMask::nameToLayer("Nowhere"), -1);
  EXPECT_EQ(LayerMask::layerToName(9), "UILayer");
  EXPECT_EQ(LayerMask::layerToName(40), "");
  EXPECT_EQ(LayerMask::getMask({"Default", "MenuLayer", "Nowhere"}), (1u << 0) | (1u << 8));
  LayerMask::reset();
  EXPECT_EQ(LayerMask::nameToLayer("MenuLayer"), -1);
}

// The factor is the share of fog in the colour: 0 is clear, 1 is fog alone. Linear mode at 60
// gives (60 - 10) / (110 - 10) = 0.5 and is capped at 1 past the end. Exponential mode at 10 with
// density 0.1 gives 1 - e^-1, about 0.63.
TEST(Fog, FactorFollowsTheMode) {
  RenderSettings::reset();
  EXPECT_EQ(RenderSettings::fogFactor(100), 0.0f);
  RenderSettings::setFog(true);
  RenderSettings::setFogMode(FogMode::Linear);
  RenderSettings::setFogStartDistance(10);
  RenderSettings::setFogEndDistance(110);
  EXPECT_FLOAT_EQ(RenderSettings::fogFactor(60), 0.5f);
  EXPECT_FLOAT_EQ(RenderSettings::fogFactor(500), 1.0f);
  RenderSettings::setFogMode(FogMode::Exponential);
  RenderSettings::setFogDensity(0.1f);
  EXPECT_NEAR(RenderSettings::fogFactor(10), 1 - std::exp(-1.0f), 1e-5);
  RenderSettings::reset();
}

}  // namespace
