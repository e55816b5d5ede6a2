#pragma once
#include <glm/mat4x4.hpp>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// A 4x4 matrix indexed m(row, col); column vectors, so a point p maps to M * p.
struct Matrix4x4 {
  glm::mat4 m{1.0f};  // glm is column-major: m[col][row]

  constexpr Matrix4x4() = default;
  explicit Matrix4x4(const glm::mat4& g) : m(g) {}

  static Matrix4x4 identity() { return {}; }
  static Matrix4x4 translate(const Vector3& t);
  static Matrix4x4 rotate(const Quaternion& q);
  static Matrix4x4 scale(const Vector3& s);
  static Matrix4x4 TRS(const Vector3& t, const Quaternion& r, const Vector3& s);
  // Left-handed perspective projection to GL clip space (depth -1..1); fov in degrees.
  static Matrix4x4 perspective(float fovYDeg, float aspect, float zNear, float zFar);
  // Left-handed orthographic projection to GL clip space.
  static Matrix4x4 ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  // View matrix of an eye at `eye` looking at `target` (left-handed).
  static Matrix4x4 lookAt(const Vector3& eye, const Vector3& target, const Vector3& up);

  float operator()(int row, int col) const { return m[col][row]; }
  float& operator()(int row, int col) { return m[col][row]; }
  Matrix4x4 operator*(const Matrix4x4& o) const { return Matrix4x4(m * o.m); }
  Vector4 operator*(const Vector4& v) const;

  Vector3 multiplyPoint(const Vector3& p) const;   // with the perspective divide
  Vector3 multiplyPoint3x4(const Vector3& p) const;
  Vector3 multiplyVector(const Vector3& v) const;
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;
  Vector3 getPosition() const { return {m[3][0], m[3][1], m[3][2]}; }
  const float* data() const { return &m[0][0]; }
};

}  // namespace engine
