/*
 * Keeps a renderer's material slots and its place in the draw registry. Slots start out shared;
 * material() and materials() replace them with clones on first use, and privateCopy_ records which
 * slots are already cloned.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"

namespace engine {

// The copy shares the source's material pointers with every flag false, so its first material()
// call clones before anything is edited. registered_ keeps its default of false.
Renderer::Renderer(const Renderer& o)
    : Component(o), materials_(o.materials_), privateCopy_(o.materials_.size(), false), sortingOrder_(o.sortingOrder_) {}

Renderer::~Renderer() {
  if (registered_) Graphics::removeRenderer(this);
}

void Renderer::onEnable() {
  Graphics::addRenderer(this);
  registered_ = true;
}

void Renderer::onDisable() {
  Graphics::removeRenderer(this);
  registered_ = false;
}

const std::shared_ptr<Material>& Renderer::sharedMaterial() const {
  // A static null pointer lets the function return a reference even when there are no slots.
  static const std::shared_ptr<Material> none;
  return materials_.empty() ? none : materials_[0];
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> m) {
  if (materials_.empty())
    materials_.push_back(std::move(m));
  else
    materials_[0] = std::move(m);
  // A newly assigned material counts as shared again, so a later material() call clones it.
  privateCopy_.assign(materials_.size(), false);
}

const std::shared_ptr<Material>& Renderer::material() {
  if (materials_.empty()) materials_.push_back(std::make_shared<Material>());
  // Keeps one flag per slot; added flags start as not cloned.
  privateCopy_.resize(materials_.size(), false);
  if (!privateCopy_[0] && materials_[0]) {
    materials_[0] = materials_[0]->clone();
    privateCopy_[0] = true;
  }
  return materials_[0];
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
  privateCopy_.resize(materials_.size(), false);
  for (size_t i = 0; i < materials_.size(); ++i)
    if (!privateCopy_[i] && materials_[i]) {
      materials_[i] = materials_[i]->clone();
      privateCopy_[i] = true;
    }
  return materials_;
}

}  // namespace engine

namespace engine {
Matrix4x4 Renderer::modelMatrix() const { return transform().localToWorldMatrix(); }

void Renderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> m) {
  materials_ = std::move(m);
  privateCopy_.assign(materials_.size(), false);
}
}  // namespace engine
