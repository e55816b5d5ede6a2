#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace game {

// The mini-game sequencer. This first form carries the enumerations that travel in the
// in-run hub's events and the current mini-game.
class MiniGameManager : public engine::Cloneable<MiniGameManager> {
 public:
  enum class BossType : int32_t { KrellanCruiser = 0, Puffel = 1 };
  enum class MiniGameNames : int32_t { Rooftop = 0, EvilInterior = 1, HangGliding = 2, RoofKrellanCruiser = 3, Puffel = 4 };

  static MiniGameNames RetrieveMiniGameCur() { return ms_MiniGameCur; }

  static inline MiniGameNames ms_MiniGameCur = MiniGameNames::Rooftop;
};

}  // namespace game
