#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace engine {

class RenderTexture;

// Sky: the RenderSettings sky gradient behind everything drawn (the background colour unused).
enum class ClearFlags { SolidColor, DepthOnly, Nothing, Sky };

// Renders the objects whose layer is in its culling mask, every frame while enabled (cameras
// in ascending depth; those with a target texture before those that draw to the screen), or
// once on demand with render() (a disabled camera with a target draws only then). Looks along
// its transform's +z.
// Screen points are pixels of the game's screen (Screen::width() x Screen::height()) with the
// origin at the bottom left.
class Camera : public Cloneable<Camera> {
 public:
  Camera() = default;
  Camera(const Camera& o);
  ~Camera() override;

  float fieldOfView() const { return fov_; }  // vertical, degrees
  void setFieldOfView(float f) { fov_ = f; }
  float nearClipPlane() const { return near_; }
  void setNearClipPlane(float n) { near_ = n; }
  float farClipPlane() const { return far_; }
  void setFarClipPlane(float f) { far_ = f; }
  bool orthographic() const { return ortho_; }
  void setOrthographic(bool on) { ortho_ = on; }
  // Half the vertical extent seen by an orthographic camera, in world units.
  float orthographicSize() const { return orthoSize_; }
  void setOrthographicSize(float s) { orthoSize_ = s; }
  ClearFlags clearFlags() const { return clear_; }
  void setClearFlags(ClearFlags c) { clear_ = c; }
  Color backgroundColor() const { return background_; }
  void setBackgroundColor(const Color& c) { background_ = c; }
  float depth() const { return depth_; }
  void setDepth(float d);
  uint32_t cullingMask() const { return cullingMask_; }
  void setCullingMask(uint32_t m) { cullingMask_ = m; }
  // Normalised viewport rectangle of the screen (0..1, bottom-left origin).
  Rect rect() const { return rect_; }
  void setRect(const Rect& r) { rect_ = r; }
  RenderTexture* targetTexture() const { return target_.get(); }
  void setTargetTexture(std::shared_ptr<RenderTexture> t) { target_ = std::move(t); }

  // Renders now, into the target texture when one is set, otherwise into the screen.
  void render();

  // Width / height of the pixel viewport.
  float aspect() const;
  Rect pixelRect() const;
  Matrix4x4 projectionMatrix() const;
  Matrix4x4 worldToCameraMatrix() const;
  // Pixel x, y of a world point, and its distance in front of the camera in z.
  Vector3 worldToScreenPoint(const Vector3& p) const;
  // x, y in pixels, z the distance in front of the camera.
  Vector3 screenToWorldPoint(const Vector3& p) const;
  Vector3 worldToViewportPoint(const Vector3& p) const;

  // The first enabled camera tagged "MainCamera" (nullptr when none).
  static Camera* main();
  // Enabled cameras, in ascending depth (stable for equal depths).
  static const std::vector<Camera*>& allCameras();

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  float fov_ = 60.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  bool ortho_ = false;
  float orthoSize_ = 5.0f;
  ClearFlags clear_ = ClearFlags::SolidColor;
  Color background_{0.19f, 0.30f, 0.47f, 1.0f};
  float depth_ = 0.0f;
  uint32_t cullingMask_ = 0xffffffffu;
  Rect rect_{0, 0, 1, 1};
  std::shared_ptr<RenderTexture> target_;
  bool registered_ = false;
};

}  // namespace engine
