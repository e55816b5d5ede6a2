#pragma once
#include "game/content/KrellanCruiser.h"

namespace game {

// What the piece choice asks of the runner's rides and of the cruiser boss, answered by
// those classes once they are in the scene; by default no ride and no fight is on.
class TrackHooks {
 public:
  TrackHooks() = delete;

  using BoolQuery = bool (*)();
  using DeckQuery = const KrellanCruiser::BossDeck* (*)();

  static bool RunnerInCopterBoost() { return ms_RunnerInCopterBoost && ms_RunnerInCopterBoost(); }
  static bool RunnerInEagleState() { return ms_RunnerInEagleState && ms_RunnerInEagleState(); }
  // The cruiser's deck while it fights, else none.
  static const KrellanCruiser::BossDeck* CruiserDeckIfActive() { return ms_CruiserDeck ? ms_CruiserDeck() : nullptr; }

  static inline BoolQuery ms_RunnerInCopterBoost = nullptr;
  static inline BoolQuery ms_RunnerInEagleState = nullptr;
  static inline DeckQuery ms_CruiserDeck = nullptr;
};

}  // namespace game
