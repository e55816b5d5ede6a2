#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace game {

class Platform;

// The mini-game sequencer. This first form carries the enumerations that travel in the
// in-run hub's events, the current mini-game and the start piece of a run.
class MiniGameManager : public engine::Cloneable<MiniGameManager> {
 public:
  enum class BossType : int32_t { KrellanCruiser = 0, Puffel = 1 };
  enum class MiniGameNames : int32_t { Rooftop = 0, EvilInterior = 1, HangGliding = 2, RoofKrellanCruiser = 3, Puffel = 4 };

  // The registered instance, else the one on the object named "MiniGameManager", else none.
  static MiniGameManager* The();
  static MiniGameNames RetrieveMiniGameCur() { return ms_MiniGameCur; }

  // The template of a run's first pieces: the tutorial start while the tutorial is still to
  // be shown, else the current mini-game's start.
  Platform* ChooseStartPlatform() const;

  static inline MiniGameNames ms_MiniGameCur = MiniGameNames::Rooftop;
  Platform* m_TutorialStartPlatform = nullptr;
  Platform* m_BabyHeadStartPlatform = nullptr;
  Platform* m_MiniGameStartPlatform = nullptr;

 protected:
  void onCreate() override;
  void onDestroy() override;
};

}  // namespace game
