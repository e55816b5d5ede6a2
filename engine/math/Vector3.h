/*
 * Supplies the vector arithmetic that the rotations, matrices and colliders are built on. Most
 * operations return new values, and only the compound assignments and the mutable index change a
 * vector in place. Methods that need a direction handle a near-zero length explicitly, while plain
 * division doesn't check its divisor.
 */
#pragma once
#include <cmath>

namespace engine {

// Left-handed, y up, z forward.
struct Vector3 {
  float x = 0.0f, y = 0.0f, z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 down() { return {0, -1, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  static constexpr Vector3 back() { return {0, 0, -1}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }
  static constexpr Vector3 left() { return {-1, 0, 0}; }

  constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(const Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vector3& operator-=(const Vector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
  // Compares components exactly, with no tolerance; Collider::refresh uses it to notice even the
  // smallest move.
  constexpr bool operator==(const Vector3&) const = default;
  // Indices other than 0 and 1 all select z, so there is no range check to rely on.
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  // Avoids the square root, but thresholds compared with it must be squared too: 1e-10 here means
  // a length of 1e-5.
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  // The zero vector when the length is at most 1e-5.
  Vector3 normalized() const {
    float m = magnitude();
    return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
  }

  static constexpr float dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Operand order sets the sign: cross(up, forward) is right, and swapping them gives left.
  // Parallel inputs give zero.
  static constexpr Vector3 cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static constexpr Vector3 scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
  static Vector3 lerp(const Vector3& a, const Vector3& b, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return a + (b - a) * t;
  }
  static constexpr Vector3 lerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
  static Vector3 moveTowards(const Vector3& cur, const Vector3& target, float maxDelta) {
    Vector3 d = target - cur;
    float m = d.magnitude();
    // Returning the target itself avoids overshoot and rounding drift. Going from x = 0 to 10 in
    // steps of 4 gives 4, 8, then exactly 10. The zero test matters for a negative maxDelta, where
    // the division would otherwise be 0 / 0.
    if (m <= maxDelta || m == 0.0f) return target;
    return cur + d / m * maxDelta;
  }
  static Vector3 project(const Vector3& v, const Vector3& onNormal) {
    float sq = dot(onNormal, onNormal);
    if (sq < 1e-12f) return {};
    // Dividing by the squared length means onNormal need not be unit: (3, 4, 0) onto (2, 0, 0)
    // gives 6 / 4 = 1.5 times it, or (3, 0, 0).
    return onNormal * (dot(v, onNormal) / sq);
  }
  // Unsigned angle in degrees between two directions; 0 when either is (near) zero.
  static float angle(const Vector3& a, const Vector3& b);
  // Works per component, so the result may equal neither input: (1, 5, 0) and (2, 3, 0) give (1,
  // 3, 0). Bounds::merged depends on this.
  static Vector3 min(const Vector3& a, const Vector3& b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
  }
  static Vector3 max(const Vector3& a, const Vector3& b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
  }
};

constexpr Vector3 operator*(float s, const Vector3& v) { return v * s; }

}  // namespace engine
