#pragma once
#include "game/run/Runner.h"

namespace game {

// The runner's height: held on the lane line under it, raised by jumps, lowered by the
// glider's dives, sinking at a fixed speed when nothing holds it, landing as soon as it would
// go below the ground; also slides, the collider's height and the jump, slide and dive clips.
class RunnerJumps {
 public:
  RunnerJumps() = delete;

  // A jump that starts at a rises to `peak` after `distance` / 2 units of travel at `speed`
  // and is back at its start height after `distance`: a = 4 peak speed / distance and
  // g = -a^2 / (2 peak).
  static float JumpStartSpeed(float speed, float distance, float peak) { return 4.0f * peak * speed / distance; }
  static float JumpGravity(float startSpeed, float peak) { return -0.5f * startSpeed * startSpeed / peak; }

  static void CalcJumpParameters(Runner& r);
  static void CalcHGJumpParameters(Runner& r);
  static void CalcHGDipParameters(Runner& r);

  static bool CanRunnerJump(const Runner& r);
  static bool CanRunnerSlide(const Runner& r);
  static void Jump(Runner& r);
  static void Slide(Runner& r);
  static void CancelJump(Runner& r) { r.m_JumpVelocity = -r.m_JumpAcceleration; }
  static void CancelDip(Runner& r) { r.m_DipVelocity = -r.m_DipAcceleration; }

  static void UpdateExternalMovement(Runner& r);
  static void UpdateFalling(Runner& r);
  static void UpdateAnimationMovements(Runner& r);

  static void FinishJump(Runner& r);
  static void FinishDip(Runner& r);
  static void FinishInAir(Runner& r);

  static float GetAnimColliderHeight(const Runner& r) { return r.m_IsSliding ? 3.5f : 8.0f; }
  static float GetAnimColliderY() { return 3.0f; }

 private:
  static void UpdateJumpVars(Runner& r, float deltaJumpY);
  static void UpdateDipVars(Runner& r, float deltaDipY);
  static void PlaceShadow(Runner& r, float groundY);
};

}  // namespace game
