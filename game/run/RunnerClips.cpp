/*
 * Picks the named clips that show the runner's moves and hands them to the character's Animation.
 * Play, Queue and CrossFade share one guard: a clip the model lacks is skipped silently. Most
 * Start and End functions play an opening or closing clip and queue the loop that follows. The
 * choice depends on the runner's flags and hang-glide phase at the moment of the call, so callers
 * must bring those up to date first.
 */
#include "game/run/RunnerClips.h"

#include "engine/anim/Animation.h"
#include "engine/core/SceneObject.h"
#include "game/core/GameManager.h"
#include "game/run/RunnerGlide.h"

namespace game {

namespace {
using HG = Runner::HangGlideStates;
}

void RunnerClips::Sound(const std::string& clip) {
  if (GameManager* gm = GameManager::The()) gm->PlayClip(clip);
}

void RunnerClips::Play(Runner& r, std::string_view clip) {
  if (!r.m_anim || !r.m_anim->state(clip)) return;
  r.m_anim->rewind(clip);
  r.m_anim->play(clip);
}

void RunnerClips::Queue(Runner& r, std::string_view clip) {
  if (!r.m_anim || !r.m_anim->state(clip)) return;
  r.m_anim->rewind(clip);
  // The speed goes on the state playQueued returns, if it returns one; Play and CrossFade leave
  // speed alone.
  if (engine::AnimationState* s = r.m_anim->playQueued(clip)) s->setSpeed(r.m_animationSpeed);
}

void RunnerClips::CrossFade(Runner& r, std::string_view clip, float seconds) {
  if (!r.m_anim || !r.m_anim->state(clip)) return;
  r.m_anim->rewind(clip);
  r.m_anim->crossFade(clip, seconds);
}

bool RunnerClips::IsPlaying(const Runner& r, std::string_view clip) { return r.m_anim && r.m_anim->isPlaying(clip); }

void RunnerClips::StartAnimFromInAirToRun(Runner& r) {
  Play(r, "JumpEndToRun");
  Queue(r, "Run");
}

void RunnerClips::StartAnimSideHop(Runner& r, int dir) {
  if (r.m_IsSliding) return;
  Play(r, dir < 0 ? "SideHopL" : "SideHopR");
}

void RunnerClips::StartAnimSideBounce(Runner& r, int dir) {
  if (r.m_IsSliding) return;
  Play(r, dir < 0 ? "SideBounceL" : "SideBounceR");
  // A bounce queues the loop to return to, which a side hop leaves out.
  Queue(r, r.m_canAttack ? "WeaponDrawnLoop" : "Run");
}

void RunnerClips::StartAnimHGBank(Runner& r, int dir) {
  if (r.m_HangGlideState == HG::DivingDown) return;
  const char* clip = dir < 0 ? "HGBankL" : "HGBankR";
  // During a jump or dip the bank blends in over a quarter of a second instead of cutting.
  if (r.m_IsJumping || r.m_IsDipping) CrossFade(r, clip, 0.25f);
  else Play(r, clip);
}

void RunnerClips::StartAnimHGDive(Runner& r) {
  Play(r, "DiveStart");
  Queue(r, "DiveLoop");
}

void RunnerClips::EndAnimHGDive(Runner& r) {
  Play(r, "DiveEnd");
  Queue(r, "HGLoop");
}

void RunnerClips::StartAnimJump(Runner& r) {
  // The roof clips need the phase to be exactly StartedJumpBeforeLaunch here, while EndAnimJump
  // looks for DoingJumpBeforeLaunch; each other gliding phase gets the lift clips.
  if (r.m_HangGlideState == HG::None) {
    Play(r, "JumpStart1");
    Queue(r, "JumpUpLoop1");
  } else if (r.m_HangGlideState == HG::StartedJumpBeforeLaunch) {
    Play(r, "RoofToHGStart");
    Queue(r, "RoofToHGLoop");
  } else {
    Play(r, "LiftStart");
    Queue(r, "LiftLoop");
  }
}

void RunnerClips::StartAnimJumpUpToDown(Runner& r) {
  // While gliding, the lift or roof loop runs on until EndAnimJump.
  if (r.IsInEagleStateCarrying() || r.m_IsDying || r.m_HangGlideState != HG::None) return;
  Play(r, "JumpUpToDown1");
  Queue(r, "JumpDownLoop1");
}

void RunnerClips::EndAnimJump(Runner& r) {
  if (r.IsInEagleStateCarrying() || r.m_IsDying) return;
  if (r.m_HangGlideState == HG::None) {
    Play(r, "JumpEnd1");
    Queue(r, r.m_canAttack ? "WeaponDrawnLoop" : "Run");
  } else if (r.m_HangGlideState == HG::DoingJumpBeforeLaunch) {
    RunnerGlide::StartHGAnimRoofToHGEnd(r);
  } else {
    CrossFade(r, "LiftEnd", 0.05f);
    Queue(r, "HGLoop");
  }
}

void RunnerClips::StartAnimSliding(Runner& r) {
  Play(r, "SlideStart");
  Queue(r, "SlideLoop");
}

void RunnerClips::EndAnimSliding(Runner& r) {
  // A slide cut short by a jump, death or ride must not put the run clip over theirs.
  if (r.m_IsJumping || r.m_IsDying || r.IsInEagleState() || r.IsInCopterBoostState()) return;
  if (r.m_canAttack) Play(r, "WeaponDrawnLoop");
  else CrossFade(r, "Run", 0.2f);
}

void RunnerClips::StartAnimHelicopter(Runner& r) {
  if (r.m_ZorvinHelicopter) r.m_ZorvinHelicopter->setActive(true);
  Play(r, "HelicopterLoop");
}

}  // namespace game
