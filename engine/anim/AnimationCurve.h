#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// What a curve drives: a channel of a transform's local placement, or a named float.
enum class CurveProperty { Position, Rotation, Scale, Float };

// Linear: straight lines between keys (rotations slerp).
// Smooth: a cubic through the keys whose slope at a key is the slope between its
// neighbours, and flat at the first and last key (two keys give an ease in and out).
enum class Interpolation { Linear, Smooth };

// One animated value over time: keys sorted by time, each holding 1 (float), 3 (position,
// scale) or 4 (rotation quaternion x, y, z, w) numbers. Before the first key the curve
// holds the first value, after the last key the last one.
class AnimationCurve {
 public:
  using Value = std::array<float, 4>;

  AnimationCurve() = default;
  AnimationCurve(std::string path, CurveProperty property, std::string floatName = {});

  // The child below the animated object, by slash path ("" is the object itself).
  const std::string& path() const { return path_; }
  CurveProperty property() const { return property_; }
  // The name of a float curve (empty for transform channels).
  const std::string& floatName() const { return floatName_; }
  Interpolation interpolation() const { return interpolation_; }
  void setInterpolation(Interpolation i) { interpolation_ = i; }

  // Keys may come in any order; a key at the time of an existing one replaces it.
  void addKey(float time, float value);
  void addKey(float time, const Vector3& value);
  void addKey(float time, const Quaternion& value);

  size_t keyCount() const { return times_.size(); }
  float keyTime(size_t i) const { return times_[i]; }
  float lastKeyTime() const { return times_.empty() ? 0.0f : times_.back(); }

  float sampleFloat(float t) const { return sample(t)[0]; }
  Vector3 sampleVector(float t) const;
  Quaternion sampleRotation(float t) const;
  // The raw value at t (rotations normalised).
  Value sample(float t) const {
    size_t hint = 0;
    return sample(t, hint);
  }
  // The same, starting the key search at `hint` (the span found last time, updated):
  // cheap for a caller that samples one curve at times close to each other.
  Value sample(float t, size_t& hint) const;

 private:
  void insert(float time, const Value& v);
  void computeSlopes();
  int width() const;

  std::string path_;
  CurveProperty property_ = CurveProperty::Float;
  std::string floatName_;
  Interpolation interpolation_ = Interpolation::Linear;
  std::vector<float> times_;
  std::vector<Value> values_;
  std::vector<Value> slopes_;  // per key, for the smooth rule (per unit time)
};

}  // namespace engine
