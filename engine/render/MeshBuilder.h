#pragma once
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

class Mesh;

// Procedural meshes with normals, UVs and white vertex colours, centred on the origin unless
// said otherwise. Segment counts are clamped to sensible minimums.
class MeshBuilder {
 public:
  static std::shared_ptr<Mesh> box(const Vector3& size = {1, 1, 1});
  // Axis along y.
  static std::shared_ptr<Mesh> cylinder(float radius = 0.5f, float height = 1.0f, int segments = 16);
  static std::shared_ptr<Mesh> sphere(float radius = 0.5f, int segments = 16, int rings = 12);
  // Axis along y; height includes the caps.
  static std::shared_ptr<Mesh> capsule(float radius = 0.5f, float height = 2.0f, int segments = 16);
  // A ramp: a box whose top slopes from 0 at z = -size.z/2 up to size.y at z = +size.z/2 (base at y = 0).
  static std::shared_ptr<Mesh> wedge(const Vector3& size = {1, 1, 1});
  // A flat strip in the xz plane (facing +y) along a circular arc around the origin, from
  // startDeg to endDeg (0 = +z, clockwise seen from above), between two radii.
  static std::shared_ptr<Mesh> arcStrip(float innerRadius, float outerRadius, float startDeg, float endDeg,
                                        int segments = 16);
  // A unit quad in the xy plane facing -z (towards a default camera).
  static std::shared_ptr<Mesh> quad(float width = 1.0f, float height = 1.0f);
};

}  // namespace engine
