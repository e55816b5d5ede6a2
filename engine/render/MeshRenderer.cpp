#include "engine/render/MeshRenderer.h"

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) : mesh_(std::move(mesh)) {
  if (material) setSharedMaterial(std::move(material));
}

}  // namespace engine
