#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"

namespace engine {

class Camera;
class Material;
class Mesh;

// Something drawn by the cameras: a mesh and one material per submesh. Renderers join the
// draw registry while active and enabled, and leave it when disabled.
class Renderer : public Component {
 public:
  ~Renderer() override;

  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void setSharedMaterials(std::vector<std::shared_ptr<Material>> m);
  const std::shared_ptr<Material>& sharedMaterial() const;
  void setSharedMaterial(std::shared_ptr<Material> m);
  // The first material as a private copy of this renderer (made on first use).
  const std::shared_ptr<Material>& material();
  // Every material as a private copy.
  const std::vector<std::shared_ptr<Material>>& materials();

  // Within a render queue, lower orders draw first.
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int o) { sortingOrder_ = o; }

  // The mesh to draw for this camera (nullptr: nothing this time).
  virtual const Mesh* meshFor(const Camera& camera) = 0;
  // Object-to-world placement of the mesh (the transform's, unless the mesh is in world space).
  virtual Matrix4x4 modelMatrix() const;

 protected:
  Renderer() = default;
  Renderer(const Renderer& o);
  void onEnable() override;
  void onDisable() override;

 private:
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> privateCopy_;
  int sortingOrder_ = 0;
  bool registered_ = false;
};

}  // namespace engine
