#pragma once
#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

// Draws a shared mesh with the renderer's materials (material i draws submesh i). With a far
// mesh, perspective cameras further than its distance from the mesh's middle see that one
// instead (the same materials, fewer triangles).
class MeshRenderer : public Cloneable<MeshRenderer, Renderer> {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material = nullptr);

  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void setSharedMesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); }

  const std::shared_ptr<Mesh>& farMesh() const { return farMesh_; }
  float farDistance() const { return farDistance_; }
  void setFarMesh(std::shared_ptr<Mesh> m, float distance) {
    farMesh_ = std::move(m);
    farDistance_ = distance;
  }

  const Mesh* meshFor(const Camera& camera) override;

 private:
  std::shared_ptr<Mesh> mesh_;
  std::shared_ptr<Mesh> farMesh_;
  float farDistance_ = 0.0f;
};

}  // namespace engine
