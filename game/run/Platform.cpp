#include "game/run/Platform.h"

namespace game {

void Platform::ResetObstacleSequence() {
  ms_HasObstacleSequence = false;
  ms_IsInObstacleSequence = false;
  ms_ObstacleSequenceTupleIndex = 0;
}

}  // namespace game
