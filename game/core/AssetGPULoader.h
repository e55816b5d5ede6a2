#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Camera;
class RenderTexture;
class SceneObject;
}  // namespace engine

namespace game {

// Renders an object once off-screen (into a 32 x 32 target) so that its meshes, textures and
// shaders are on the graphics card before the object is first seen. Without a camera it
// does nothing.
class AssetGPULoader : public engine::Cloneable<AssetGPULoader> {
 public:
  // The registered instance, else the one on the object named "AssetGPULoader", else none.
  static AssetGPULoader* The();

  void PreLoadObject(engine::SceneObject& obj) { SnapshotObject(obj); }
  // The camera goes 0.5 above the object, looks down at it and renders once.
  void SnapshotObject(engine::SceneObject& obj);

  engine::Camera* activeCamera = nullptr;
  std::shared_ptr<engine::RenderTexture> _rt;

 protected:
  void onCreate() override;
  void remapReferences(const engine::CloneMap& map) override;
};

}  // namespace game
