/*
 * Collects the enabled cameras and renderers and turns them into sorted draws for the backend.
 * Once a frame the World's Render hook runs renderFrame(), which calls renderCamera() for each
 * camera: it fills in a pass, culls the renderers, queues an item per submesh, sorts the items and
 * sends them. Camera::render() enters at renderCamera() directly. All of it shares one State,
 * whose item list is refilled by each pass, so one pass has to end before another starts. Overlays
 * skip the queue and go straight to the backend.
 */
#include "engine/render/Graphics.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/null/NullRenderBackend.h"

namespace engine {
namespace {
// The cameras and renderers are borrowed pointers, so their owners must take them out before they
// die. The frame counters run up while a frame is drawn and are copied to the last ones at its
// end, so that the getters report a whole frame.
struct State {
  std::unique_ptr<RenderBackend> backend;
  std::vector<Camera*> cameras;
  std::vector<Renderer*> renderers;
  std::vector<DrawItem> items;  // reused every pass
  World::HookId hook = 0;
  bool surfaceSet = false;
  int drawW = 0, drawH = 0;
  Rect screen;
  size_t lastDraws = 0, frameDraws = 0;
  size_t culled = 0, frameCulled = 0, lastCulled = 0;
  size_t frameTriangles = 0, lastTriangles = 0;
  bool camerasDirty = false;
};
// Never destroyed: meshes, textures and clips in static caches release into it at exit.
State& st() {
  static State& s = *new State;
  return s;
}

// Slabs are 100 units deep: 250 falls in slab 2, -30 in slab -1. A plain cast would round towards
// zero and merge the slabs on both sides of the camera.
int depthSlab(float viewDepth) { return static_cast<int>(std::floor(viewDepth / 100.0f)); }

// Has to be a strict ordering, as std::sort requires: each key is compared only when those before
// it are equal. It reads the material's shader without a check, which holds because renderCamera()
// queues no item without one.
bool drawBefore(const DrawItem& a, const DrawItem& b) {
  const Material& ma = *a.material;
  const Material& mb = *b.material;
  if (ma.renderQueue() != mb.renderQueue()) return ma.renderQueue() < mb.renderQueue();
  bool transparent = ma.isTransparent();
  if (transparent != mb.isTransparent()) return !transparent;
  if (transparent) {
    // Back to front, the sorting order first.
    if (a.sortKey != b.sortKey) return a.sortKey < b.sortKey;
    if (a.viewDepth != b.viewDepth) return a.viewDepth > b.viewDepth;
    // At equal depth the object's address decides, so that two objects do not swap places from one
    // frame to the next.
    return a.object < b.object;
  }
  // Opaque: near to far in slabs, so that near things hide far ones before they are shaded
  // (a software rasterizer pays for every pixel it shades), then grouped by program, texture
  // and material within a slab to keep state changes few, so that copies of one mesh within a
  // slab go out as one instanced draw.
  if (a.sortKey != b.sortKey) return a.sortKey < b.sortKey;
  const int slabA = depthSlab(a.viewDepth), slabB = depthSlab(b.viewDepth);
  // Depths 40 and 90 share slab 0 and are ordered by shader first, whichever is nearer; depth 110
  // comes after both.
  if (slabA != slabB) return slabA < slabB;
  if (ma.shader()->id() != mb.shader()->id()) return ma.shader()->id() < mb.shader()->id();
  if (ma.mainTexture() != mb.mainTexture()) return ma.mainTexture().get() < mb.mainTexture().get();
  if (a.material != b.material) return a.material < b.material;
  if (a.mesh != b.mesh) return a.mesh < b.mesh;
  return a.viewDepth < b.viewDepth;
}
}  // namespace

Color Graphics::clearColor_{0.08f, 0.09f, 0.12f, 1.0f};

RenderBackend& Graphics::backend() {
  auto& s = st();
  // Made on first use, so callers get a working backend even before setBackend() has run.
  if (!s.backend) s.backend = std::make_unique<NullRenderBackend>();
  return *s.backend;
}

void Graphics::setBackend(std::unique_ptr<RenderBackend> b) {
  auto& s = st();
  // The old backend goes last, so that what it releases finds the new one in place.
  std::unique_ptr<RenderBackend> old = std::move(s.backend);
  s.backend = b ? std::move(b) : std::make_unique<NullRenderBackend>();
  old.reset();
}

bool Graphics::isRealBackend() { return backend().isReal(); }

void Graphics::setSurface(int w, int h, const Rect& screen) {
  auto& s = st();
  s.surfaceSet = true;
  s.drawW = w;
  s.drawH = h;
  s.screen = screen;
}
int Graphics::drawableWidth() { return st().surfaceSet ? st().drawW : Screen::width(); }
int Graphics::drawableHeight() { return st().surfaceSet ? st().drawH : Screen::height(); }
Rect Graphics::screenRect() {
  if (st().surfaceSet) return st().screen;
  return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void Graphics::ensureHook() {
  auto& s = st();
  // 0 means never installed. A stored id may also be stale once the World has dropped its hooks,
  // so the World is asked too.
  if (s.hook != 0 && World::get().hasHook(s.hook)) return;
  s.hook = World::get().addHook(FramePhase::Render, [] { renderFrame(); });
}

void Graphics::reset() {
  // The hook id is kept, since ensureHook() finds out by itself whether it still holds.
  auto& s = st();
  s.cameras.clear();
  s.renderers.clear();
  s.items.clear();
  s.surfaceSet = false;
  s.lastDraws = 0;
  s.lastTriangles = 0;
}

void Graphics::addCamera(Camera* c) {
  auto& s = st();
  // Adding a camera twice leaves one entry, so it is not drawn twice a frame.
  if (std::find(s.cameras.begin(), s.cameras.end(), c) == s.cameras.end()) s.cameras.push_back(c);
  cameraDepthChanged();
  ensureHook();
}

void Graphics::removeCamera(Camera* c) { std::erase(st().cameras, c); }

void Graphics::cameraDepthChanged() {
  auto& c = st().cameras;
  // The stable sort keeps cameras of equal depth in the order they already had.
  std::stable_sort(c.begin(), c.end(), [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
}

const std::vector<Camera*>& Graphics::cameras() { return st().cameras; }

void Graphics::addRenderer(Renderer* r) {
  auto& v = st().renderers;
  if (std::find(v.begin(), v.end(), r) == v.end()) v.push_back(r);
}

void Graphics::removeRenderer(Renderer* r) {
  auto& v = st().renderers;
  auto it = std::find(v.begin(), v.end(), r);
  if (it == v.end()) return;
  *it = v.back();
  // The last renderer has filled the gap, which saves shifting the rest. The order of this list
  // may change freely because the draws are sorted later; the cameras' list has to keep its order.
  v.pop_back();
}

size_t Graphics::rendererCount() { return st().renderers.size(); }
size_t Graphics::lastFrameDrawCount() { return st().lastDraws; }
size_t Graphics::lastFrameCulledCount() { return st().lastCulled; }
size_t Graphics::lastFrameTriangleCount() { return st().lastTriangles; }

void Graphics::renderFrame() {
  auto& s = st();
  RenderBackend& b = backend();
  b.beginFrame(drawableWidth(), drawableHeight(), screenRect(), clearColor_);
  // Zeroed here, so draws made by Camera::render() between frames do not count in the last frame's
  // figures.
  s.frameDraws = 0;
  s.frameCulled = 0;
  s.frameTriangles = 0;
  // Cameras that draw into textures go first, so the screen's cameras can show their images.
  // A camera may disable another while drawing: walk by index.
  for (int screenPass = 0; screenPass < 2; ++screenPass)
    for (size_t i = 0; i < s.cameras.size(); ++i) {
      Camera* c = s.cameras[i];
      // Pass 0 takes the cameras with a target, pass 1 those without.
      if ((c->targetTexture() == nullptr) == (screenPass == 1)) renderCamera(*c);
    }
  s.lastDraws = s.frameDraws;
  s.lastCulled = s.frameCulled;
  s.lastTriangles = s.frameTriangles;
}

void Graphics::renderCamera(Camera& cam) {
  auto& s = st();
  RenderBackend& b = backend();
  CameraPass pass;
  pass.camera = &cam;
  pass.view = cam.worldToCameraMatrix();
  pass.projection = cam.projectionMatrix();
  Rect pr = cam.pixelRect();
  pass.target = cam.targetTexture();
  if (!pass.target) {
    Rect sr = screenRect();
    // Camera rectangles are in Screen pixels, while the viewport is in drawable pixels. With a
    // Screen 800 wide shown 400 wide from x = 100, sx is 0.5 and a camera at x = 200 starts at 100
    // + 200 * 0.5 = 200. A target texture needs none of this, as pixelRect() is already in its
    // pixels.
    float sx = Screen::width() > 0 ? sr.width / static_cast<float>(Screen::width()) : 1.0f;
    float sy = Screen::height() > 0 ? sr.height / static_cast<float>(Screen::height()) : 1.0f;
    pr = {sr.x + pr.x * sx, sr.y + pr.y * sy, pr.width * sx, pr.height * sy};
  }
  pass.viewport = pr;
  pass.clear = cam.clearFlags();
  pass.background = cam.backgroundColor();
  pass.eye = cam.transform().position();
  pass.fog = RenderSettings::fog();
  pass.fogMode = static_cast<int>(RenderSettings::fogMode());
  pass.fogColor = RenderSettings::fogColor();
  pass.fogDensity = RenderSettings::fogDensity();
  pass.fogStart = RenderSettings::fogStartDistance();
  pass.fogEnd = RenderSettings::fogEndDistance();
  pass.ambient = RenderSettings::ambientSkyColor();
  pass.ambientGround = RenderSettings::ambientGroundColor();
  pass.skyTop = RenderSettings::skyTopColor();
  pass.skyHorizon = RenderSettings::skyHorizonColor();
  // The clamp keeps the sine between about 0.017 and 1, so it never reaches zero.
  pass.skyTopSine = std::sin(std::clamp(RenderSettings::skyTopElevation(), 1.0f, 90.0f) * Mathf::Deg2Rad);
  if (Light* l = Light::active()) {
    pass.hasLight = true;
    pass.lightDirection = l->direction();
    pass.lightColor = l->color() * l->intensity();
  }

  s.items.clear();
  s.culled = 0;
  const uint32_t mask = cam.cullingMask();
  const Matrix4x4& view = pass.view;
  // Projection times view takes world points to clip space, so the planes come out in world space,
  // where seesBox() places the boxes.
  const Frustum frustum(pass.projection * pass.view);
  for (size_t i = 0; i < s.renderers.size(); ++i) {
    Renderer* r = s.renderers[i];
    const SceneObject& obj = r->sceneObject();
    // One bit per layer: an object on layer 3 is drawn only if the mask has bit 8 set.
    if (!(mask & (1u << static_cast<uint32_t>(obj.layer())))) continue;
    // Asked for once per camera, so a renderer can give each camera a different mesh, or none to
    // stay out of this pass.
    const Mesh* mesh = r->meshFor(cam);
    if (!mesh || mesh->vertexCount() == 0) continue;
    const auto& mats = r->sharedMaterials();
    // Submeshes and materials pair up by index and the surplus of either is ignored: 3 submeshes
    // with 2 materials draw the first 2.
    const int n = std::min(static_cast<int>(mats.size()), mesh->subMeshCount());
    if (n == 0) continue;
    const Matrix4x4 model = r->modelMatrix();
    Vector3 centre;
    if (!frustum.seesBox(model, mesh->boundsMin(), mesh->boundsMax(), centre)) {
      ++s.culled;
      continue;
    }
    // Transparent draws sort by the middle of what they draw, not by their origin.
    const float depth = view.multiplyPoint3x4(centre).z;
    for (int k = 0; k < n; ++k) {
      const Material* m = mats[static_cast<size_t>(k)].get();
      if (!m || !m->shader() || mesh->triangles(k).empty()) continue;
      DrawItem item;
      item.mesh = mesh;
      item.submesh = k;
      item.material = m;
      item.model = model;
      item.object = &obj;
      // Shifts the signed order into unsigned range so that it still compares correctly: -1
      // becomes 2147483647 and 0 becomes 2147483648. Cast directly, -1 would turn into the largest
      // key and draw last.
      item.sortKey = static_cast<uint64_t>(static_cast<int64_t>(r->sortingOrder()) + (int64_t{1} << 31));
      item.viewDepth = depth;
      s.items.push_back(item);
      s.frameTriangles += mesh->triangles(k).size() / 3;
    }
  }
  std::sort(s.items.begin(), s.items.end(), drawBefore);

  b.beginCamera(pass);
  for (const DrawItem& item : s.items) b.draw(item);
  b.endCamera();
  s.frameDraws += s.items.size();
  s.frameCulled += s.culled;
}

void Graphics::drawTexture(const Rect& r, const Texture& texture, const Color& tint, const Rect& uv) {
  ensureHook();  // so that the next frame starts a fresh overlay list
  // Flips from a top-left to a bottom-left origin: on a screen 720 high, y = 10 with height 50
  // gives a bottom edge at 660.
  Rect bl{r.x, static_cast<float>(Screen::height()) - r.y - r.height, r.width, r.height};
  backend().drawOverlay(texture, bl, uv, tint);
}

// Cuts the rectangle into a 3 by 3 grid and draws each cell with its own part of the texture:
// corners keep their size, edges stretch one way, the middle both ways.
void Graphics::drawTextureBordered(const Rect& r, const Texture& tex, int left, int right, int top, int bottom,
                                   const Color& tint) {
  // At least 1, since the borders are divided by these sizes.
  const float tw = static_cast<float>(std::max(1, tex.width()));
  const float th = static_cast<float>(std::max(1, tex.height()));
  const float xs[4] = {r.x, r.x + left, r.xMax() - right, r.xMax()};
  const float ys[4] = {r.y, r.y + top, r.yMax() - bottom, r.yMax()};
  // Texture v runs bottom-up, screen y top-down.
  const float us[4] = {0, left / tw, 1 - right / tw, 1};
  // With a texture 64 high and borders of 16 this gives 1, 0.75, 0.25, 0.
  const float vs[4] = {1, 1 - top / th, bottom / th, 0};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      // Drops the cells of a zero border, and the middle ones when the borders outgrow the
      // rectangle: 20 + 20 in a width of 30 leaves -10.
      if (cell.width <= 0 || cell.height <= 0) continue;
      // The uv rectangle starts at its lower edge, which is the next entry because vs descends.
      Rect uv{us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]};
      drawTexture(cell, tex, tint, uv);
    }
}

bool Graphics::readScreen(std::vector<uint8_t>& rgba, int& w, int& h) { return backend().readPixels(rgba, w, h); }

bool Graphics::writeScreenshot(const std::string& file) {
  std::vector<uint8_t> px;
  int w = 0, h = 0;
  if (!readScreen(px, w, h) || w <= 0 || h <= 0) {
    Log::warning("no screen to write to " + file);
    return false;
  }
  // 4 channels and a stride of w * 4: the rows are tightly packed, top row first, as the PNG
  // writer takes them.
  if (!stbi_write_png(file.c_str(), w, h, 4, px.data(), w * 4)) {
    Log::error("could not write the screenshot " + file);
    return false;
  }
  Log::info("screenshot written to " + file);
  return true;
}

}  // namespace engine
