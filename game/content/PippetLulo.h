#pragma once
#include "engine/core/Component.h"

namespace game {

// The toy-duck bonus. This first form holds the class-wide request to leave at once, which
// the end of a run sets.
class PippetLulo : public engine::Cloneable<PippetLulo> {
 public:
  static inline bool ms_ShouldCutOffPippet = false;
  static inline bool ms_IsPippetPlaying = false;
};

}  // namespace game
