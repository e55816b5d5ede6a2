#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

class Material;
class SceneObject;

// One submesh of a mesh with one material.
struct DrawItem {
  const Mesh* mesh = nullptr;
  int submesh = 0;
  const Material* material = nullptr;
  Matrix4x4 model;
  const SceneObject* object = nullptr;
  uint64_t sortKey = 0;
  float viewDepth = 0.0f;
};

// Everything a backend needs to draw one camera.
struct CameraPass {
  const Camera* camera = nullptr;
  Matrix4x4 view;
  Matrix4x4 projection;
  Rect viewport;  // pixels of the target, bottom-left origin
  ClearFlags clear = ClearFlags::SolidColor;
  Color background;
  RenderTexture* target = nullptr;
  Vector3 eye;
  bool fog = false;
  int fogMode = 0;
  Color fogColor;
  float fogDensity = 0, fogStart = 0, fogEnd = 0;
  Vector3 lightDirection{0, -1, 0};
  Color lightColor;
  Color ambient;        // the hemisphere's sky half
  Color ambientGround;  // and its ground half
  bool hasLight = false;
  Color skyTop, skyHorizon;
  float skyTopSine = 0.5f;  // sine of the elevation where the sky reaches its top colour
};

// The drawing back end. Handles stored in Mesh/Texture GpuSlots are the backend's own; a slot
// whose generation differs from the backend's is stale and is uploaded again.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual const char* name() const = 0;
  virtual bool isReal() const { return false; }
  uint32_t generation() const { return generation_; }

  // The drawable's size and the letterboxed game screen inside it (pixels, bottom-left).
  virtual void beginFrame(int drawableWidth, int drawableHeight, const Rect& screen, const Color& clearColor) = 0;
  virtual void beginCamera(const CameraPass& pass) = 0;
  virtual void draw(const DrawItem& item) = 0;
  virtual void endCamera() = 0;
  // Overlay quad in screen pixels with a bottom-left origin, uv in texture space.
  virtual void drawOverlay(const Texture& texture, const Rect& pixelRect, const Rect& uv, const Color& tint) = 0;
  virtual bool readPixels(std::vector<uint8_t>& rgbaTopRowFirst, int& width, int& height) = 0;
  virtual bool readRenderTexture(RenderTexture&) { return false; }
  virtual void releaseMesh(Mesh::GpuSlot&) {}
  virtual void releaseTexture(Texture::GpuSlot&) {}

 protected:
  RenderBackend();

 private:
  uint32_t generation_;
};

}  // namespace engine
