#pragma once
#include "engine/core/Component.h"

namespace game {

// A streamed track piece. This first form holds only the class-wide obstacle-sequence
// state that the in-run hub ends; the track streamer fills in the rest.
class Platform : public engine::Cloneable<Platform> {
 public:
  // Ends the obstacle sequence in progress: no sequence, not running, tuple position 0.
  static void ResetObstacleSequence();

  static inline bool ms_HasObstacleSequence = false;
  static inline bool ms_IsInObstacleSequence = false;
  static inline int ms_ObstacleSequenceTupleIndex = 0;
};

}  // namespace game
