/*
 * Builds and applies transforms by converting the engine's vectors and quaternions to glm and
 * back. Points are column vectors, so in A * B the matrix B acts first. The projections fall back
 * to identity for the degenerate ranges they test for, and lookAt is built from TRS and inverse.
 */
#include "engine/math/Matrix4x4.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/Mathf.h"

namespace engine {

Matrix4x4 Matrix4x4::translate(const Vector3& t) {
  return Matrix4x4(glm::translate(glm::mat4(1.0f), glm::vec3(t.x, t.y, t.z)));
}

Matrix4x4 Matrix4x4::rotate(const Quaternion& q) {
  // The glm::quat constructor used here takes w first, unlike Quaternion, which stores it last.
  return Matrix4x4(glm::mat4_cast(glm::quat(q.w, q.x, q.y, q.z)));
}

Matrix4x4 Matrix4x4::scale(const Vector3& s) {
  return Matrix4x4(glm::scale(glm::mat4(1.0f), glm::vec3(s.x, s.y, s.z)));
}

Matrix4x4 Matrix4x4::TRS(const Vector3& t, const Quaternion& r, const Vector3& s) {
  glm::mat4 rot = glm::mat4_cast(glm::quat(r.w, r.x, r.y, r.z));
  // Scaling the rotation's columns and then setting the last one gives translate * rotate * scale
  // without two full matrix products.
  rot[0] *= s.x;
  rot[1] *= s.y;
  rot[2] *= s.z;
  rot[3] = glm::vec4(t.x, t.y, t.z, 1.0f);
  return Matrix4x4(rot);
}

Matrix4x4 Matrix4x4::perspective(float fovYDeg, float aspect, float zNear, float zFar) {
  if (aspect <= 0.0f || zFar <= zNear) return identity();
  return Matrix4x4(glm::perspectiveLH_NO(fovYDeg * Mathf::Deg2Rad, aspect, zNear, zFar));
}

Matrix4x4 Matrix4x4::ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  if (right == left || top == bottom || zFar == zNear) return identity();
  return Matrix4x4(glm::orthoLH_NO(left, right, bottom, top, zNear, zFar));
}

Matrix4x4 Matrix4x4::lookAt(const Vector3& eye, const Vector3& target, const Vector3& up) {
  Quaternion r = Quaternion::lookRotation(target - eye, up);
  // The eye's placement maps view space to world space, so its inverse is the view matrix. If eye
  // and target coincide, lookRotation yields identity and only the translation remains.
  return TRS(eye, r, Vector3::one()).inverse();
}

Vector4 Matrix4x4::operator*(const Vector4& v) const {
  glm::vec4 r = m * glm::vec4(v.x, v.y, v.z, v.w);
  return {r.x, r.y, r.z, r.w};
}

Vector3 Matrix4x4::multiplyPoint(const Vector3& p) const {
  glm::vec4 r = m * glm::vec4(p.x, p.y, p.z, 1.0f);
  // The divide is skipped for w = 1, where it changes nothing, and for w = 0, where it would give
  // infinities or NaN.
  if (r.w != 0.0f && r.w != 1.0f) return {r.x / r.w, r.y / r.w, r.z / r.w};
  return {r.x, r.y, r.z};
}

Vector3 Matrix4x4::multiplyPoint3x4(const Vector3& p) const {
  glm::vec4 r = m * glm::vec4(p.x, p.y, p.z, 1.0f);
  return {r.x, r.y, r.z};
}

Vector3 Matrix4x4::multiplyVector(const Vector3& v) const {
  // With w = 0 the translation column drops out, so directions are rotated and scaled but not
  // moved.
  glm::vec4 r = m * glm::vec4(v.x, v.y, v.z, 0.0f);
  return {r.x, r.y, r.z};
}

Matrix4x4 Matrix4x4::inverse() const { return Matrix4x4(glm::inverse(m)); }
Matrix4x4 Matrix4x4::transpose() const { return Matrix4x4(glm::transpose(m)); }

}  // namespace engine
