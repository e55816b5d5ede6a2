#pragma once
#include "game/run/Runner.h"

namespace game {

// The start of a run in the transport tube: the runner waits in the tube while the tube
// plays its two loops one after the other; asked to end, the tube finishes its current pair
// of loops, opens, the runner steps out and the intro-end event follows (once per intro).
// Runs after the frame's updates, only while the game is in its intro and not paused.
class TubeIntro {
 public:
  TubeIntro() = delete;

  // The tube's child that the camera follows during the intro, when the tube has one.
  static constexpr const char* kCameraPoint = "IntroCam";

  static void StartTubeIntro(Runner& r);
  static void UpdateTubeIntro(Runner& r);
  static void StopTubeIntro(Runner& r);
  static void ForceStopTubeIntro(Runner& r);

 private:
  static void Finish(Runner& r);
  static bool TubePlaying(const Runner& r, const char* clip);
  static void PlayTube(Runner& r, const char* clip);
  static void StopTube(Runner& r, const char* clip);
};

}  // namespace game
