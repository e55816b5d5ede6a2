#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SceneObject;

// Named template objects: dormant trees that never get hooks and that no find sees.
// The game builds them once; SceneObject::instantiate copies them.
class TemplateLibrary {
 public:
  // A new, empty template (active flag set; templates that must clone inactive say so).
  static SceneObject& create(std::string name);
  static void add(std::unique_ptr<SceneObject> tmpl);
  static SceneObject* get(std::string_view name);
  static bool has(std::string_view name) { return get(name) != nullptr; }
  static size_t count();
  static void clear();
};

}  // namespace engine
