/*
 * Builds a fixed scene with known colours and positions. The world half is a ground and rows of
 * boxes that share one mesh and four materials; the UI half is a single mesh of quads laid out in
 * pixels. Layer kUiLayer separates the two: the world camera masks it out and the UI camera draws
 * nothing else. The UI camera comes second and clears only depth, so its quads lie over the world
 * picture. An optional component on the root turns the boxes.
 */
#include "tests/scenes/TestScene.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace rrtest {
namespace {

// Turns every box a little each frame, so that all model matrices change.
class Spinner : public Cloneable<Spinner> {
 public:
  std::vector<SceneObject*> boxes;
  // The angle comes from the absolute time, not from the previous frame, so equal times give equal
  // poses. Each box is 7 degrees ahead of the one before: at t = 1 box 0 is at 40 and box 2 at 54.
  void onUpdate() override {
    float t = Time::time();
    for (size_t i = 0; i < boxes.size(); ++i)
      boxes[i]->transform().setLocalRotation(Quaternion::euler(0, t * 40.0f + static_cast<float>(i) * 7.0f, 0));
  }
};

// A 64x64 atlas of four cells: red, green, blue and white.
std::shared_ptr<Texture> makeAtlas() {
  const uint8_t cells[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
  std::vector<uint8_t> px(64 * 64 * 4);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      // Integer division picks the cell: x = 40, y = 10 gives 1, green. Red and green fill the
      // lower half, blue and white the upper.
      int c = (x / 32) + 2 * (y / 32);  // y counts from the bottom row
      size_t i = static_cast<size_t>(y * 64 + x) * 4;
      px[i] = cells[c][0];
      px[i + 1] = cells[c][1];
      px[i + 2] = cells[c][2];
      px[i + 3] = 255;
    }
  auto t = std::make_shared<Texture>(64, 64, std::move(px), "test_atlas");
  // Point sampling keeps neighbouring cells from blending at their borders.
  t->setFilterMode(FilterMode::Point);
  return t;
}

}  // namespace

TestScene TestScene::build(int boxCount, bool spin) {
  TestScene s;
  RenderSettings::setFog(true);
  RenderSettings::setFogColor(kFog);
  RenderSettings::setFogMode(FogMode::ExponentialSquared);
  RenderSettings::setFogDensity(0.012f);
  RenderSettings::setAmbientLight({0.35f, 0.35f, 0.4f, 1});

  s.root = &SceneObject::create("TestScene");
  SceneObject& cam = SceneObject::create("WorldCamera", s.root);
  cam.setTag("MainCamera");
  cam.transform().setPosition({0, 6, -12});
  cam.transform().setRotation(Quaternion::euler(10, 0, 0));
  s.worldCamera = &cam.addComponent<Camera>();
  s.worldCamera->setBackgroundColor(kSky);
  s.worldCamera->setFarClipPlane(1000);
  s.worldCamera->setCullingMask(~(1u << kUiLayer));

  SceneObject& sun = SceneObject::create("Sun", s.root);
  sun.transform().setRotation(Quaternion::euler(50, -30, 0));
  sun.addComponent<Light>().setColor({1, 0.95f, 0.85f, 1});

  auto box = MeshBuilder::box();
  SceneObject& ground = SceneObject::create("Ground", s.root);
  // Puts the top of the ground at y = 0, where the boxes stand. It runs from z = -50 to 1050, past
  // the camera's far plane, so its end is not seen.
  ground.transform().setPosition({0, -0.5f, 500});
  ground.transform().setLocalScale({60, 1, 1100});
  auto groundMat = Material::create("Lit/Diffuse", "ground");
  groundMat->setColor({0.3f, 0.55f, 0.3f, 1});
  ground.addComponent<MeshRenderer>(box, groundMat);

  const Color tints[4] = {{0.9f, 0.3f, 0.2f, 1}, {0.2f, 0.5f, 0.9f, 1}, {0.9f, 0.8f, 0.2f, 1}, {0.7f, 0.7f, 0.7f, 1}};
  std::shared_ptr<Material> mats[4];
  for (int i = 0; i < 4; ++i) {
    mats[i] = Material::create("Lit/Diffuse", "box" + std::to_string(i));
    mats[i]->setColor(tints[i]);
  }
  for (int i = 0; i < boxCount; ++i) {
    SceneObject& b = SceneObject::create("Box", s.root);
    // Box 10 is in column 3 of row 1, at x = 0, z = 12, with tint 2.
    int col = i % 7, row = i / 7;
    b.transform().setPosition({(col - 3) * 3.0f, 0.5f, 8.0f + row * 4.0f});
    b.addComponent<MeshRenderer>(box, mats[i % 4]);
    s.boxes.push_back(&b);
  }
  // The spinner takes a copy of the list, so this has to follow the loop that fills it.
  if (spin) s.root->addComponent<Spinner>().boxes = s.boxes;

  // UI: one atlas mesh of 300 quads in screen pixels, drawn by an orthographic camera.
  const float W = static_cast<float>(Screen::width()), H = static_cast<float>(Screen::height());
  SceneObject& ui = SceneObject::create("UICamera", s.root);
  ui.transform().setPosition({0, 0, -10});
  s.uiCamera = &ui.addComponent<Camera>();
  s.uiCamera->setOrthographic(true);
  // Half the screen height makes one world unit one pixel. The size is read once here, so a later
  // resize does not move the quads.
  s.uiCamera->setOrthographicSize(H / 2);
  s.uiCamera->setClearFlags(ClearFlags::DepthOnly);
  s.uiCamera->setDepth(1);
  s.uiCamera->setCullingMask(1u << kUiLayer);
  s.uiCamera->setNearClipPlane(0.1f);
  s.uiCamera->setFarClipPlane(100);

  s.atlas = makeAtlas();
  s.atlasMesh = std::make_shared<Mesh>();
  std::vector<Vector3> v;
  std::vector<Vector2> uv;
  std::vector<Color> col;
  std::vector<uint32_t> idx;
  // Adds one rectangle to the shared arrays and flips y on the way. On a 1000 x 600 screen
  // kRedQuad becomes x -460 to -360 and y 160 to 260.
  auto quad = [&](Rect r, int cell, Color c) {
    // Top-left pixel rectangle to world units centred on the screen.
    float x0 = r.x - W / 2, x1 = r.xMax() - W / 2, y0 = H / 2 - r.yMax(), y1 = H / 2 - r.y;
    // Stays 0.1 inside the cell: cell 3 samples 0.6 to 0.9 both ways.
    float u0 = (cell % 2) * 0.5f + 0.1f, v0 = (cell / 2) * 0.5f + 0.1f;
    // Read before the vertices are added, so it is the index of this quad's first corner.
    uint32_t b = static_cast<uint32_t>(v.size());
    v.insert(v.end(), {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}});
    uv.insert(uv.end(), {{u0, v0}, {u0, v0 + 0.3f}, {u0 + 0.3f, v0 + 0.3f}, {u0 + 0.3f, v0}});
    col.insert(col.end(), {c, c, c, c});
    idx.insert(idx.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
  };
  quad(kRedQuad, 0, Color::white());
  for (int i = 1; i < 300; ++i) {
    int gx = i % 20, gy = i / 20;
    // Cells 1 to 3 only, which leaves quad 0 as the one red quad. The 15 rows take 118 pixels from
    // 0.80 H down, so they fit from a height of 590 up.
    quad({W * 0.05f + gx * W * 0.045f, H * 0.80f + gy * 8.0f, W * 0.04f, 6.0f}, 1 + i % 3, {1, 1, 1, 0.85f});
  }
  s.atlasMesh->setVertices(v);
  s.atlasMesh->setUV(uv);
  s.atlasMesh->setColors(col);
  s.atlasMesh->setTriangles(idx);
  SceneObject& hud = SceneObject::create("AtlasMesh", s.root);
  hud.setLayer(kUiLayer);
  auto uiMat = Material::create("Unlit/Transparent", "atlas");
  uiMat->setMainTexture(s.atlas);
  hud.addComponent<MeshRenderer>(s.atlasMesh, uiMat);
  return s;
}

}  // namespace rrtest
