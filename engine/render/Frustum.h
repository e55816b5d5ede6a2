#pragma once
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {

// The six planes of a camera's view volume, from its projection * view matrix (clip space
// x, y, z within -w..w). Tests boxes conservatively: a box is dropped only when it lies
// wholly outside one plane.
class Frustum {
 public:
  explicit Frustum(const Matrix4x4& viewProjection);
  // Whether the box [min, max] placed by `model` may be seen; `centre` gets its world centre.
  bool seesBox(const Matrix4x4& model, const Vector3& min, const Vector3& max, Vector3& centre) const;

 private:
  struct Plane {
    Vector3 n;
    float d;
  };
  Plane planes_[6];
};

}  // namespace engine
