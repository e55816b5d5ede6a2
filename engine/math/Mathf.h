#pragma once
#include <algorithm>
#include <cmath>

namespace engine {

// Scalar helpers shared by the math types. Angles are in degrees unless a name says otherwise.
namespace Mathf {
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// Strict tolerance: |a - b| < Epsilon counts as equal.
inline constexpr float Epsilon = 1e-5f;

inline float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }
inline int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float inverseLerp(float a, float b, float v) {
  return std::fabs(b - a) < 1e-12f ? 0.0f : clamp01((v - a) / (b - a));
}
inline bool approximately(float a, float b) { return std::fabs(a - b) < Epsilon; }
inline float sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
inline float moveTowards(float cur, float target, float maxDelta) {
  if (std::fabs(target - cur) <= maxDelta) return target;
  return cur + sign(target - cur) * maxDelta;
}
// Wraps an angle into [0, 360).
inline float wrapAngle360(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0.0f) r += 360.0f;
  if (r >= 360.0f) r -= 360.0f;
  return r;
}
// Shortest signed difference from a to b, in (-180, 180].
inline float deltaAngle(float a, float b) {
  float d = std::fmod(b - a, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}
inline float smoothStep(float from, float to, float t) {
  t = clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}
inline float repeat(float t, float length) {
  if (length <= 0.0f) return 0.0f;
  return clamp(t - std::floor(t / length) * length, 0.0f, length);
}
inline float pingPong(float t, float length) {
  if (length <= 0.0f) return 0.0f;
  t = repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}
}  // namespace Mathf

}  // namespace engine
