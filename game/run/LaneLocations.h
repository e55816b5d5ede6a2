#pragma once
#include <cstdint>

#include "game/content/ObstacleSelector.h"
#include "game/run/Waypoint.h"

namespace game {

// Lane bit flags: a set of lanes is the OR of its bits.
class LaneLocations {
 public:
  LaneLocations() = delete;

  static constexpr int32_t None = 0;
  static constexpr int32_t L = 1;
  static constexpr int32_t M = 2;
  static constexpr int32_t R = 4;
  static constexpr int32_t LM = 3;
  static constexpr int32_t LR = 5;
  static constexpr int32_t MR = 6;
  static constexpr int32_t LMR = 7;

  // Left L, Middle M, Right R, anything else None.
  static int32_t ToLaneLocations(Waypoint::Lane lane);
  // -1 L, 0 M, 1 R, anything else None.
  static int32_t ToLaneLocations(int lane);
  // The lanes an obstacle of that footprint covers; the two-lane slides and one-laners give None.
  static int32_t ToLaneLocations(ObstacleSelector::LaneType laneType);
};

}  // namespace game
