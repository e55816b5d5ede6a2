#pragma once
#include <array>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace game {

// Rotations from a forward direction, matrix to quaternion, norms and tolerant comparison.
class QuatOps {
 public:
  QuatOps() = delete;

  static constexpr std::array<int, 3> s_iNext{1, 2, 0};

  // The rotation whose local z axis points along `forward`, with y kept as close to world
  // up as it can be. A zero forward gives the identity; a forward straight up or down,
  // which has no right axis from world up, takes world x as its right axis.
  static engine::Quaternion QuatFromForwardVec(const engine::Vector3& forward);
  // The same for the horizontal part of forward: a pure heading (identity when vertical).
  static engine::Quaternion QuatFromForwardVecXZ(const engine::Vector3& forward);
  static engine::Quaternion LookAtQuat(const engine::Vector3& lookAt, const engine::Vector3& lookFrom) {
    return QuatFromForwardVec(lookAt - lookFrom);
  }
  // Shoemake's method on the upper-left 3x3 part.
  static engine::Quaternion MatrixToQuat(const engine::Matrix4x4& kRot);

  static float Norm(const engine::Quaternion& q) { return q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w; }
  static float Modulus(const engine::Quaternion& q);
  static float InverseModulus(const engine::Quaternion& q) { return 1.0f / Modulus(q); }
  // Scales q to unit length in place and returns it; the zero quaternion becomes the identity.
  static engine::Quaternion Normalize(engine::Quaternion& quat);

  // MathOps::AboutEqual on w, x, y and z.
  static bool AboutEqual(const engine::Quaternion& a, const engine::Quaternion& b);
  static bool AboutEqual(const engine::Quaternion& a, const engine::Quaternion& b, float epsilon);

 private:
  static engine::Quaternion FromAxes(const engine::Vector3& f, engine::Vector3 right);
};

}  // namespace game
