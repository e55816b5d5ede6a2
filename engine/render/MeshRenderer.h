#pragma once
#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

// Draws a shared mesh with the renderer's materials (material i draws submesh i).
class MeshRenderer : public Cloneable<MeshRenderer, Renderer> {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material = nullptr);

  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void setSharedMesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); }

  const Mesh* meshFor(const Camera&) override { return mesh_.get(); }

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
