/*
 * Gives one camera a small off-screen target and, on request, points it at an object and renders a
 * single frame.
 */
#include "game/core/AssetGPULoader.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

namespace game {

namespace {
engine::Singleton<AssetGPULoader> s_the{"AssetGPULoader"};
constexpr int kTargetSize = 32;
constexpr int kDepthBits = 24;
}  // namespace

AssetGPULoader* AssetGPULoader::The() { return s_the.findByName(); }

void AssetGPULoader::remapReferences(const engine::CloneMap& map) { map.remapInPlace(activeCamera); }

void AssetGPULoader::onCreate() {
  s_the.claim(this);
  _rt = std::make_shared<engine::RenderTexture>(kTargetSize, kTargetSize, kDepthBits);
  // The target is attached only here, so a camera assigned to activeCamera later has to be given
  // _rt separately.
  if (activeCamera) activeCamera->setTargetTexture(_rt);
}

void AssetGPULoader::SnapshotObject(engine::SceneObject& obj) {
  if (!activeCamera) return;
  engine::Transform& cam = activeCamera->transform();
  const engine::Vector3 at = obj.transform().position();
  cam.setPosition(at + engine::Vector3{0.0f, 0.5f, 0.0f});
  // Must follow setPosition, since the direction to the object depends on where the camera stands.
  cam.lookAt(at);
  activeCamera->render();
}

}  // namespace game
