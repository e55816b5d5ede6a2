#pragma once
#include "engine/math/Vector3.h"

namespace engine {

class Collider;

// What a ray cast found: where it met the surface, the surface's outward normal there,
// how far along the ray, and which collider.
struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;
  Collider* collider = nullptr;
};

}  // namespace engine
