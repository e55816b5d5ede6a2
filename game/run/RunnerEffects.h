#pragma once
#include "game/run/Runner.h"

namespace game {

// What the invincibility, token magnet and score multiplier look and sound like on the
// runner: each shows its effect object around the runner and loops its sound while it is on;
// in the last moments of an invincibility the effect blinks.
class RunnerEffects {
 public:
  RunnerEffects() = delete;

  static void Subscribe(Runner& r, bool on);

  static void CollectInvincibilityListener(Runner& r);
  static void InvincibilityCooldownListener(Runner& r);
  static void InvincibilityOffListener(Runner& r);
  static void PowerUpMagnetOnListener(Runner& r);
  static void PowerUpMagnetOffListener(Runner& r);
  static void CollectScoreMultiplierListener(Runner& r);
  static void ScoreMultiplierOffListener(Runner& r);

  // Every blink interval while the blink runs, toggles the first effect that applies: the
  // force field when invincible, else the magnet, else the multiplier.
  static void UpdatePowerupBlink(Runner& r);
  // Hides the three effect objects.
  static void ResetPowerUpEffects(Runner& r);
};

}  // namespace game
