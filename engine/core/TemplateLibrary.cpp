/*
 * Owns the templates in one list that lasts for the whole program. They are built without a scene
 * and never made live here.
 */
#include "engine/core/TemplateLibrary.h"

#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {
namespace {
std::vector<std::unique_ptr<SceneObject>>& store() {
  static std::vector<std::unique_ptr<SceneObject>> s;
  return s;
}
}  // namespace

SceneObject& TemplateLibrary::create(std::string name) {
  store().push_back(std::make_unique<SceneObject>(std::move(name)));
  // The list holds pointers, so this reference stays valid as the list grows, until clear().
  return *store().back();
}

void TemplateLibrary::add(std::unique_ptr<SceneObject> tmpl) {
  if (tmpl) store().push_back(std::move(tmpl));
}

SceneObject* TemplateLibrary::get(std::string_view name) {
  // Names are not checked for duplicates; the earliest added wins.
  for (auto& t : store())
    if (t->name() == name) return t.get();
  return nullptr;
}

size_t TemplateLibrary::count() { return store().size(); }
void TemplateLibrary::clear() { store().clear(); }

}  // namespace engine
