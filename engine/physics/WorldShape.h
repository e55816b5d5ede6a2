#pragma once
#include "engine/math/Vector3.h"
#include "engine/physics/Bounds.h"

namespace engine {

// A collider's volume in world space: an oriented box, or a capsule (the points within
// `radius` of the segment p0-p1; a sphere is a capsule whose ends meet).
struct WorldShape {
  enum class Kind { Box, Capsule };
  Kind kind = Kind::Capsule;
  Vector3 center;                 // the box centre, or the segment's midpoint
  Vector3 axis[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};  // box: unit axes
  Vector3 half;                   // box: half extents along the axes
  Vector3 p0, p1;                 // capsule: the segment
  float radius = 0.0f;            // capsule

  Bounds bounds() const;
  WorldShape translated(const Vector3& d) const;

  static WorldShape box(const Vector3& center, const Vector3 axes[3], const Vector3& half);
  static WorldShape capsule(const Vector3& p0, const Vector3& p1, float radius);
};

// Whether `moving`, sliding in a straight line by `motion` (no turning), touches `fixed`
// at any point of the way, both ends included. Touching surfaces count.
bool shapesTouch(const WorldShape& moving, const Vector3& motion, const WorldShape& fixed);

// The first point where a ray from `origin` along the unit `direction` enters the shape
// within `maxDistance`. A ray that starts inside the shape does not hit it.
bool raycastShape(const WorldShape& shape, const Vector3& origin, const Vector3& direction, float maxDistance,
                  float& distance, Vector3& normal);

}  // namespace engine
