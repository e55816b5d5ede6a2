/*
 * Turns a camera's settings and its transform into pixel rectangles, matrices and point
 * conversions, and enters the camera in the list that Graphics draws from. The conversions build
 * on one another: pixelRect() gives aspect(), which shapes projectionMatrix(), which the
 * world-to-viewport and world-to-screen conversions go through. Nothing is cached, so a change of
 * screen, target or transform counts from the next call.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

namespace engine {

// registered_ is left out and starts false: it tells whether this very object is in Graphics'
// list, and the copy is not. The target texture is shared with the original.
Camera::Camera(const Camera& o)
    : Cloneable<Camera>(o),
      fov_(o.fov_),
      near_(o.near_),
      far_(o.far_),
      ortho_(o.ortho_),
      orthoSize_(o.orthoSize_),
      clear_(o.clear_),
      background_(o.background_),
      depth_(o.depth_),
      cullingMask_(o.cullingMask_),
      rect_(o.rect_),
      target_(o.target_) {}

Camera::~Camera() {
  if (registered_) Graphics::removeCamera(this);
}

void Camera::onEnable() {
  Graphics::addCamera(this);
  registered_ = true;
}

void Camera::onDisable() {
  Graphics::removeCamera(this);
  registered_ = false;
}

void Camera::setDepth(float d) {
  depth_ = d;
  if (registered_) Graphics::cameraDepthChanged();
}

void Camera::render() { Graphics::renderCamera(*this); }

Rect Camera::pixelRect() const {
  float w = target_ ? static_cast<float>(target_->width()) : static_cast<float>(Screen::width());
  float h = target_ ? static_cast<float>(target_->height()) : static_cast<float>(Screen::height());
  return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

float Camera::aspect() const {
  Rect r = pixelRect();
  return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::projectionMatrix() const {
  float a = aspect();
  if (ortho_) return Matrix4x4::ortho(-orthoSize_ * a, orthoSize_ * a, -orthoSize_, orthoSize_, near_, far_);
  return Matrix4x4::perspective(fov_, a, near_, far_);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  // The scale is fixed at one, so that a scaled object does not stretch the view.
  return Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one()).inverse();
}

Vector3 Camera::worldToViewportPoint(const Vector3& p) const {
  Vector3 v = worldToCameraMatrix().multiplyPoint3x4(p);
  Vector4 c = projectionMatrix() * Vector4{v.x, v.y, v.z, 1.0f};
  // Under perspective a point level with the camera has w = 0; the floor keeps the divisions
  // finite.
  float w = std::fabs(c.w) > 1e-8f ? c.w : 1e-8f;
  return {(c.x / w + 1.0f) * 0.5f, (c.y / w + 1.0f) * 0.5f, v.z};
}

Vector3 Camera::worldToScreenPoint(const Vector3& p) const {
  Vector3 vp = worldToViewportPoint(p);
  Rect r = pixelRect();
  return {r.x + vp.x * r.width, r.y + vp.y * r.height, vp.z};
}

Vector3 Camera::screenToWorldPoint(const Vector3& p) const {
  Rect r = pixelRect();
  float nx = r.width > 0 ? (p.x - r.x) / r.width * 2.0f - 1.0f : 0.0f;
  float ny = r.height > 0 ? (p.y - r.y) / r.height * 2.0f - 1.0f : 0.0f;
  float a = aspect();
  Vector3 v;
  if (ortho_) {
    v = {nx * orthoSize_ * a, ny * orthoSize_, p.z};
  } else {
    // Half the view's height at distance 1: with 60 degrees it is 0.577, so at p.z = 10 the top
    // edge (ny = 1) lies 5.77 above the axis.
    float t = std::tan(fov_ * Mathf::Deg2Rad * 0.5f);
    v = {nx * p.z * t * a, ny * p.z * t, p.z};
  }
  const Transform& tr = transform();
  return Matrix4x4::TRS(tr.position(), tr.rotation(), Vector3::one()).multiplyPoint3x4(v);
}

Camera* Camera::main() {
  // The list is in ascending depth, so of several tagged cameras the one with the lowest depth
  // wins.
  for (Camera* c : Graphics::cameras())
    if (c->sceneObject().compareTag("MainCamera")) return c;
  return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return Graphics::cameras(); }

}  // namespace engine
