/*
 * Implements rotations on top of glm, with toGlm and fromGlm bridging the different component
 * orders. Inputs that define no rotation, such as a zero axis or a zero quaternion, give identity
 * instead of NaN. Since q and -q are the same rotation, the comparing and blending methods have to
 * allow for either sign. The Euler order set in euler is the one eulerAngles takes apart, so the
 * two must change together.
 */
#include "engine/math/Quaternion.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/Mathf.h"

namespace engine {
namespace {
glm::quat toGlm(const Quaternion& q) { return glm::quat(q.w, q.x, q.y, q.z); }
Quaternion fromGlm(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
}  // namespace

Quaternion Quaternion::euler(float xDeg, float yDeg, float zDeg) {
  glm::quat qx = glm::angleAxis(xDeg * Mathf::Deg2Rad, glm::vec3(1, 0, 0));
  glm::quat qy = glm::angleAxis(yDeg * Mathf::Deg2Rad, glm::vec3(0, 1, 0));
  glm::quat qz = glm::angleAxis(zDeg * Mathf::Deg2Rad, glm::vec3(0, 0, 1));
  // The rightmost factor acts first: z, then x, then y.
  return fromGlm(qy * qx * qz);
}

Quaternion Quaternion::angleAxis(float deg, const Vector3& axis) {
  Vector3 n = axis.normalized();
  if (n.sqrMagnitude() == 0.0f) return identity();
  return fromGlm(glm::angleAxis(deg * Mathf::Deg2Rad, glm::vec3(n.x, n.y, n.z)));
}

Quaternion Quaternion::lookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 f = forward.normalized();
  if (f.sqrMagnitude() == 0.0f) return identity();
  Vector3 r = Vector3::cross(up, f);
  // The cross product vanishes when up and forward are parallel, or when up is zero, leaving no
  // right axis to normalise.
  if (r.sqrMagnitude() < 1e-10f) {
    // Forward is parallel to up: pitch onto it as from the identity, so that looking
    // down keeps world forward as up and looking up keeps world back.
    Vector3 alt = std::fabs(f.z) >= 0.9f        ? Vector3::up()
                  : Vector3::dot(f, up) > 0.0f ? Vector3::back()
                                                : Vector3::forward();
    // Looking straight down with the default up, alt is (0, 0, 1) and f is (0, -1, 0), so r comes
    // out as (1, 0, 0) and the new up as (0, 0, 1).
    r = Vector3::cross(alt, f);
  }
  r = r.normalized();
  // Recomputing up from f and r makes the three axes orthogonal even when the given up was tilted;
  // quat_cast needs a pure rotation matrix.
  Vector3 u = Vector3::cross(f, r);
  glm::mat3 m(glm::vec3(r.x, r.y, r.z), glm::vec3(u.x, u.y, u.z), glm::vec3(f.x, f.y, f.z));
  return fromGlm(glm::normalize(glm::quat_cast(m)));
}

Quaternion Quaternion::fromToRotation(const Vector3& from, const Vector3& to) {
  Vector3 a = from.normalized(), b = to.normalized();
  if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
  float d = Vector3::dot(a, b);
  if (d > 1.0f - 1e-6f) return identity();
  // For opposite directions the cross product and 1 + d both approach zero, so the general formula
  // has no usable axis. Any perpendicular axis serves for the half turn; up replaces right when a
  // lies along x.
  if (d < -1.0f + 1e-6f) {
    Vector3 axis = Vector3::cross(Vector3::right(), a);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::cross(Vector3::up(), a);
    return angleAxis(180.0f, axis);
  }
  Vector3 c = Vector3::cross(a, b);
  // Normalising (cross, 1 + dot) gives the half-angle form without trigonometry. From x to y it is
  // (0, 0, 1, 1), which becomes 90 degrees about z.
  return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quaternion Quaternion::slerp(const Quaternion& a, const Quaternion& b, float t) {
  return fromGlm(glm::slerp(toGlm(a), toGlm(b), Mathf::clamp01(t)));
}

Quaternion Quaternion::lerp(const Quaternion& a, const Quaternion& b, float t) {
  t = Mathf::clamp01(t);
  // Flipping b when the dot product is negative blends along the shorter arc.
  float s = dot(a, b) < 0.0f ? -1.0f : 1.0f;
  Quaternion r{a.x + (s * b.x - a.x) * t, a.y + (s * b.y - a.y) * t, a.z + (s * b.z - a.z) * t,
               a.w + (s * b.w - a.w) * t};
  return r.normalized();
}

Quaternion Quaternion::inverse(const Quaternion& q) {
  float n = dot(q, q);
  if (n < 1e-20f) return identity();
  // Dividing the conjugate by the squared length gives a true inverse even for a quaternion that
  // isn't unit: w = 2 becomes 0.5.
  return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

float Quaternion::angle(const Quaternion& a, const Quaternion& b) {
  float d = std::fabs(dot(a, b));
  // Rotations less than about 0.16 degrees apart count as equal, because acos is very sensitive to
  // rounding near 1. rotateTowards relies on the exact 0 to snap to its target and avoid dividing
  // by zero.
  if (d > 1.0f - 1e-6f) return 0.0f;
  return 2.0f * std::acos(Mathf::clamp(d, 0.0f, 1.0f)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::rotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  float a = angle(from, to);
  if (a == 0.0f) return to;
  return slerp(from, to, std::fmin(1.0f, maxDegrees / a));
}

Vector3 Quaternion::eulerAngles() const {
  // Rotation matrix rows of q = Ry * Rx * Rz.
  Quaternion q = normalized();
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  float m00 = 1 - 2 * (yy + zz), m02 = 2 * (xz + wy);
  float m10 = 2 * (xy + wz), m11 = 1 - 2 * (xx + zz), m12 = 2 * (yz - wx);
  float m20 = 2 * (xz - wy), m22 = 1 - 2 * (xx + yy);
  // In this rotation order m12 is -sin(x). Rounding can push it just past 1, where asin would
  // return NaN.
  float sx = Mathf::clamp(-m12, -1.0f, 1.0f);
  float ex = std::asin(sx), ey, ez;
  if (std::fabs(sx) < 0.99999f) {
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else {
    // With x near 90 or -90 degrees, y and z turn about the same axis and can't be told apart. All
    // of the turn goes to y: euler(90, 30, 10) reads back as about (90, 20, 0).
    ey = std::atan2(-m20, m00);
    ez = 0.0f;
  }
  auto wrap = [](float rad) {
    float d = Mathf::wrapAngle360(rad * Mathf::Rad2Deg);
    // Snap tiny negatives that wrapped to just under 360.
    return d > 360.0f - 1e-4f ? 0.0f : d;
  };
  return {wrap(ex), wrap(ey), wrap(ez)};
}

Quaternion Quaternion::normalized() const {
  float n = std::sqrt(dot(*this, *this));
  if (n < 1e-12f) return identity();
  return {x / n, y / n, z / n, w / n};
}

void Quaternion::toAngleAxis(float& deg, Vector3& axis) const {
  Quaternion q = normalized();
  // Using the sign with w >= 0 keeps the angle within 0..180: 270 degrees about y comes back as 90
  // about -y.
  if (q.w < 0) q = {-q.x, -q.y, -q.z, -q.w};
  deg = 2.0f * std::acos(Mathf::clamp(q.w, -1.0f, 1.0f)) * Mathf::Rad2Deg;
  float s = std::sqrt(std::fmax(0.0f, 1.0f - q.w * q.w));
  // A rotation near zero has no definite axis, so x is reported rather than dividing by almost
  // nothing.
  axis = s < 1e-6f ? Vector3::right() : Vector3{q.x / s, q.y / s, q.z / s};
}

Quaternion Quaternion::operator*(const Quaternion& o) const { return fromGlm(toGlm(*this) * toGlm(o)); }

Vector3 Quaternion::operator*(const Vector3& v) const {
  glm::vec3 r = toGlm(*this) * glm::vec3(v.x, v.y, v.z);
  return {r.x, r.y, r.z};
}

}  // namespace engine
