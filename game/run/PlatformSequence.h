#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/core/TriggerIndeces.h"

namespace game {

class Platform;

// An authored run of track pieces, placed last entry first.
class PlatformSequence : public engine::Cloneable<PlatformSequence> {
 public:
  struct PlatformTuple {
    Platform* m_Platform = nullptr;
    // Raised once, when the tuple's first piece is placed; the streamer then clears it.
    TriggerIndeces m_GameEventToExecute = TriggerIndeces::None;
  };

  std::vector<PlatformTuple> m_PlatformTuples;
};

}  // namespace game
