/*
 * Converts three ways of naming lanes into one set of bit flags, so that lanes from different
 * sources can be compared and combined with bitwise operators.
 */
#include "game/run/LaneLocations.h"

namespace game {

int32_t LaneLocations::ToLaneLocations(Waypoint::Lane lane) {
  switch (lane) {
    case Waypoint::Lane::Left: return L;
    case Waypoint::Lane::Middle: return M;
    case Waypoint::Lane::Right: return R;
    default: return None;
  }
}

int32_t LaneLocations::ToLaneLocations(int lane) {
  switch (lane) {
    case -1: return L;
    case 0: return M;
    case 1: return R;
    default: return None;
  }
}

// ThreeLane gives 7, which is 1 | 2 | 4, so testing it against any single lane's bit succeeds.
int32_t LaneLocations::ToLaneLocations(ObstacleSelector::LaneType laneType) {
  using T = ObstacleSelector::LaneType;
  switch (laneType) {
    case T::ThreeLane: return LMR;
    case T::LM: return LM;
    case T::LR: return LR;
    case T::MR: return MR;
    case T::L: return L;
    case T::M: return M;
    case T::R: return R;
    default: return None;
  }
}

}  // namespace game
