#pragma once
#include <memory>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// Draws a shared mesh with the renderer's materials (material i draws submesh i). Coarser
// stand-ins for the mesh (the same materials, fewer triangles) may be given as detail levels,
// finest first: a perspective camera draws the coarsest level that it is beyond the distance
// of (from the mesh's middle) and whose error, its largest stray from the mesh in the mesh's
// units, looks under half a pixel from the mesh's nearest side.
class MeshRenderer : public Cloneable<MeshRenderer, Renderer> {
 public:
  struct DetailLevel {
    std::shared_ptr<Mesh> mesh;
    float distance = 0.0f;
    float error = 0.0f;
  };

  MeshRenderer() = default;
  explicit MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material = nullptr);

  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void setSharedMesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); }

  const std::vector<DetailLevel>& detailLevels() const { return levels_; }
  void setDetailLevels(std::vector<DetailLevel> levels) { levels_ = std::move(levels); }
  // The coarsest level that starts at a distance, and that distance (none: null and 0).
  const std::shared_ptr<Mesh>& farMesh() const;
  float farDistance() const;
  // A single level seen from `distance` on, whatever its error.
  void setFarMesh(std::shared_ptr<Mesh> m, float distance) { levels_ = {{std::move(m), distance, 0.0f}}; }

  const Mesh* meshFor(const Camera& camera) override;

 private:
  std::shared_ptr<Mesh> mesh_;
  std::vector<DetailLevel> levels_;
};

}  // namespace engine
