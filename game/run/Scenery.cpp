/*
 * Places side objects along the track: a request may be skipped, and otherwise a random prefab is
 * copied from the pool and set under the parent at a random point of a box. The skip counters are
 * shared by all descriptors of the same kind.
 */
#include "game/run/Scenery.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/core/CacheManager.h"

namespace game {

engine::Vector3 Scenery::RandomPosition(const Scenery& s) {
  const engine::Vector3 p = s.m_SpawnLocalPosition, e = s.m_SpawnExtents, k = s.m_SpawnLocalScale;
  const float rx = engine::Random::range(-1.0f, 1.0f);
  const float ry = engine::Random::range(-1.0f, 1.0f);
  const float rz = engine::Random::range(-1.0f, 1.0f);
  // The factors run from -1 to 1, so the extents are half sizes: centre 10, extent 4 and scale 2
  // give 2 to 18.
  return {p.x + e.x * k.x * rx, p.y + e.y * k.y * ry, p.z + e.z * k.z * rz};
}

engine::SceneObject* Scenery::RandomPrefab(const Scenery& s) {
  if (s.m_ChooseOnePrefabList.empty()) return nullptr;
  return s.m_ChooseOnePrefabList[static_cast<size_t>(engine::Random::range(0, static_cast<int>(s.m_ChooseOnePrefabList.size())))];
}

engine::SceneObject* Scenery::SpawnScenery(Scenery& scenery, engine::Transform& parent) {
  if (scenery.m_IgnoreMeCount > 0) {
    const size_t kind = static_cast<size_t>(scenery.m_Type);
    if (kind >= m_IgnoreMeList.size()) return nullptr;
    int32_t& left = m_IgnoreMeList[kind];
    if (left > 0) {
      if (--left < 0) left = 0;
      return nullptr;
    }
    // With a count of 2, one request goes through, the next two return none and the fourth goes
    // through again.
    left = scenery.m_IgnoreMeCount;
  }
  engine::SceneObject* tmpl = RandomPrefab(scenery);
  if (!tmpl) return nullptr;
  const engine::Vector3 local = RandomPosition(scenery);
  CacheManager* pool = CacheManager::The();
  engine::SceneObject* copy = pool ? pool->Spawn(*tmpl) : nullptr;
  if (!copy) return nullptr;
  engine::Transform& t = copy->transform();
  t.setPosition(parent.position());
  t.setLocalScale(engine::Vector3::one());
  t.setParent(&parent, true);
  t.setLocalPosition(local);
  // Only the parent's yaw is taken over, so objects stand upright on a sloped piece.
  t.setRotation(engine::Quaternion::euler(0.0f, parent.rotation().eulerAngles().y, 0.0f));
  return copy;
}

}  // namespace game
