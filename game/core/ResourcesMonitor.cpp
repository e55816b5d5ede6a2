/*
 * Forwards each lookup straight to the engine and caches nothing here; text is requested with the
 * txt extension only.
 */
#include "game/core/ResourcesMonitor.h"

#include "engine/core/TemplateLibrary.h"

namespace game {

std::optional<std::string> ResourcesMonitor::Load(std::string_view path) {
  return engine::Resources::loadText(path, {"txt"});
}

const engine::SceneObject* ResourcesMonitor::LoadTemplate(std::string_view path) {
  return engine::TemplateLibrary::get(path);
}

}  // namespace game
