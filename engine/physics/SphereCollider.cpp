/*
 * Turns a centre and radius into a capsule of zero length, sized by the longest matrix column.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::setRadius(float r) {
  // NaN or infinity becomes 0; a negative radius loses its sign.
  radius_ = std::isfinite(r) ? std::fabs(r) : 0.0f;
  markShapeDirty();
}

WorldShape SphereCollider::shapeFor(const Matrix4x4& m) const {
  float scale = 0.0f;
  for (int i = 0; i < 3; ++i) scale = std::max(scale, Vector3{m(0, i), m(1, i), m(2, i)}.magnitude());
  const Vector3 c = m.multiplyPoint3x4(center());
  return WorldShape::capsule(c, c, radius_ * scale);
}

}  // namespace engine
