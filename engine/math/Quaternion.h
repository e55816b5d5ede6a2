#pragma once
#include "engine/math/Vector3.h"

namespace engine {

// A unit rotation (x, y, z, w). Euler angles are degrees applied z, then x, then y,
// and read back in [0, 360).
struct Quaternion {
  float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
  static Quaternion euler(float xDeg, float yDeg, float zDeg);
  static Quaternion euler(const Vector3& deg) { return euler(deg.x, deg.y, deg.z); }
  static Quaternion angleAxis(float deg, const Vector3& axis);
  // Rotation whose forward (z) is `forward` and whose up is as close to `up` as possible.
  // Stays sound when forward is parallel to up; identity for a zero forward.
  static Quaternion lookRotation(const Vector3& forward, const Vector3& up = Vector3::up());
  static Quaternion fromToRotation(const Vector3& from, const Vector3& to);
  // t is clamped to [0, 1].
  static Quaternion slerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion lerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion inverse(const Quaternion& q);
  static float dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // Angle in degrees between two rotations.
  static float angle(const Quaternion& a, const Quaternion& b);
  static Quaternion rotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

  Vector3 eulerAngles() const;
  Quaternion normalized() const;
  void toAngleAxis(float& deg, Vector3& axis) const;

  Quaternion operator*(const Quaternion& o) const;
  Vector3 operator*(const Vector3& v) const;
  constexpr bool operator==(const Quaternion&) const = default;
};

}  // namespace engine
