#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace game {

// The base of things placed on track pieces (obstacles, scenery): where and at what scale
// the placing code puts them in the piece's frame.
class PlatformAddon : public engine::Cloneable<PlatformAddon> {
 public:
  engine::Vector3 SpawnLocalPosition() const { return m_SpawnLocalPosition; }
  void SpawnLocalPosition(const engine::Vector3& v) { m_SpawnLocalPosition = v; }
  engine::Vector3 SpawnLocalScale() const { return m_SpawnLocalScale; }
  void SpawnLocalScale(const engine::Vector3& v) { m_SpawnLocalScale = v; }

  engine::Vector3 m_SpawnLocalPosition;
  engine::Vector3 m_SpawnLocalScale = engine::Vector3::one();
};

}  // namespace game
