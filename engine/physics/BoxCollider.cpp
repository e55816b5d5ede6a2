/*
 * Turns a local box into a world-space one by splitting each matrix column into a unit axis and a
 * scale.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace engine {

void BoxCollider::setSize(const Vector3& s) {
  size_ = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
  markShapeDirty();
}

WorldShape BoxCollider::shapeFor(const Matrix4x4& m) const {
  Vector3 axes[3];
  Vector3 half;
  for (int i = 0; i < 3; ++i) {
    const Vector3 col{m(0, i), m(1, i), m(2, i)};
    const float len = col.magnitude();
    // An axis scaled to zero has no direction, so a world axis stands in.
    axes[i] = len > 1e-12f ? col / len : (i == 0 ? Vector3::right() : i == 1 ? Vector3::up() : Vector3::forward());
    half[i] = size_[i] * 0.5f * len;
  }
  return WorldShape::box(m.multiplyPoint3x4(center()), axes, half);
}

}  // namespace engine
