/*
 * Keeps the keys as parallel arrays of times, values and slopes, and evaluates them at a given
 * time. The addKey overloads pack their argument into four floats and go through insert, which
 * keeps the times sorted and unique and rebuilds the slopes, so sampling needs no separate build
 * step. Sampling clamps outside the keys, finds the span around t, then blends by lerp, slerp or a
 * cubic.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::string path, CurveProperty property, std::string floatName)
    : path_(std::move(path)), property_(property), floatName_(std::move(floatName)) {}

int AnimationCurve::width() const {
  switch (property_) {
    case CurveProperty::Float: return 1;
    case CurveProperty::Rotation: return 4;
    default: return 3;
  }
}

void AnimationCurve::addKey(float time, float value) { insert(time, {value, 0, 0, 0}); }
void AnimationCurve::addKey(float time, const Vector3& v) { insert(time, {v.x, v.y, v.z, 0}); }
void AnimationCurve::addKey(float time, const Quaternion& q) {
  Quaternion n = q.normalized();
  insert(time, {n.x, n.y, n.z, n.w});
}

void AnimationCurve::insert(float time, const Value& v) {
  // Finds the first key not earlier than time, so a key at the same time turns up here and is
  // overwritten. The index is taken before times_ changes, because that insertion invalidates the
  // iterator.
  auto it = std::lower_bound(times_.begin(), times_.end(), time);
  size_t i = static_cast<size_t>(it - times_.begin());
  if (it != times_.end() && *it == time) {
    values_[i] = v;
  } else {
    times_.insert(it, time);
    values_.insert(values_.begin() + static_cast<std::ptrdiff_t>(i), v);
  }
  // A quaternion and its negative are the same rotation. The pass covers the whole curve because
  // flipping one key can put the next on the wrong side, and it must precede computeSlopes, which
  // subtracts these values.
  if (property_ == CurveProperty::Rotation) {
    // Keep neighbouring quaternions on one hemisphere so that blending takes the short way.
    for (size_t k = 1; k < values_.size(); ++k) {
      const Value& a = values_[k - 1];
      Value& b = values_[k];
      if (a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3] < 0.0f)
        for (float& c : b) c = -c;
    }
  }  computeSlopes();
}

void AnimationCurve::computeSlopes() {
  const size_t n = times_.size();
  slopes_.assign(n, Value{0, 0, 0, 0});
  // The slope at a key is the slope between its neighbours; flat at the ends.
  for (size_t k = 1; k + 1 < n; ++k) {
    // Keys (0, 0), (1, 2) and (4, 6) give the middle one a slope of (6 - 0) / (4 - 0) = 1.5.
    const float span = times_[k + 1] - times_[k - 1];
    if (span <= 0.0f) continue;
    for (int c = 0; c < 4; ++c) slopes_[k][c] = (values_[k + 1][c] - values_[k - 1][c]) / span;
  }
}

AnimationCurve::Value AnimationCurve::sample(float t, size_t& hint) const {
  const size_t n = times_.size();
  if (n == 0) return property_ == CurveProperty::Rotation ? Value{0, 0, 0, 1} : Value{0, 0, 0, 0};
  if (n == 1 || t <= times_.front()) return values_.front();
  if (t >= times_.back()) return values_.back();
  // The span [times_[hi - 1], times_[hi]) that holds t.
  size_t hi = hint;
  // A hint of 0 means none. Any other is checked against the current keys, so a stale one only
  // costs a binary search.
  if (!(hi > 0 && hi < n && times_[hi - 1] <= t && t < times_[hi]))
    hi = static_cast<size_t>(std::upper_bound(times_.begin(), times_.end(), t) - times_.begin());
  hint = hi;
  size_t lo = hi - 1;
  const float t0 = times_[lo], t1 = times_[hi];
  const float span = t1 - t0;
  const float u = span > 0.0f ? (t - t0) / span : 1.0f;
  const Value& a = values_[lo];
  const Value& b = values_[hi];
  const int w = width();
  Value out{0, 0, 0, 0};

  if (interpolation_ == Interpolation::Linear) {
    if (property_ == CurveProperty::Rotation) {
      Quaternion q = Quaternion::slerp({a[0], a[1], a[2], a[3]}, {b[0], b[1], b[2], b[3]}, u);
      return {q.x, q.y, q.z, q.w};
    }
    for (int c = 0; c < w; ++c) out[c] = a[c] + (b[c] - a[c]) * u;
    return out;
  }

  // Cubic Hermite through the two keys with their slopes.
  const float u2 = u * u, u3 = u2 * u;
  // Slopes are per unit of time while u runs from 0 to 1, hence the factor span on h10 and h11.
  // Halfway, h00 and h01 are both 0.5.
  const float h00 = 2 * u3 - 3 * u2 + 1, h10 = (u3 - 2 * u2 + u) * span, h01 = -2 * u3 + 3 * u2, h11 = (u3 - u2) * span;
  const Value& m0 = slopes_[lo];
  const Value& m1 = slopes_[hi];
  for (int c = 0; c < w; ++c) out[c] = h00 * a[c] + h10 * m0[c] + h01 * b[c] + h11 * m1[c];
  if (property_ == CurveProperty::Rotation) {
    const float len2 = out[0] * out[0] + out[1] * out[1] + out[2] * out[2] + out[3] * out[3];
    // Blending by component loses unit length; a sum too short to normalise becomes the identity.
    if (len2 < 1e-24f) return {0, 0, 0, 1};
    const float inv = 1.0f / std::sqrt(len2);
    for (float& c : out) c *= inv;
  }
  return out;
}

Vector3 AnimationCurve::sampleVector(float t) const {
  Value v = sample(t);
  return {v[0], v[1], v[2]};
}

Quaternion AnimationCurve::sampleRotation(float t) const {
  Value v = sample(t);
  return {v[0], v[1], v[2], v[3]};
}

}  // namespace engine
