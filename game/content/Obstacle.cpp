#include "game/content/Obstacle.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/core/CacheManager.h"
#include "game/core/TransformOps.h"

namespace game {

Obstacle* Obstacle::SpawnInOneLane(const Obstacle& obstacle, engine::Transform& parent, float laneOffset,
                                   int obstacleLane, float offsetY, float offsetZ) {
  CacheManager* pool = CacheManager::The();
  engine::SceneObject* copy = pool ? pool->Spawn(obstacle.sceneObject()) : nullptr;
  Obstacle* o = copy ? copy->getComponent<Obstacle>() : nullptr;
  if (!o) return nullptr;
  o->ResetObstacle();
  o->Init();
  engine::Transform& t = copy->transform();
  t.setPosition(parent.position() + engine::Vector3{0.0f, offsetY, offsetZ});
  t.setLocalScale(engine::Vector3::one());
  t.setRotation(parent.rotation());
  t.setParent(&parent, true);
  TransformOps::SetLocalPositionX(t, CalcLanePosition(obstacleLane, laneOffset));
  return o;
}

}  // namespace game
