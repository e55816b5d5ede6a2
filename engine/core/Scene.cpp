/*
 * Finds objects by exact name, walking each root's tree depth-first in order, so the first match
 * wins.
 */
#include "engine/core/Scene.h"

#include "engine/core/SceneObject.h"

namespace engine {
namespace {
SceneObject* findIn(SceneObject* o, std::string_view name, bool includeInactive) {
  // Returning here skips the whole subtree: an active child under an inactive parent is not found
  // unless inactive objects are included.
  if (o->isDestroyed() || (!includeInactive && !o->activeSelf())) return nullptr;
  if (o->name() == name) return o;
  for (size_t i = 0; i < o->childCount(); ++i)
    if (SceneObject* r = findIn(o->child(i), name, includeInactive)) return r;
  return nullptr;
}
}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)) {}
Scene::~Scene() = default;

SceneObject* Scene::find(std::string_view name, bool includeInactive) const {
  for (const auto& r : roots_)
    if (SceneObject* o = findIn(r.get(), name, includeInactive)) return o;
  return nullptr;
}

}  // namespace engine
