#pragma once
#include "game/run/Runner.h"

namespace game {

// The two rides that carry the runner through the air: the eagle (the feather power-up) and
// the copter (a jump start fired from the HUD). Both rise to a peak above the track, hold it
// until their timer runs out and hand the runner back to the track with a short
// invincibility. While a ride is on, the track offers no breaks (and, for the eagle, no
// ramps, sequences or turns); every way out of a ride gives them back.
class RunnerRides {
 public:
  RunnerRides() = delete;

  // Playback time of "EagleStart" at which the track ahead is cleared for the ride.
  static constexpr float kEagleClearTime = 2.7f;

  static void Subscribe(Runner& r, bool on);
  // The ride timers, from the timer manager when there is one.
  static void SpawnTimers(Runner& r);

  static void PowerUpFeatherOnListener(Runner& r);
  static void PowerUpFeatherOffListener(Runner& r);
  static void CopterBoostOnListener(Runner& r);
  static void CopterBoostOffListener(Runner& r);

  // Per-frame steps, in this order.
  static void UpdateFeatherState(Runner& r);
  static void UpdateCopterBoostState(Runner& r);

  // Ends an eagle ride early (a new stretch of the run begins): the eagle flies away.
  static void TriggerPowerUpFeatherCutOff(Runner& r);
  // Drop a ride at once, without its exit animation. The eagle and helicopter are hidden and
  // their loop sounds stopped, so that leaving a run mid-ride leaves nothing behind.
  static void ResetEagleState(Runner& r);
  static void ResetCopterState(Runner& r);

  // After a continue: a copter ride still on shows its helicopter again.
  static void OnContinue(Runner& r);
  // The ride objects' clips stand still while the game is paused.
  static void OnPause(Runner& r, bool paused);

  static int CalcPlatformCountWithEagle(const Runner& r);
  static bool IsInEagleStateDisallowingObstacles(const Runner& r) { return r.m_EagleState < Runner::EagleState::FlyAway; }
  static bool IsEagleAllowingLaneChangeAnims(const Runner& r) { return r.m_EagleState != Runner::EagleState::Carrying; }
  static bool IsCopterBoostAllowingLaneChangeAnims(const Runner& r) { return !r.IsInCopterBoostState(); }

 private:
  static void SetEagleTrackPermissions(bool allow);
  static void ClearTrackAhead(Runner& r);
  static void StartCarrying(Runner& r);
  static void StartFlyAway(Runner& r);
  static void CrossfadeAnimHelicopter(Runner& r, float duration);
  static void StopAnimHelicopter(Runner& r);
  static void RemoveVerticalVelocity(Runner& r);
};

}  // namespace game
