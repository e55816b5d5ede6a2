#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) : mesh_(std::move(mesh)) {
  if (material) setSharedMaterial(std::move(material));
}

const Mesh* MeshRenderer::meshFor(const Camera& camera) {
  if (!farMesh_ || !mesh_ || camera.orthographic()) return mesh_.get();
  const Vector3 middle = modelMatrix().multiplyPoint3x4((mesh_->boundsMin() + mesh_->boundsMax()) * 0.5f);
  const Vector3 d = middle - camera.transform().position();
  return Vector3::dot(d, d) > farDistance_ * farDistance_ ? farMesh_.get() : mesh_.get();
}

}  // namespace engine
