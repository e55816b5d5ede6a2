#include "engine/render/Frustum.h"

#include <cmath>

namespace engine {

Frustum::Frustum(const Matrix4x4& m) {
  auto row = [&](int r) { return Vector3{m(r, 0), m(r, 1), m(r, 2)}; };
  const Vector3 r3 = row(3);
  const float w3 = m(3, 3);
  for (int axis = 0; axis < 3; ++axis) {
    const Vector3 r = row(axis);
    const float w = m(axis, 3);
    planes_[axis * 2] = {r3 + r, w3 + w};      // left, bottom, near
    planes_[axis * 2 + 1] = {r3 - r, w3 - w};  // right, top, far
  }
}

bool Frustum::seesBox(const Matrix4x4& model, const Vector3& min, const Vector3& max, Vector3& centre) const {
  const Vector3 c = (min + max) * 0.5f, e = (max - min) * 0.5f;
  centre = model.multiplyPoint3x4(c);
  // The world box around the placed one: each world axis sums the placed axes' reach.
  Vector3 reach;
  for (int i = 0; i < 3; ++i)
    reach[i] = std::fabs(model(i, 0)) * e.x + std::fabs(model(i, 1)) * e.y + std::fabs(model(i, 2)) * e.z;
  for (const Plane& p : planes_) {
    const float dist = Vector3::dot(p.n, centre) + p.d;
    const float r = std::fabs(p.n.x) * reach.x + std::fabs(p.n.y) * reach.y + std::fabs(p.n.z) * reach.z;
    if (dist + r < 0) return false;
  }
  return true;
}

}  // namespace engine
