#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Mesh;
struct ModelPart;

// Gathers model parts into one flat-shaded mesh: the last corner of every triangle carries the
// normal of its face (flat shading lights a face by it), so lighting shows each facet; faces
// of one colour share the corners they meet at wherever their own corners allow. One index
// list per material slot.
class ModelGeometry {
 public:
  // Adds `part`, coloured `color`, placed by `rotation` then `position` in the mesh's space,
  // to the submesh `slot`. With a `tolerance` (world units), a cylinder, sphere or capsule
  // takes the fewest segments (at least six, at most its own) whose outline stays within it.
  void addPart(const ModelPart& part, const Quaternion& rotation, const Vector3& position, const Color& color,
               int slot, float tolerance = 0.0f);
  // The segments a round part takes for `tolerance` (its own count for 0 or another shape).
  static int segmentsFor(const ModelPart& part, float tolerance);
  // A solid box (`size`, placed like a part) that hides what lies against or inside it: a
  // triangle whose front side is wholly inside a hider is left out, as no view from outside
  // the box can see it (a roof's body under its deck, a window band's back on its wall).
  // Hiders apply to the parts added after them.
  void addHider(const Quaternion& rotation, const Vector3& position, const Vector3& size);
  bool empty() const { return positions_.empty(); }
  size_t vertexCount() const { return positions_.size(); }
  // The mesh, with one submesh per slot up to the highest used.
  std::shared_ptr<Mesh> build() const;

 private:
  void addTriangle(const Vector3& a, const Vector3& b, const Vector3& c, Vector2 ta, Vector2 tb, Vector2 tc,
                   const Color& color, int slot);
  void addArc(const ModelPart& part, const Quaternion& rotation, const Vector3& position, const Color& color, int slot);
  bool hidden(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& normal) const;

  struct Hider {
    Quaternion inverse;
    Vector3 position, half;
  };
  std::vector<Hider> hiders_;

  struct Key {
    std::array<int32_t, 9> v;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  // The vertices at each corner (place, texture coordinates, colour), and the face normal each
  // carries for the faces it is the last corner of (when owned).
  std::unordered_map<Key, std::vector<uint32_t>, KeyHash> index_;
  std::vector<std::array<int32_t, 3>> owner_;
  std::vector<bool> owned_;
  std::vector<Vector3> positions_, normals_;
  std::vector<Vector2> uv_;
  std::vector<Color> colors_;
  std::vector<std::vector<uint32_t>> slots_;
};

}  // namespace engine
