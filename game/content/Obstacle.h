#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/content/ObstacleSelector.h"
#include "game/run/PlatformAddon.h"

namespace engine {
class Transform;
}

namespace game {

// A track obstacle. This first form gives the lane geometry that placing collectibles uses,
// the footprint and scaffold shape that a piece's obstacle fill reads, and the placement the
// track uses.
class Obstacle : public engine::Cloneable<Obstacle, PlatformAddon> {
 public:
  // The local x of a lane (-1 left, 0 middle, 1 right).
  static float CalcLanePosition(int obstacleLane, float laneOffset) {
    return static_cast<float>(obstacleLane) * laneOffset;
  }
  // A pooled copy, reset and initialised, at the parent's placement raised by offsetY and
  // pushed by offsetZ in world space, unit scale, child of the parent, local x by lane.
  static Obstacle* SpawnInOneLane(const Obstacle& obstacle, engine::Transform& parent, float laneOffset,
                                  int obstacleLane, float offsetY, float offsetZ);

  virtual void ResetObstacle() {}
  virtual void Init() {}
  virtual void Uninit() {}

  ObstacleSelector::LaneType m_LaneType = ObstacleSelector::LaneType::MultiLaner;
  bool m_IsScaffold = false;
  std::vector<float> m_OffsetsY;
  bool m_IsPartialScaffold = false;
  float m_PartialScaffoldOffset = 0.0f;
  bool m_IsRamp = false;
  float m_RampAngle = 0.0f;
  bool m_IsEndCap = false;
};

}  // namespace game
