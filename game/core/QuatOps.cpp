/*
 * Builds rotations by turning a forward vector into three perpendicular axes, writing them as
 * matrix columns and converting that matrix to a quaternion. Both forward functions normalize
 * first and pass FromAxes a unit or exactly zero vector, which it relies on.
 */
#include "game/core/QuatOps.h"

#include <cmath>

#include "game/core/MathOps.h"

namespace game {

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;

namespace {
constexpr float kTiny = 1e-5f;

// Returns an exact zero for tiny lengths, so callers can test with == and no division blows up.
Vector3 normalizedOrZero(const Vector3& v) {
  const float len = v.magnitude();
  return len > kTiny ? v / len : Vector3::zero();
}
}  // namespace

// The right axis passed in is world up cross f, shorter than unit when f is tilted, hence the
// normalizing. Forward (0,0,1) gives right (1,0,0) and up (0,1,0).
Quaternion QuatOps::FromAxes(const Vector3& f, Vector3 right) {
  if (f == Vector3::zero()) return Quaternion::identity();
  right = normalizedOrZero(right);
  if (right == Vector3::zero()) right = Vector3::right();
  const Vector3 up = Vector3::cross(f, right);
  Matrix4x4 m;
  for (int row = 0; row < 3; ++row) {
    m(row, 0) = right[row];
    m(row, 1) = up[row];
    m(row, 2) = f[row];
  }
  m(3, 3) = 0.0f;
  return MatrixToQuat(m);
}

Quaternion QuatOps::QuatFromForwardVec(const Vector3& forward) {
  const Vector3 f = normalizedOrZero(forward);
  return FromAxes(f, Vector3{f.z, 0.0f, -f.x});
}

Quaternion QuatOps::QuatFromForwardVecXZ(const Vector3& forward) {
  const Vector3 f = normalizedOrZero(Vector3{forward.x, 0.0f, forward.z});
  return FromAxes(f, Vector3{f.z, 0.0f, -f.x});
}

Quaternion QuatOps::MatrixToQuat(const Matrix4x4& m) {
  Quaternion q;
  const float trace = m(0, 0) + m(1, 1) + m(2, 2);
  // For a rotation matrix the trace is 4w² - 1, so a positive one keeps w above 0.5 and the
  // division well conditioned. The identity has trace 3: s = 2, w = 1.
  if (trace > 0.0f) {
    float s = std::sqrt(trace + 1.0f);
    q.w = s * 0.5f;
    s = 0.5f / s;
    q.x = (m(2, 1) - m(1, 2)) * s;
    q.y = (m(0, 2) - m(2, 0)) * s;
    q.z = (m(1, 0) - m(0, 1)) * s;
    return q;
  }
  // Otherwise solve for the largest of x, y, z first, again to divide by a large number. A half
  // turn about y has diagonal (-1, 1, -1): i = 1, s = 2, y = 1, w = 0.
  int i = m(1, 1) > m(0, 0) ? 1 : 0;
  if (m(2, 2) > m(i, i)) i = 2;
  const int j = s_iNext[static_cast<size_t>(i)];
  const int k = s_iNext[static_cast<size_t>(j)];
  float s = std::sqrt(m(i, i) - m(j, j) - m(k, k) + 1.0f);
  float xyz[3];
  xyz[i] = s * 0.5f;
  s = 0.5f / s;
  q.w = (m(k, j) - m(j, k)) * s;
  xyz[j] = (m(j, i) + m(i, j)) * s;
  xyz[k] = (m(k, i) + m(i, k)) * s;
  q.x = xyz[0];
  q.y = xyz[1];
  q.z = xyz[2];
  return q;
}

float QuatOps::Modulus(const Quaternion& q) { return std::sqrt(Norm(q)); }

Quaternion QuatOps::Normalize(Quaternion& quat) {
  const float mod = Modulus(quat);
  // Written as a negated test so that a NaN modulus also ends as the identity.
  if (!(mod > 0.0f)) {
    quat = Quaternion::identity();
    return quat;
  }
  const float inv = 1.0f / mod;
  quat = Quaternion{quat.x * inv, quat.y * inv, quat.z * inv, quat.w * inv};
  return quat;
}

bool QuatOps::AboutEqual(const Quaternion& a, const Quaternion& b) { return AboutEqual(a, b, MathOps::ms_Epsilon); }

bool QuatOps::AboutEqual(const Quaternion& a, const Quaternion& b, float eps) {
  return MathOps::AboutEqual(a.w, b.w, eps) && MathOps::AboutEqual(a.x, b.x, eps) &&
         MathOps::AboutEqual(a.y, b.y, eps) && MathOps::AboutEqual(a.z, b.z, eps);
}

}  // namespace game
