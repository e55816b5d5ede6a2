/*
 * Adds a fourth component to a vector so that a Matrix4x4 product can take and return w
 * explicitly. With an affine matrix, w = 1 lets the translation apply and w = 0 leaves it out.
 */
#pragma once
#include "engine/math/Vector3.h"

namespace engine {

struct Vector4 {
  float x = 0.0f, y = 0.0f, z = 0.0f, w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  constexpr Vector4(const Vector3& v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}

  constexpr Vector4 operator+(const Vector4& o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
  constexpr Vector4 operator-(const Vector4& o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
  constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
  constexpr bool operator==(const Vector4&) const = default;
  // Drops w without dividing by it; Matrix4x4::multiplyPoint does the perspective divide.
  constexpr Vector3 xyz() const { return {x, y, z}; }
  static constexpr float dot(const Vector4& a, const Vector4& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
};

}  // namespace engine
