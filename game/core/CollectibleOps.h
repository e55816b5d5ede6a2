#pragma once
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/content/Obstacle.h"
#include "game/core/CacheManager.h"
#include "game/core/TransformOps.h"

namespace game {

// Takes a collectible from the pool and places it in a lane (-1, 0, 1) of a track piece.
// A copy made fresh keeps its template's own height and depth, scaled by the piece's scale.
class CollectibleOps {
 public:
  CollectibleOps() = delete;

  template <class T>
  static T* Spawn(const T& spawnObj, engine::Transform& parent, float laneOffset, int lane) {
    return Place(spawnObj, parent, laneOffset, lane, nullptr);
  }
  template <class T>
  static T* Spawn(const T& spawnObj, engine::Transform& parent, float laneOffset, int lane, float offsetY,
                  float offsetZ) {
    const engine::Vector3 offset{0.0f, offsetY, offsetZ};
    return Place(spawnObj, parent, laneOffset, lane, &offset);
  }

 private:
  template <class T>
  static T* Place(const T& spawnObj, engine::Transform& parent, float laneOffset, int lane,
                  const engine::Vector3* offset) {
    CacheManager* pool = CacheManager::The();
    engine::SceneObject* copy = pool ? pool->Spawn(spawnObj.sceneObject()) : nullptr;
    if (!copy) return nullptr;
    engine::Transform& t = copy->transform();
    const engine::Vector3 p = t.position();
    t.setPosition(parent.position());
    if (offset) t.setPosition(t.position() + *offset);
    t.setRotation(parent.rotation());
    t.setParent(&parent, true);
    TransformOps::SetLocalPositionX(t, Obstacle::CalcLanePosition(lane, laneOffset));
    const engine::Vector3 scale = parent.localScale();
    TransformOps::AddPositionY(t, p.y * scale.y);
    TransformOps::AddPositionZ(t, p.z * scale.z);
    return copy->getComponent<T>();
  }
};

}  // namespace game
