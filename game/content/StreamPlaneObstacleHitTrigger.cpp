/*
 * Swaps an obstacle that enters the trigger for a smoke cloud taken from a prebuilt ring. onCreate
 * fills the ring with inactive clones of the "ExplosionVFX" object, and onTriggerEnter uses them
 * in turn, reusing the oldest after the last. Ring, index and instance count are static, so hits
 * on different instances advance the same ring.
 */
#include "game/content/StreamPlaneObstacleHitTrigger.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/content/Obstacle.h"

namespace game {

void StreamPlaneObstacleHitTrigger::onCreate() {
  ++ms_Instances;
  engine::SceneObject* vfx = engine::SceneObject::find("ExplosionVFX");
  if (!vfx) return;
  m_smokeCloudParticles.clear();
  for (int i = 0; i < m_numCloudObjects; ++i) {
    engine::SceneObject* cloud = engine::SceneObject::instantiate(*vfx);
    if (!cloud) continue;
    cloud->setActive(false);
    m_smokeCloudParticles.push_back(cloud);
  }
  m_currentCloudIndex = 0;
  vfx->setActive(false);
}

void StreamPlaneObstacleHitTrigger::onDestroy() {
  if (--ms_Instances > 0) return;
  ms_Instances = 0;
  m_smokeCloudParticles.clear();
  m_currentCloudIndex = 0;
}

void StreamPlaneObstacleHitTrigger::IncreaseCloudIndex() {
  ++m_currentCloudIndex;
  // Wraps on the real size, since a failed instantiate leaves fewer clouds than m_numCloudObjects.
  if (m_currentCloudIndex >= static_cast<int>(m_smokeCloudParticles.size())) m_currentCloudIndex = 0;
}

void StreamPlaneObstacleHitTrigger::onTriggerEnter(engine::Collider& other) {
  if (m_smokeCloudParticles.empty()) return;
  // The obstacle's volumes may sit on children of the object that carries it.
  Obstacle* obstacle = other.sceneObject().getComponentInParent<Obstacle>();
  // An obstacle that itself carries this component is left standing.
  if (!obstacle || obstacle->sceneObject().getComponent<StreamPlaneObstacleHitTrigger>()) return;
  engine::SceneObject& hit = obstacle->sceneObject();
  if (m_currentCloudIndex >= static_cast<int>(m_smokeCloudParticles.size())) m_currentCloudIndex = 0;
  engine::SceneObject* cloud = m_smokeCloudParticles[static_cast<size_t>(m_currentCloudIndex)];
  cloud->transform().setPosition(obstacle->transform().position() + engine::Vector3{0.0f, 5.0f, 0.0f});
  // Off and on again, so that a cloud still active from an earlier hit gets a fresh activation.
  cloud->setActive(false);
  cloud->setActive(true);
  hit.setActive(false);
  IncreaseCloudIndex();
}

}  // namespace game
