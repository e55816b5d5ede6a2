#include "engine/render/null/NullRenderBackend.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// Room for the names a record holds, so that overwriting an entry seldom has to grow them.
constexpr size_t kNameRoom = 48;

void reserveNames(NullRenderBackend::DrawRecord& r) {
  r.camera.reserve(kNameRoom);
  r.object.reserve(kNameRoom);
}
void reserveNames(NullRenderBackend::OverlayRecord& r) { r.texture.reserve(kNameRoom); }
void reserveNames(std::string& s) { s.reserve(kNameRoom); }

// The next entry of a record kept across frames: an old one to overwrite, or a new one.
template <class T>
T& nextEntry(std::vector<T>& entries, size_t& used) {
  if (used == entries.size()) reserveNames(entries.emplace_back());
  return entries[used++];
}

void assignName(std::string& to, const SceneObject* object) {
  if (object) to.assign(object->name());
  else to.clear();
}

}  // namespace

NullRenderBackend::NullRenderBackend() {
  // Records for a busy frame up front: a steady frame then only overwrites them.
  constexpr size_t kDrawRoom = 1024;
  draws_.resize(kDrawRoom);
  for (DrawRecord& r : draws_) reserveNames(r);
}

void NullRenderBackend::beginFrame(int w, int h, const Rect& screen, const Color& clearColor) {
  drawCount_ = overlayCount_ = cameraCount_ = 0;
  width_ = w;
  height_ = h;
  screen_ = screen;
  clear_ = clearColor;
  ++frames_;
}

void NullRenderBackend::beginCamera(const CameraPass& pass) {
  assignName(currentCamera_, pass.camera ? &pass.camera->sceneObject() : nullptr);
  nextEntry(cameras_, cameraCount_).assign(currentCamera_);
}

void NullRenderBackend::draw(const DrawItem& item) {
  DrawRecord& r = nextEntry(draws_, drawCount_);
  r.camera.assign(currentCamera_);
  assignName(r.object, item.object);
  r.layer = item.object ? item.object->layer() : 0;
  r.mesh = item.mesh;
  r.material = item.material;
  r.submesh = item.submesh;
  r.indexCount = item.mesh ? item.mesh->triangles(item.submesh).size() : 0;
}

void NullRenderBackend::drawOverlay(const Texture& texture, const Rect& pixelRect, const Rect& uv, const Color& tint) {
  OverlayRecord& r = nextEntry(overlays_, overlayCount_);
  r.texture.assign(texture.name());
  r.pixelRect = pixelRect;
  r.uv = uv;
  r.tint = tint;
}

bool NullRenderBackend::readPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
  if (width_ <= 0 || height_ <= 0) return false;
  width = width_;
  height = height_;
  // What the frame's clears would have left: black bars around the game screen.
  rgba.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
  uint32_t c = clear_.toRGBA8();
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
      bool inside = screen_.contains({x + 0.5f, (height_ - 1 - y) + 0.5f});
      uint32_t v = inside ? c : 0xff000000u;
      rgba[i] = v & 0xff;
      rgba[i + 1] = (v >> 8) & 0xff;
      rgba[i + 2] = (v >> 16) & 0xff;
      rgba[i + 3] = (v >> 24) & 0xff;
    }
  return true;
}

}  // namespace engine
