#pragma once

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace game {

// Keeps a root object alive across scene loads; a child object, or no target, is ignored.
class PersistentObject {
 public:
  PersistentObject() = delete;
  static void Keep(engine::SceneObject* target);
  // The component's object.
  static void Keep(engine::Component* target);
};

}  // namespace game
