#pragma once
#include "engine/core/Component.h"

namespace game {

// A track obstacle. This first form gives the lane geometry that placing collectibles uses.
class Obstacle : public engine::Cloneable<Obstacle> {
 public:
  // The local x of a lane (-1 left, 0 middle, 1 right).
  static float CalcLanePosition(int obstacleLane, float laneOffset) {
    return static_cast<float>(obstacleLane) * laneOffset;
  }
};

}  // namespace game
