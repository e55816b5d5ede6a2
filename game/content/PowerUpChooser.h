#pragma once
#include "engine/core/Component.h"

namespace game {

// The list of power-ups a lane may draw from. This first form holds the class-wide flag that
// a piece sets when it places a power-up and clears when it is reused.
class PowerUpChooser : public engine::Cloneable<PowerUpChooser> {
 public:
  static void SetHasPowerUpBeenSpawned(bool v) { ms_HasPowerUpBeenSpawned = v; }
  static bool GetHasPowerUpBeenSpawned() { return ms_HasPowerUpBeenSpawned; }

  static inline bool ms_HasPowerUpBeenSpawned = false;
};

}  // namespace game
