/*
 * Solves small geometry and ordering problems with pure functions; the only outside state is the
 * random generator the shuffles draw from. The shorter distance overloads and the nearest-point
 * queries feed the fullest overload, so each formula lives in one place. Directions need not be
 * unit length: line parameters count in multiples of the direction given, and the point on a line
 * is start + dir * parameter.
 */
#include "game/core/MathOps.h"

#include <cmath>
#include <utility>

#include "engine/core/Random.h"

namespace game {

using engine::Vector3;

bool MathOps::AboutEqual(float valA, float valB, float epsilon) { return std::fabs(valA - valB) < epsilon; }

// Subtracts in double and narrows only the difference; narrowing the operands first could round
// away a small gap between large values.
bool MathOps::AboutEqual(double valA, double valB) {
  return std::fabs(static_cast<float>(valA - valB)) < ms_Epsilon;
}

bool MathOps::AboutEqual(const Vector3& a, const Vector3& b) {
  return AboutEqual(a.x, b.x) && AboutEqual(a.y, b.y) && AboutEqual(a.z, b.z);
}

float MathOps::Clamp(float val, float min, float max) {
  if (val < min) return min;
  if (val > max) return max;
  return val;
}

int MathOps::Clamp(int val, int min, int max) {
  if (val < min) return min;
  if (val < max) return val;
  return max;
}

// Maps 0 to 0, 0.5 to 0.5 and 1 to 1. For t = 0.25, u is 0.5 and the result (1 - 0.125) / 2 =
// 0.4375.
float MathOps::EaseInEaseOut(float t) {
  const float u = 1.0f - 2.0f * t;
  return (1.0f - u * u * u) * 0.5f;
}

Vector3 MathOps::EaseInEaseOut(const Vector3& max, const Vector3& vec) {
  // Each axis is divided by its max below, so one near-zero axis leaves all three uneased.
  if (AboutEqual(max.x, 0.0f) || AboutEqual(max.y, 0.0f) || AboutEqual(max.z, 0.0f)) return vec;
  return {max.x * EaseInEaseOut(vec.x / max.x), max.y * EaseInEaseOut(vec.y / max.y),
          max.z * EaseInEaseOut(vec.z / max.z)};
}

float MathOps::SquaredDistancePointLine(const Vector3& point, const Vector3& start, const Vector3& dir, float& t,
                                        Vector3& pointToStartDiff) {
  pointToStartDiff = point - start;
  const float dd = Vector3::dot(dir, dir);
  t = dd > 0.0f ? Vector3::dot(dir, pointToStartDiff) / dd : 0.0f;
  return (pointToStartDiff - dir * t).sqrMagnitude();
}

float MathOps::SquaredDistancePointLine(const Vector3& point, const Vector3& start, const Vector3& dir,
                                        Vector3& pointToStartDiff) {
  float t = 0.0f;
  return SquaredDistancePointLine(point, start, dir, t, pointToStartDiff);
}

float MathOps::SquaredDistancePointLine(const Vector3& point, const Vector3& start, const Vector3& dir) {
  Vector3 diff;
  return SquaredDistancePointLine(point, start, dir, diff);
}

Vector3 MathOps::NearestPointPointLine(const Vector3& point, const Vector3& start, const Vector3& dir) {
  float t = 0.0f;
  Vector3 diff;
  SquaredDistancePointLine(point, start, dir, t, diff);
  return start + dir * t;
}

float MathOps::SquaredDistanceLineLine(const Vector3& start0, const Vector3& dir0, const Vector3& start1,
                                       const Vector3& dir1, float& s, float& t) {
  const float a00 = Vector3::dot(dir0, dir0);
  const float a11 = Vector3::dot(dir1, dir1);
  const float a01 = -Vector3::dot(dir0, dir1);
  const Vector3 diff = start0 - start1;
  const float b0 = Vector3::dot(dir0, diff);
  const float c = Vector3::dot(diff, diff);
  const float det = a00 * a11 - a01 * a01;
  // The determinant is zero for parallel lines and is the divisor below. Example: start0 (0,0,0),
  // dir0 (1,0,0), start1 (2,3,0), dir1 (0,0,1) give b0 = -2, c = 13, det = 1, so s = 2, t = 0 and
  // the result is 2 * (2 - 4) + 13 = 9, a distance of 3.
  if (det >= ms_Epsilon) {
    const float b1 = -Vector3::dot(dir1, diff);
    s = (a01 * b1 - a11 * b0) / det;
    t = (a01 * b0 - a00 * b1) / det;
    return s * (a00 * s + a01 * t + 2.0f * b0) + t * (a01 * s + a11 * t + 2.0f * b1) + c;
  }
  // Parallel within tolerance; a zero first direction stands for the point start0.
  s = a00 > 0.0f ? -b0 / a00 : 0.0f;
  t = 0.0f;
  return b0 * s + c;
}

float MathOps::SquaredDistanceLineLine(const Vector3& start0, const Vector3& dir0, const Vector3& start1,
                                       const Vector3& dir1) {
  float s = 0.0f, t = 0.0f;
  return SquaredDistanceLineLine(start0, dir0, start1, dir1, s, t);
}

Vector3 MathOps::IntersectPointLineLine(const Vector3& start0, const Vector3& dir0, const Vector3& start1,
                                        const Vector3& dir1) {
  const float a00 = Vector3::dot(dir0, dir0);
  const float a11 = Vector3::dot(dir1, dir1);
  const float a01 = -Vector3::dot(dir0, dir1);
  const float det = a00 * a11 - a01 * a01;
  // Same test as in SquaredDistanceLineLine, so the call below takes its non-parallel branch.
  if (det < ms_Epsilon) return Vector3::zero();
  float s = 0.0f, t = 0.0f;
  SquaredDistanceLineLine(start0, dir0, start1, dir1, s, t);
  return start0 + dir0 * s;
}

void MathOps::Shuffle(std::span<int> a) { Shuffle(a, 0); }

void MathOps::Shuffle(std::span<int> a, int low) {
  if (low < 0) low = 0;
  const int n = static_cast<int>(a.size());
  // Each pass settles slot i. With five elements and low = 2, i runs 4, 3 and slots 0 and 1 are
  // untouched; an empty span skips the loop.
  for (int i = n - 1; i >= low + 1; --i) {
    const int j = engine::Random::range(low, i);
    std::swap(a[static_cast<size_t>(i)], a[static_cast<size_t>(j)]);
  }
}

void MathOps::KeepFromFirst(std::span<int> a, int value) {
  // Needs at least two elements, which both callers check. They pass value by copy, so it is still
  // the number read before this shuffle moved it.
  Shuffle(a);
  if (a[0] != value) return;
  const int k = engine::Random::range(1, static_cast<int>(a.size()) - 1);
  std::swap(a[0], a[static_cast<size_t>(k)]);
}

void MathOps::ShuffleLastCantBeFirst(std::span<int> a) {
  if (a.size() < 2) return;
  KeepFromFirst(a, a[a.size() - 1]);
}

void MathOps::ShuffleSecondToLastCantBeFirst(std::span<int> a) {
  if (a.size() < 2) return;
  KeepFromFirst(a, a[a.size() - 2]);
}

}  // namespace game
