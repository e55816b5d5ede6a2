#pragma once
#include "game/run/Runner.h"

namespace game {

// The hang-glide sequence: at the launch trigger the runner jumps off the roof, is thrown up
// to the launch height + 75, unfolds the glider and cruises to the glide track; there jumps
// are lifts and lane changes banks; a dive waypoint tips it down and the end event brings it
// back to the roof, turned along the lane, where it lands and runs on.
class RunnerGlide {
 public:
  RunnerGlide() = delete;

  // The height above the launch roof that the launch climbs to and the glide track lies at.
  static constexpr float kLaunchClimb = 75.0f;
  // Upward speed the launch gives the runner.
  static constexpr float kLaunchSpeed = 1000.0f;

  static void Subscribe(Runner& r, bool on);

  static void LaunchZorvinListener(Runner& r);
  static void HangGlideEndListener(Runner& r);
  static void UpdateHangGlidingState(Runner& r);
  // State None, every runner clip stopped, the glider hidden and its wind stopped.
  static void ResetHGStuff(Runner& r);

  // From the lanes: a dive waypoint was passed (only a glide turns into a dive), and the
  // runner's heading matched the lane after the end event.
  static void OnDiveDownWaypoint(Runner& r);
  static void OnAlignedWithLane(Runner& r);
  // After a continue: the glider goes back on the hand and the glide goes on; a runner that
  // died before it was gliding is launched again from where the continue puts it.
  static void OnContinue(Runner& r);

  // The launch climb: its upward speed is not cut back by the speed limit.
  static bool IsClimbing(const Runner& r);

  static void StartHGAnimRoofToHGStart(Runner& r);
  static void StartHGAnimRoofToHGLoop(Runner& r);
  static void StartHGAnimRoofToHGEnd(Runner& r);
  static bool IsFinishedHGAnimRoofToHGStart(const Runner& r);
  static bool IsFinishedHGAnimRoofToHGEnd(const Runner& r);
  static void StartHGAnimLiftStart(Runner& r);
  static void StartHGAnimLiftLoop(Runner& r);
  static void StartHGAnimLiftEnd(Runner& r);
  static void CrossFadeHGAnimLiftEnd(Runner& r, float duration);
  static void StartHGAnimCruising(Runner& r);
  static void CrossFadeAnimHGLoopQueued(Runner& r, float duration);
  static void CrossFadeAnimHGDive(Runner& r, float duration);
  static void PlayHGEndAnimSequence(Runner& r);
  static void StopHangGlideAnimated(Runner& r);

 private:
  static void Launch(Runner& r);
  static void Land(Runner& r);
  static bool CruiseOntoGlideLine(Runner& r);
  static void PlayGlider(Runner& r, const char* clip);
  static bool IsGliderPlaying(const Runner& r, const char* clip);
};

}  // namespace game
