/*
 * Reduces a capsule to a world-space segment and a radius, taking the scale from the lengths of
 * the matrix columns. Each setter marks the cached shape dirty so that the next refresh rebuilds
 * it.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Infinity and NaN become 0, and negative sizes lose their sign.
float finiteSize(float v) { return std::isfinite(v) ? std::fabs(v) : 0.0f; }
}  // namespace

void CapsuleCollider::setRadius(float r) {
  radius_ = finiteSize(r);
  markShapeDirty();
}

void CapsuleCollider::setHeight(float h) {
  height_ = finiteSize(h);
  markShapeDirty();
}

void CapsuleCollider::setDirection(Direction d) {
  direction_ = d;
  markShapeDirty();
}

WorldShape CapsuleCollider::shapeFor(const Matrix4x4& m) const {
  const int k = static_cast<int>(direction_);
  float axisScale = 0.0f, across = 0.0f;
  Vector3 axisDir;
  for (int i = 0; i < 3; ++i) {
    const Vector3 col{m(0, i), m(1, i), m(2, i)};
    const float len = col.magnitude();
    if (i == k) {
      axisScale = len;
      axisDir = len > 1e-12f ? col / len : Vector3::up();
    } else {
      across = std::max(across, len);
    }
  }
  const float r = radius_ * across;
  // Height includes both caps: height 2 and radius 0.5 at unit scale leave 0.5 either side of the
  // centre. The clamp at 0 yields a sphere.
  const float halfSegment = std::max(0.0f, height_ * axisScale * 0.5f - r);
  const Vector3 c = m.multiplyPoint3x4(center());
  return WorldShape::capsule(c - axisDir * halfSegment, c + axisDir * halfSegment, r);
}

}  // namespace engine
