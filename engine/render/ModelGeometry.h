#pragma once
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Mesh;
struct ModelPart;

// Gathers model parts into one flat-shaded mesh: every triangle gets its own three vertices
// with the face's normal, so lighting shows each facet. One index list per material slot.
class ModelGeometry {
 public:
  // Adds `part`, coloured `color`, placed by `rotation` then `position` in the mesh's space,
  // to the submesh `slot`.
  void addPart(const ModelPart& part, const Quaternion& rotation, const Vector3& position, const Color& color,
               int slot);
  bool empty() const { return positions_.empty(); }
  size_t triangleCount() const { return positions_.size() / 3; }
  // The mesh, with one submesh per slot up to the highest used.
  std::shared_ptr<Mesh> build() const;

 private:
  void addTriangle(const Vector3& a, const Vector3& b, const Vector3& c, Vector2 ta, Vector2 tb, Vector2 tc,
                   const Color& color, int slot);
  void addArc(const ModelPart& part, const Quaternion& rotation, const Vector3& position, const Color& color, int slot);

  std::vector<Vector3> positions_, normals_;
  std::vector<Vector2> uv_;
  std::vector<Color> colors_;
  std::vector<std::vector<uint32_t>> slots_;
};

}  // namespace engine
