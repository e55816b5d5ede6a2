#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Geometry for drawing: positions with optional UVs, colours and normals (each either empty or
// one per vertex) and one index list per submesh (triangles). A mesh is a shared handle; the
// setters reuse the buffers' capacity, so a mesh rebuilt every frame with the same sizes
// allocates nothing. The renderer re-uploads a mesh whose version changed.
class Mesh {
 public:
  Mesh() = default;
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<Vector2>& uv() const { return uv_; }
  const std::vector<Color>& colors() const { return colors_; }
  const std::vector<Vector3>& normals() const { return normals_; }
  const std::vector<uint32_t>& triangles(int submesh = 0) const;
  int subMeshCount() const { return static_cast<int>(submeshes_.size()); }

  void setVertices(std::span<const Vector3> v);
  void setUV(std::span<const Vector2> v);
  void setColors(std::span<const Color> v);
  void setNormals(std::span<const Vector3> v);
  // Index list of one submesh; submeshes below it are created empty as needed.
  void setTriangles(std::span<const uint32_t> indices, int submesh = 0);
  void setSubMeshCount(int n);

  // In-place editing: change the contents through these, then call markChanged().
  std::vector<Vector3>& editVertices() { return vertices_; }
  std::vector<Vector2>& editUV() { return uv_; }
  std::vector<Color>& editColors() { return colors_; }
  std::vector<Vector3>& editNormals() { return normals_; }
  std::vector<uint32_t>& editTriangles(int submesh = 0);
  void markChanged() { ++version_; boundsValid_ = false; }

  void clear();
  // Smooth normals from the triangles (area weighted).
  void recalculateNormals();
  Vector3 boundsMin() const;
  Vector3 boundsMax() const;
  size_t vertexCount() const { return vertices_.size(); }
  size_t indexCount() const;

  uint64_t version() const { return version_; }

  // Backend bookkeeping: the GPU object of this mesh and the version it holds.
  struct GpuSlot {
    uint32_t id = 0;
    uint32_t backendGeneration = 0;
    uint64_t uploadedVersion = ~uint64_t{0};
  };
  GpuSlot& gpu() const { return gpu_; }

 private:
  void computeBounds() const;
  std::vector<Vector3> vertices_;
  std::vector<Vector2> uv_;
  std::vector<Color> colors_;
  std::vector<Vector3> normals_;
  std::vector<std::vector<uint32_t>> submeshes_{1};
  uint64_t version_ = 0;
  mutable bool boundsValid_ = false;
  mutable Vector3 boundsMin_, boundsMax_;
  mutable GpuSlot gpu_;
};

}  // namespace engine
