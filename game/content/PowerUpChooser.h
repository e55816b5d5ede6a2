#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace game {

class PowerUp;

// Decides which power-up a lane gets. The rules are shared by every chooser: nothing while
// a power-up is running, 500 to 750 metres between choices, a fixed share for fedoras, and
// the eagle feather (the list's last entry) left out where it may not appear.
class PowerUpChooser : public engine::Cloneable<PowerUpChooser> {
 public:
  // The runner has run more than the drawn spacing since the last choice, and has no
  // power-up running.
  static bool CanSpawnPowerUp();
  // A weighted draw: fedoras weigh `fedoraPercentage` each, the others share the rest.
  PowerUp* ChooseRandom(float fedoraPercentage) const;
  // The candidate whose running weight first exceeds the draw `r` (0 to 100).
  PowerUp* ChooseForDraw(float fedoraPercentage, float r) const;
  // A uniform draw over the candidates.
  PowerUp* ChooseRandom() const;
  // A fresh spacing for a new run: the first power-up may come as soon as the runner moves.
  static void ResetSpacing();

  static void SetHasPowerUpBeenSpawned(bool b) { ms_HasPowerUpBeenSpawned = b; }
  static bool GetHasPowerUpBeenSpawned() { return ms_HasPowerUpBeenSpawned; }

  std::vector<PowerUp*> m_PowerUpList;

  static inline float m_MinSpawnDist = 500.0f;
  static inline float m_MaxSpawnDist = 750.0f;
  static inline bool ms_HasPowerUpBeenSpawned = false;

  // The spacing: the distance recorded at the last choice and the one drawn then.
  static inline bool ms_SpacingStarted = false;
  static inline float ms_SpacingStartDistance = 0.0f;
  static inline float ms_SpacingDistance = 0.0f;

 private:
  // The number of leading entries that may be chosen now.
  int CandidateCount() const;
  static void RestartSpacing();
};

}  // namespace game
