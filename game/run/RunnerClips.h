#pragma once
#include <string>
#include <string_view>

#include "game/run/Runner.h"

namespace game {

// The clips of the runner's character and its sounds. Every start rewinds its clip; a clip
// queued behind another plays at the runner's animation speed. Without a model (headless
// fixtures, a missing character) the clip calls do nothing and the queries answer false.
class RunnerClips {
 public:
  RunnerClips() = delete;

  static void Sound(const std::string& clip);
  static void Play(Runner& r, std::string_view clip);
  static void Queue(Runner& r, std::string_view clip);
  static void CrossFade(Runner& r, std::string_view clip, float seconds);
  static bool IsPlaying(const Runner& r, std::string_view clip);

  static void StartAnimRun(Runner& r) { Play(r, "Run"); }
  static void CrossFadeAnimRun(Runner& r, float seconds) { CrossFade(r, "Run", seconds); }
  static void StartAnimFromInAirToRun(Runner& r);
  static void StartAnimSideHop(Runner& r, int dir);
  static void StartAnimSideBounce(Runner& r, int dir);
  static void StartAnimHGBank(Runner& r, int dir);
  static void StartAnimHGDive(Runner& r);
  static void EndAnimHGDive(Runner& r);
  static void StartAnimJump(Runner& r);
  static void StartAnimJumpUpToDown(Runner& r);
  static void EndAnimJump(Runner& r);
  static void StartAnimSliding(Runner& r);
  static void EndAnimSliding(Runner& r);
  static void StartAnimWeaponDrawnQueued(Runner& r) { Queue(r, "WeaponDrawnLoop"); }
  static void StartAnimFalling(Runner& r) { Play(r, "Fall"); }
  static void StartAnimHitObstacle(Runner& r) { Play(r, "HitObstacle"); }
  static void StartAnimHelicopter(Runner& r);
};

}  // namespace game
