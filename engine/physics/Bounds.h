/*
 * Tests and combines boxes by comparing corners axis by axis, which requires min <= max on each
 * axis. Faces count as inside, so boxes that merely touch intersect.
 */
#pragma once
#include <algorithm>

#include "engine/math/Vector3.h"

namespace engine {

// An axis-aligned box in world space, by its corners.
struct Bounds {
  // Both default to zero, which is a point at the origin rather than an empty box.
  Vector3 min, max;

  Vector3 center() const { return (min + max) * 0.5f; }
  Vector3 size() const { return max - min; }
  bool intersects(const Bounds& o) const {
    return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
           max.z >= o.min.z;
  }
  bool contains(const Vector3& p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
  }
  Bounds translated(const Vector3& d) const { return {min + d, max + d}; }
  Bounds merged(const Bounds& o) const { return {Vector3::min(min, o.min), Vector3::max(max, o.max)}; }
};

}  // namespace engine
