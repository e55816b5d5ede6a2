#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Resources.h"

namespace engine {
class SceneObject;
}

namespace game {

// The game's one way into the packed resources, by path without extension.
class ResourcesMonitor {
 public:
  ResourcesMonitor() = delete;

  // A typed resource (texture, clip, ...); none when missing or of another kind.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return engine::Resources::load<T>(path);
  }
  // A text resource's whole content; none when missing.
  static std::optional<std::string> Load(std::string_view path);
  // A template object registered by that name; none when there is none.
  static const engine::SceneObject* LoadTemplate(std::string_view path);
};

}  // namespace game
