#pragma once
#include <cstdint>
#include <string>
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "game/run/PlatformAddon.h"

namespace engine {
class SceneObject;
class Transform;
}

namespace game {

// One descriptor of a side object of a track piece: a random pick among its candidates,
// placed at a random point of a box around its spawn position.
class Scenery : public engine::Cloneable<Scenery, PlatformAddon> {
 public:
  enum class Type : int32_t { Building = 0, LongBuilding = 1, TelephonePole = 2 };

  Scenery() = default;
  Scenery(const Scenery&) = default;

  // One placement request; none when skipped or when there is nothing to choose from.
  static engine::SceneObject* SpawnScenery(Scenery& scenery, engine::Transform& parent);
  static engine::Vector3 RandomPosition(const Scenery& s);
  static engine::SceneObject* RandomPrefab(const Scenery& s);

  engine::Vector3 SpawnExtents() const { return m_SpawnExtents; }
  void SpawnExtents(const engine::Vector3& v) { m_SpawnExtents = v; }

  std::vector<engine::SceneObject*> m_ChooseOnePrefabList;
  engine::Vector3 m_SpawnExtents;
  float m_SpawnProbability = 0.5f;
  Type m_Type = Type::Building;
  int32_t m_IgnoreMeCount = 0;

  // Per kind, the requests still to skip (0: the kind is not in the table); shared by every
  // piece for the whole process.
  static inline std::array<int32_t, 3> m_IgnoreMeList{};
};

// A record kept for the designers' tools; nothing in the run reads it.
struct SceneryInfo {
  std::string m_Name;
  std::string m_Guid;
  float m_SpawnProbability = 1.0f;
};

}  // namespace game
