#include "engine/render/null/NullRenderBackend.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

void NullRenderBackend::beginFrame(int w, int h, const Rect& screen, const Color& clearColor) {
  draws_.clear();
  overlays_.clear();
  cameras_.clear();
  width_ = w;
  height_ = h;
  screen_ = screen;
  clear_ = clearColor;
  ++frames_;
}

void NullRenderBackend::beginCamera(const CameraPass& pass) {
  currentCamera_ = pass.camera ? pass.camera->sceneObject().name() : std::string();
  cameras_.push_back(currentCamera_);
}

void NullRenderBackend::draw(const DrawItem& item) {
  DrawRecord r;
  r.camera = currentCamera_;
  r.object = item.object ? item.object->name() : std::string();
  r.layer = item.object ? item.object->layer() : 0;
  r.mesh = item.mesh;
  r.material = item.material;
  r.submesh = item.submesh;
  r.indexCount = item.mesh ? item.mesh->triangles(item.submesh).size() : 0;
  draws_.push_back(std::move(r));
}

void NullRenderBackend::drawOverlay(const Texture& texture, const Rect& pixelRect, const Rect& uv, const Color& tint) {
  overlays_.push_back({texture.name(), pixelRect, uv, tint});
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
